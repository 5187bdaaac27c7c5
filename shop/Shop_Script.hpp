#pragma once
// The lobby's shop: one behaviour on the frame, reached through `instance`.
// Its pages hold the draws paid in game currencies, the level packs and
// passes, the small purchases in gems and the event markers on the packs;
// its buttons send its handler names to its node. It keeps no state of its
// own: all progress is in the save record, the wallet and the timers.
//
// Every draw follows one road: the input gate, the price test, the rolls,
// the payment, the grants (GameScript_GSM::Get_Item_Lobby, the one grant
// road), the quest count, the save, the result popup, the hero's re-read,
// the page's refill, a sound and the cloud copy. The rolls come before the
// payment, so a rule that fails leaves the wallet untouched.
//
// Guards the shop keeps in the handlers themselves, not only in what its
// rows show: a gold draw refuses while its own cool-down runs; a pack or
// pass claim re-tests the step's level and its claimed flag; a skin number
// outside 1..199 is never written; a fusion grant that is refused tells its
// caller so the merged copies are given back.
//
// The draws of upgrade stones, kind-18 items, accessories and blueprints
// are behaviours of their own (shop/Shop_Draws_Frame.hpp): the stone and
// kind-18 handlers sit beside this one on its node, so the same buttons'
// names reach them.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "engine/hook.hpp"
#include "engine/instance.hpp"
#include "shop/Timed_Draws.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
class Sprite;
}  // namespace ui
class Btn_Lvpacks;
class Btn_Lvpacks_Pass;
class BTN_Skin_Ticket;
struct GameData;
class DataBaseScript;
class GameScript_GSM;

class Shop_Script : public eng::Behaviour {
public:
    static eng::Instance<Shop_Script> instance;

    // The frame's top layer that shows "please wait".
    static constexpr int kLoadingLayer = 3;
    // Products 0..17 have contents; INAPP counts 20.
    static constexpr int kProducts = 18;
    static constexpr int kMaxSkinNumber = 199;  // the save's skin arrays hold 200

    // ---- prices (scene values) ----
    int SKIN_PRICE = 300, SKIN_PRICE_11X = 3000, SKIN_PRICE_55X = 15000;
    int SKIN_PRICE_GOLD = 50000, SKIN_PRICE_GOLD_11X = 500000, SKIN_PRICE_GOLD_55X = 2500000,
        SKIN_PRICE_GOLD_220X = 10000000;
    int OCC_TICKET_PRICE = 30, DEF_TICKET_PRICE = 30, BOR_TICKET_PRICE = 50, EVE_TICKET_PRICE = 50;

    // ---- result popups (template names) ----
    std::string OB_SKIN_BUY, OB_SKIN_BUY_10X, OB_SKIN_BUY_50X, OB_SKIN_BUY_220X;
    std::string OB_SKIN_MIX, OB_SKIN_MIX_SUCCESS, OB_SKIN_MIX_5X, OB_SKIN_MIX_11X, OB_SKIN_MIX_55X,
        OB_SKIN_MIX_55X_FAST;

    // ---- widgets of the pages ----
    NodeRef UI_ONOFF_SHOP;  // switched off and on to make every row refill
    NodeRef BTN_RESET_Stat, BTN_RESET_Stat_Locked;
    ui::WidgetRef<ui::Label> Label_Reset_Stat_Total;
    std::vector<NodeRef> ON_EVENT_ITEMS;
    std::vector<ui::WidgetRef<ui::Sprite>> Sprite_Icon_Event_Item;
    ui::WidgetRef<ui::Label> Label_Warehouse_Gold;
    ui::WidgetRef<ui::Sprite> Sprite_Btn_Warehouse;
    // Price labels of the skin draws (gems: 1, 11, 55; gold: 1, 11, 55, 220; tickets: 1, 11, 55).
    std::array<ui::WidgetRef<ui::Label>, 10> Label_Price_Skin{};
    ui::WidgetRef<ui::Label> Label_Skin_Ticket;          // skin tickets held
    ui::WidgetRef<BTN_Skin_Ticket> Skin_Ticket_Counter;  // the ticket draws' held / needed
    // The ticket counts by the shop's kind (hunting, base defence, boss raid,
    // event); the wallet writes them with the header's.
    std::array<ui::WidgetRef<ui::Label>, 4> Label_Ticket_Shop{};
    // The ticket buys' price labels, in the same order (on their buttons).
    std::array<ui::WidgetRef<ui::Label>, 4> Label_Price_Ticket{};
    std::vector<ui::WidgetRef<ui::Label>> Label_Inapp;  // times each pack was granted
    eng::HookHandles Page_Claims;
    std::vector<ui::WidgetRef<Btn_Lvpacks>> Invens_Goalpack_1, Invens_Goalpack_2;
    std::vector<ui::WidgetRef<Btn_Lvpacks_Pass>> Invens_Goalpack_3, Invens_Goalpack_4;

    // Refreshers of the draw families that live in files of their own;
    // SetUI_Draw_UI runs them after its own labels.
    eng::ListenerList<>& draw_ui_refreshers() { return draw_ui_refreshers_; }

    Shop_Script();
    void awake() override;
    void start() override;
    void on_destroy() override;

    // ---- skin draws ----
    void BUY_SKIN();
    void BUY_SKIN_11X();
    void BUY_SKIN_55X();
    void BUY_SKIN_GOLD();
    void BUY_SKIN_GOLD_10X();
    void BUY_SKIN_GOLD_50X();
    void BUY_SKIN_GOLD_220X();
    void BUY_SKIN_TICKET();
    void BUY_SKIN_TICKET_11X();
    void BUY_SKIN_TICKET_55X();
    void BUY_SKIN_FREE();
    void BUY_SKIN_11X_FREE();
    void Draw_Skin_55x(int pool);
    void Get_Skin(int skin);
    void Get_Skin_11x(int pool);

    // ---- skin fusions (the skin screen's merges); false: refused, nothing granted ----
    bool BUY_SKIN_MIX(int star, int success);
    bool BUY_SKIN_MIX_5X(int star);
    bool BUY_SKIN_MIX_11X(int star);
    bool BUY_SKIN_MIX_55X(int star);

    // ---- small purchases ----
    void buy_ticket(int kind);
    // What ticket `kind` costs in the shop's order of kinds, read by its handler and its look.
    GSM_Price ticket_price(int kind) const;
    void toreset_sp();
    void towithdraw_gold();
    void Get_Day_7(int day);

    // ---- product packs, level packs and passes ----
    void BuySuccess(int product);
    void VIP_IAP_PLUS(int points);
    void get_reward_goalpack(int step);
    void get_reward_goalpack_2(int step);
    void get_reward_goalpack_3(int step, bool free);
    void get_reward_goalpack_4(int step, bool free);
    void CheckInAppBtn();
    // The level a step of pack or pass 1..4 needs (the rule book's GOAL_LV_n), -1 for none.
    static int Need_Lv(int pack, int step);

    // ---- redraws ----
    void SetUI_Draw_UI();
    void SetUI_Shop_Event();
    void SETUI_ONOFF();

    // ---- the loading overlay ----
    // Shows it: the frame's UI_0_STATE becomes 3 and the frame redraws.
    void to_Loading_Start();
    // Hides it: UI_0_STATE back to 0, then the redraw.
    void to_Loading_End();
    // The same pair under the names the product grant and older buttons use.
    void TOLOADING() { to_Loading_Start(); }
    void TOLOADING_END() { to_Loading_End(); }

private:
    using Pay = timed_draws::Pay;
    // Written with designated initialisers; what a draw leaves out is the
    // usual: no cool-down, behind the input gate, with its sound and cloud copy.
    struct Skin_Draw {
        Pay pay = Pay::Free;
        int price = 0;                      // gems or gold; for tickets the count
        int pool = 0;                       // 1 premium, 0 normal
        int count = 1;                      // skins drawn
        int cool_slot = -1;                 // the gold draws' timer slot, -1 none
        std::string popup;                  // the result popup's template
        const char* message = "SetWeapon";  // the popup's handler for the skins
        bool gated = true;
        bool sound = true;
        bool cloud = true;
    };
    void run_skin_draw(const Skin_Draw& d);
    // One skin by the rule `draw` for each of `args` (a pool, a star); none,
    // logged as `what`, when the rule throws or gives a number outside
    // 1..kMaxSkinNumber, so nothing is paid for a failed roll.
    std::vector<int> roll_skins(const char* what, int (DataBaseScript::*draw)(int), const std::vector<int>& args);
    // `count` skins of the pool (1 premium, 0 normal).
    std::vector<int> roll_skins(int pool, int count);
    bool grant_skin(int skin);
    eng::Node* spawn_popup(const std::string& name, const char* message, const std::vector<int>& values, bool single);
    void hero_reread();
    void cloud_copy();
    bool fusion_grant(int star, int merges, const std::string& popup, const char* message, bool flags_too);
    // The one-fusion popup says whether the fusion raised the star.
    void mark_fusion_result(eng::Node& popup, bool success);
    bool claim_pack(int pack, int step);
    bool claim_pass(int pass, int step, bool free);
    // What claim_pack and claim_pass share around their reward: the gate, the
    // step and its level, its claimed flag (set before `pay` runs), the save
    // and the rows' refresh. `reward` reads the step's reward from the rule
    // book; empty refuses the claim and marks nothing.
    bool claim_step(int pack, int step, bool free, const std::function<std::vector<int>(const DataBaseScript&)>& reward,
                    const std::function<void(GameScript_GSM&, const std::vector<int>&)>& pay);
    void set_loading_layer(int layer);
    GameData* record() const;

    eng::ListenerList<> draw_ui_refreshers_;
    eng::Registration<Shop_Script> registration_;
    eng::HookHandles handles_;
};
