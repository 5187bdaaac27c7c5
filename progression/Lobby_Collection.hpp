#pragma once
// The collection and proficiency actions of the lobby (menus 11 and 13):
// enabling and levelling the entries of the four paid collection kinds
// (1 monster, 2 material, 4 weapon break, 5 skin piece) and levelling the
// proficiency of weapons, skins and zombies (kinds 1, 2, 3), with the lists
// of rows they refill afterwards.
//
// Each handler pays, changes the record, saves through the wallet's save
// road with the power toast, refills the kind's list and the acting row, and
// plays its sound and the row effect. A cost not held does nothing, silently.
// Beyond the costs each handler also refuses what would charge for nothing:
// enabling an entry that is already enabled, levelling one not enabled or at
// its cap, levelling a proficiency at its cap or of an item not unlocked.
// An entry number outside the save's arrays or missing from its table is
// logged and does nothing.

#include <functional>
#include <optional>
#include <vector>

#include "combat/GameScript_GSM.hpp"
#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "engine/hook.hpp"
#include "engine/instance.hpp"

class Lobby_Collection : public eng::Behaviour {
public:
    static eng::Instance<Lobby_Collection> instance;
    static constexpr int kEffect = 9;  // the row effect after every action (UI_EFFECT_OB entry)

    // ---- links: rows by entry number (position 0 empty; an empty position is skipped) ----
    std::vector<NodeRef> UIOB_1_MON_CL;                                      // BTN_MonCollect
    std::vector<NodeRef> UIOB_2_MAT_CL;                                      // BTN_MatCollect
    std::vector<NodeRef> UIOB_4_WP_CL;                                       // BTN_WpCollect of kind 4
    std::vector<NodeRef> UIOB_5_SKINP_CL;                                    // BTN_WpCollect of kind 5
    std::vector<NodeRef> UIOB_1_WP_PRO, UIOB_2_SKIN_PRO, UIOB_3_ZOMBIE_PRO;  // BTN_WpPro
    // The claims of the frame's pages these screens fill; released with them.
    eng::HookHandles Page_Claims;

    Lobby_Collection();
    void awake() override;
    void on_destroy() override;

    void toenable_mon_collection(int n);
    void toupgrade_mon_collection(int n);
    void toenable_mat_collection(int n);
    void toupgrade_mat_collection(int n);
    void toenable_wp_collection(int n);
    void toupgrade_wp_collection(int n);
    void toenable_skinp_collection(int n);
    void toupgrade_skinp_collection(int n);
    // Refills every row of kind 1, 2, 4 or 5; any other kind does nothing.
    void SetUI_Colletion(int kind);
    // Refills the row of that entry and plays the effect on it.
    void Upgrade_UI_In_UIOB(int kind, int entry, int effect);

    void toupgrade_eq_pro(int kind, int entry);
    // Refills every row of proficiency kind 1, 2 or 3; any other kind does nothing.
    void SetUI_Pro(int kind);
    void Upgrade_Pro_UI_In_UIOB(int kind, int entry, int effect);

    // What enabling (or levelling, with `upgrade`) entry `n` of collection
    // kind 1, 2, 4 or 5 costs now, and a proficiency's next level; none where
    // the handler refuses before the wallet. The handlers pay it; the rows'
    // looks read the *_ready forms, the wallet's can_pay on the same price.
    static std::optional<std::vector<GSM_Price>> collection_price(int kind, int n, bool upgrade);
    static bool collection_ready(int kind, int n, bool upgrade);
    static std::optional<GSM_Price> pro_price(int kind, int entry);
    static bool pro_ready(int kind, int entry);

private:
    static std::optional<std::vector<GSM_Price>> material_price(int n, bool upgrade);
    void enable_paid(int kind, int n);
    void upgrade_paid(int kind, int n);
    GSM_Step changed(int kind, int n, bool upgrade, std::function<void()> apply);
    std::vector<NodeRef>* collection_rows(int kind);
    std::vector<NodeRef>* pro_rows(int kind);

    eng::Registration<Lobby_Collection> registration_;
};
