#pragma once
// The lobby's small interface effects: an effect at the finger after a buy
// or an upgrade, an effect on a widget or a list row, an "UPGRADE" trigger on
// a row's animator, a pulse of a preview widget, and the weapon-upgrade
// result sequence. It owns no game state and never removes what it spawns
// (each effect template removes itself).
//
// Every index is checked: a bad one logs an error and shows nothing.

#include <string>
#include <vector>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "engine/hook.hpp"
#include "engine/instance.hpp"

class UIEF_W_Script : public eng::Behaviour {
public:
    static eng::Instance<UIEF_W_Script> instance;

    // Fixed entries of UI_EFFECT_OB.
    static constexpr int kEfBought = 3;         // a ticket or a stat reset bought
    static constexpr int kEfCollection = 9;     // a collection entry enabled or levelled, a proficiency levelled
    static constexpr int kEfRowLevelUp = 10;    // a row levelled up, a quest claimed
    static constexpr int kEfUpgradeStart = 11;  // weapon upgrade started
    static constexpr int kEfUpgradeFail = 12;
    static constexpr int kEfUpgradePlus1 = 13;
    static constexpr int kEfUpgradePlus2 = 14;
    static constexpr float kUpgradeResultDelay = 0.1f;

    // ---- settings ----
    NodeRef POS_UP;                         // the top effect layer
    NodeRef POS_EFFECT;                     // anchor moved to the touch point
    std::vector<std::string> UI_EFFECT;     // touch-effect templates
    std::vector<std::string> UI_EFFECT_OB;  // widget and row effect templates
    std::vector<NodeRef> UNLOCK_UI_EF;      // unlock effects, switched on by index
    NodeRef UI_MOVE_GUN, UI_MOVE_SKIN;      // preview widgets (each with a UI_MOVE)
    // One row animator (eng::Animator) per list row.
    std::vector<NodeRef> LVUP_ABILITY, LVUP_SKILL, LVUP_ROBOT, LVUP_ZOMBIE, EF_CRAFT_MAT, LVUP_DRONE;
    NodeRef LVUP_SKIN;                                                // the skin panel's animator
    NodeRef UI_MOVE_Weapon_Upgrade_Now, UI_MOVE_Weapon_Upgrade_Next;  // with a UI_MOVE each
    std::vector<NodeRef> UI_MOVE_TICKET_BUY;                          // one per ticket kind; an entry may be empty
    NodeRef UI_MOVE_STAT_RESET;
    NodeRef Ani_Equip_Tb, Ani_Equip_19_Adv;  // with an eng::LegacyAnimation each

    // The icon of quest row q, filled by the quest screen (empty: no icon).
    eng::Hook<eng::Node*(int)> quest_icon;

    void awake() override;

    // ---- operations ----
    void Make_UI_Effect(int n);
    void UIEF_ON(int n, eng::Node* o);
    void TOBUY_TICKET(int i);
    void TOBUY_RESET_STAT();
    void TOSCALE_UI_WEAPON();
    void TOSCALE_UI_SKIN();
    void UNLOCK_EF(int n);
    void LV_EF_ABILITY(int row);
    void LV_EF_SKILL(int row);
    void LV_EF_ZOMBIE(int row);
    void LV_GET_QUEST(int q);
    void LV_EF_ROBOT(int row);
    void LV_EF_DRONE(int row);
    void LV_EF_SKIN();
    void CRAFT_EF_MATERIAL(int m);
    void MAKE_UI_EF_UPGRADE_WP_GO(int result);
    void Play_Animation_UI_Tb();
    void Play_Animation_UI_19_Adv();
    void MAKE_UI_EF_TB(int n);
    void MAKE_UI_EF_19_Adv(int n);

    // The row effect: UI_EFFECT_OB[index] at the target, as its child. Gives
    // the new object (nullptr when nothing was made).
    eng::Node* make_row_effect(int index, eng::Node* target);

private:
    eng::Routine Wait_Success_Fail_Wp(int result);
    eng::Node* entry(const std::vector<NodeRef>& list, int i, const char* what) const;
    const std::string* template_at(const std::vector<std::string>& list, int i, const char* what) const;
    void pulse(const NodeRef& widget, const char* what);
    void trigger_upgrade(eng::Node* animator_node, const char* what);
    void row_up(const std::vector<NodeRef>& rows, int row, const char* what, bool with_effect);

    eng::Registration<UIEF_W_Script> registration_;
};
