/*
 * Connects the lobby's shop to the systems around it and handles its small purchases, its label
 * redraws and the loading overlay. Buttons reach it through the message names registered in the
 * constructor, while the wallet, the videos, the skin screen, the event panel and the check-in
 * reach it through hooks filled in at start. Progress is written to the save record or the wallet,
 * and the labels are then read back from there, so a handler changes the data first and redraws
 * afterwards. Other lobby singletons may be absent, and each is tested before use.
 */
#include "shop/Shop_Script.hpp"

#include <iterator>
#include <string>

#include "combat/EffectManager.hpp"
#include "combat/GameScript_GSM.hpp"
#include "combat/Player_Hero_Lobby.hpp"
#include "combat/Save_Refresh.hpp"
#include "data/DataManager.hpp"
#include "data/Table_Text.hpp"
#include "data/text_ids.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/saturate.hpp"
#include "engine/world.hpp"
#include "lobby/Check_7.hpp"
#include "lobby/FullAD_Ingame.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/State_Manager.hpp"
#include "lobby/UIEF_W_Script.hpp"
#include "lobby/Upgrade_Lists.hpp"
#include "modes/Event_Main.hpp"
#include "modes/Lobby_Event.hpp"
#include "progression/BTN_Skin_.hpp"
#include "progression/Draw_Templates.hpp"
#include "progression/GameScript_UI_Skin.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleSafe.hpp"
#include "shop/Timed_Draws.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"
#include "ui/unavailable.hpp"

eng::Instance<Shop_Script> Shop_Script::instance;

// The plain draw, the plain fusion and the successful fusion begin with the same template name.
// They stay separate fields, so one can be changed without the others.
Shop_Script::Shop_Script()
    : OB_SKIN_BUY(draw_templates::kSkin),
      OB_SKIN_BUY_10X(draw_templates::kSkin11),
      OB_SKIN_BUY_50X(draw_templates::kSkin55),
      OB_SKIN_BUY_220X(draw_templates::kSkin220),
      OB_SKIN_MIX(draw_templates::kSkin),
      OB_SKIN_MIX_SUCCESS(draw_templates::kSkin),
      OB_SKIN_MIX_5X(draw_templates::kMix5),
      OB_SKIN_MIX_11X(draw_templates::kMix11),
      OB_SKIN_MIX_55X(draw_templates::kMix55),
      OB_SKIN_MIX_55X_FAST(draw_templates::kMix55Fast) {
    // The strings are what the buttons send, so renaming a handler means keeping its string or
    // changing the senders as well.
    on_message("BUY_SKIN", &Shop_Script::BUY_SKIN);
    on_message("BUY_SKIN_11X", &Shop_Script::BUY_SKIN_11X);
    on_message("BUY_SKIN_55X", &Shop_Script::BUY_SKIN_55X);
    on_message("BUY_SKIN_GOLD", &Shop_Script::BUY_SKIN_GOLD);
    on_message("BUY_SKIN_GOLD_10X", &Shop_Script::BUY_SKIN_GOLD_10X);
    on_message("BUY_SKIN_GOLD_50X", &Shop_Script::BUY_SKIN_GOLD_50X);
    on_message("BUY_SKIN_GOLD_220X", &Shop_Script::BUY_SKIN_GOLD_220X);
    on_message("BUY_SKIN_TICKET", &Shop_Script::BUY_SKIN_TICKET);
    on_message("BUY_SKIN_TICKET_11X", &Shop_Script::BUY_SKIN_TICKET_11X);
    on_message("BUY_SKIN_TICKET_55X", &Shop_Script::BUY_SKIN_TICKET_55X);
    on_message("buy_ticket", &Shop_Script::buy_ticket);
    on_message("toreset_sp", &Shop_Script::toreset_sp);
    on_message("towithdraw_gold", &Shop_Script::towithdraw_gold);
    // Only the two level packs' claims are registered here. The pass claims take a second
    // argument, the free track, and are not among these names.
    on_message("get_reward_goalpack", &Shop_Script::get_reward_goalpack);
    on_message("get_reward_goalpack_2", &Shop_Script::get_reward_goalpack_2);
    on_message("TOLOADING", &Shop_Script::TOLOADING);
    on_message("TOLOADING_END", &Shop_Script::TOLOADING_END);
    on_message("to_Loading_Start", &Shop_Script::to_Loading_Start);
    on_message("to_Loading_End", &Shop_Script::to_Loading_End);
}

void Shop_Script::awake() { registration_.enter(world(), this); }

void Shop_Script::on_destroy() { registration_.leave(); }

void Shop_Script::start() {
    // The save road refreshes the shop's labels after every save, or when the shop next opens.
    if (GameScript_GSM* gsm = GameScript_GSM::instance) {
        if (eng::Node* shop =
                GameScript_UI::instance ? GameScript_UI::instance->menu_panel(GameScript_UI::MENU_SHOP) : nullptr)
            handles_ += save_refresh::add_screen_refresher(*gsm, kSaveShopPrices, *shop, [this] { SetUI_Draw_UI(); });
    }
    // The shop's ticket counts, written by the wallet with the header's (its modes: 0 hunting, 1 boss raid, 2 base
    // defence, 3 event).
    if (GameScript_GSM* gsm = GameScript_GSM::instance) {
        // The shop's order differs from the wallet's modes: index 1 here is base defence and index
        // 2 the boss raid, the reverse of modes 1 and 2. That is why the four are paired by name
        // and not in a loop. A label that does not resolve leaves the wallet's reference as it
        // was.
        if (Label_Ticket_Shop[0].get(world()) != nullptr) gsm->Label_Ticket_Occupation_inshop = Label_Ticket_Shop[0];
        if (Label_Ticket_Shop[1].get(world()) != nullptr) gsm->Label_Ticket_Defense_inshop = Label_Ticket_Shop[1];
        if (Label_Ticket_Shop[2].get(world()) != nullptr) gsm->Label_Ticket_Boss_inshop = Label_Ticket_Shop[2];
        if (Label_Ticket_Shop[3].get(world()) != nullptr) gsm->Label_Ticket_Event_inshop = Label_Ticket_Shop[3];
    }
    // The free video draws the reward dispatch grants.
    if (FullAD_Ingame* ads = FullAD_Ingame::instance) {
        Video_Reward_Hooks& r = ads->rewards();
        // The callbacks here and below capture `this`, so they must not outlive the shop; their
        // handles are collected in handles_, a member.
        handles_ += r.BUY_SKIN_FREE.fill([this] { BUY_SKIN_FREE(); });
        handles_ += r.BUY_SKIN_11X_FREE.fill([this] { BUY_SKIN_11X_FREE(); });
    }
    // The skin screen's merges are granted here.
    if (GameScript_UI_Skin* skins = GameScript_UI_Skin::instance) {
        Skin_Mix_Grants& g = skins->mix_grants();
        // The result has to be passed back: false tells the skin screen that nothing was granted.
        handles_ += g.BUY_SKIN_MIX.fill([this](int star, int success) { return BUY_SKIN_MIX(star, success); });
        handles_ += g.BUY_SKIN_MIX_5X.fill([this](int star) { return BUY_SKIN_MIX_5X(star); });
        handles_ += g.BUY_SKIN_MIX_11X.fill([this](int star) { return BUY_SKIN_MIX_11X(star); });
        handles_ += g.BUY_SKIN_MIX_55X.fill([this](int star) { return BUY_SKIN_MIX_55X(star); });
    }
    // The event panel redraws the packs' event markers.
    if (Lobby_Event* ev = Lobby_Event::instance)
        handles_ += ev->shop_event_markers.fill([this] { SetUI_Shop_Event(); });
    // The check-in hands its day's reward to the shop.
    if (Check_7* check = Check_7::instance) handles_ += check->Get_Day_7.fill([this](int day) { Get_Day_7(day); });
    // The first drawing comes last, once the wallet has its labels and the hooks are filled.
    SetUI_Draw_UI();
    CheckInAppBtn();
    SetUI_Shop_Event();
}

// Null until the data manager exists and holds a record, so each caller tests the result. It is
// asked for anew on every use and not stored.
GameData* Shop_Script::record() const {
    DataManager* keeper = DataManager::Instance();
    return keeper != nullptr && keeper->has_record() ? &keeper->gameData : nullptr;
}

// ---------------------------------------------------------------- small purchases

GSM_Price Shop_Script::ticket_price(int kind) const {
    // The order is the shop's own: with the default prices kind 1 costs 30 gems and kind 2 costs
    // 50. An unknown kind gets the amount -1, which is no price; buy_ticket turns such a kind away
    // before it asks.
    const int prices[4] = {OCC_TICKET_PRICE, DEF_TICKET_PRICE, BOR_TICKET_PRICE, EVE_TICKET_PRICE};
    if (kind < 0 || kind >= 4) return {.in = GSM_Price::In::Gem, .amount = -1};
    return {.in = GSM_Price::In::Gem, .amount = static_cast<double>(prices[static_cast<std::size_t>(kind)])};
}

void Shop_Script::buy_ticket(int kind) {
    if (!State_Manager::gate_open()) return;
    GameScript_GSM* gsm = GameScript_GSM::instance;
    if (gsm == nullptr) return;
    // The shop's own order of kinds: hunting, base defence, boss raid, event.
    int* ticket = nullptr;
    // The counter is picked before any payment, so an unknown kind is logged and costs nothing.
    switch (kind) {
        case 0: ticket = &gsm->OCCUPATION_TICKET; break;
        case 1: ticket = &gsm->DEFENSE_TICKET; break;
        case 2: ticket = &gsm->RAIDTICKET; break;
        case 3: ticket = &gsm->EVENT_TICKET; break;
        default: eng::log_error("shop: no ticket kind " + std::to_string(kind)); return;
    }
    // The mode's cap is not tested: a bought ticket may go above it.
    gsm->purchase(
        ticket_price(kind), [ticket] { *ticket = eng::sat_add(*ticket, 1); }, GSM_Save::Plain,
        [this, kind] {
            // Runs as the purchase's follow-up, which keeps the effects and the sound out of the
            // grant itself.
            SETUI_ONOFF();
            if (UIEF_W_Script* ef = UIEF_W_Script::instance) {
                ef->Make_UI_Effect(1);
                ef->TOBUY_TICKET(kind);
            }
            if (EffectManager* fx = EffectManager::instance) fx->AudioPlay_Success(0);
        });
}

void Shop_Script::toreset_sp() {
    if (!State_Manager::gate_open()) return;
    GameScript_GSM* gsm = GameScript_GSM::instance;
    DataBaseScript* book = DataBaseScript::instance;
    if (gsm == nullptr || book == nullptr) return;
    // The wallet's points and the rule book's spent stats are two halves of one reset. Both are
    // done before the save, so that the save does not hold only one of them.
    gsm->Reset_Sp();
    rule_safe::run([&] { book->Reset_All_Stat_Point(); }, "stat reset");
    gsm->PlayerData_Save_and_Player_Data_Chanage(true);
    if (EffectManager* fx = EffectManager::instance) fx->AudioPlay_Success(1);
    if (Lobby_0_Upgrade_Manager* rows = Lobby_0_Upgrade_Manager::instance) rows->Check_UI_Stat();
    if (UIEF_W_Script* ef = UIEF_W_Script::instance) ef->TOBUY_RESET_STAT();
}

void Shop_Script::towithdraw_gold() {
    if (!State_Manager::gate_open()) return;
    GameScript_GSM* gsm = GameScript_GSM::instance;
    if (gsm == nullptr) return;
    // The wallet takes the stored gold, saves (which redraws the label) and plays its sound.
    gsm->withdraw_gold();
    SETUI_ONOFF();
}

void Shop_Script::Get_Day_7(int day) {
    GameScript_GSM* gsm = GameScript_GSM::instance;
    const DataBaseScript* book = DataBaseScript::instance;
    GameData* gd = record();
    if (gsm == nullptr || book == nullptr || gd == nullptr) return;
    const std::vector<int> r = book->GetData_D7_Reward_Item(day);
    // The three values are passed straight on to the grant road, so a shorter list grants nothing.
    // The timer is still set to zero and the save and redraws still run.
    if (r.size() >= 3) gsm->Get_Item_Lobby(r[0], r[1], r[2], true);
    // Set before the save, so the reward and the restarted timer are stored together.
    gd->Delay_Stream_7Day = 0.0f;
    gsm->PlayerData_Save(false);
    CheckInAppBtn();
    SETUI_ONOFF();
    if (EffectManager* fx = EffectManager::instance) fx->AudioPlay_Success(0);
    if (Check_7* check = Check_7::instance) check->SetUI_CheckIn();
}

// ---------------------------------------------------------------- redraws

void Shop_Script::SetUI_Draw_UI() {
    eng::World& w = world();
    const DataBaseScript* book = DataBaseScript::instance;
    const GameData* gd = record();
    GameScript_GSM* gsm = GameScript_GSM::instance;
    if (book != nullptr && gd != nullptr) {
        // If the rule fails, the total falls back to the unspent points. The two are then equal
        // and the reset stays locked. With 12 unspent points and a total of 40, 28 are spent and
        // the reset opens.
        const int total = rule_safe::call([&] { return book->Get_Total_Stat_Point(); }, gd->sp, "stat total");
        if (ui::Label* l = Label_Reset_Stat_Total.get(w)) l->set_text("SP:" + std::to_string(total));
        // Nothing spent: the reset is locked.
        const bool spent = total != gd->sp;
        if (eng::Node* n = BTN_RESET_Stat.get(w)) n->set_active(spent);
        if (eng::Node* n = BTN_RESET_Stat_Locked.get(w)) n->set_active(!spent);
        // The gold is turned into a double before the addition, so the sum is not made in an
        // integer type that could overflow.
        const double stored = gd->Added_Gold + static_cast<double>(gd->gold);
        if (ui::Label* l = Label_Warehouse_Gold.get(w)) l->set_text(book->Get_String_Number_Gold(stored));
        // Nothing stored: a withdrawal does nothing.
        if (ui::Sprite* s = Sprite_Btn_Warehouse.get(w)) ui::set_pressable(s->node(), stored > 0.0, 0.5f, s);
        if (ui::Label* l = Label_Skin_Ticket.get(w)) l->set_text(std::to_string(gd->Skin_Ticket));
        // A draw spends tickets while the row shows: its texts follow every save.
        if (BTN_Skin_Ticket* c = Skin_Ticket_Counter.get(w)) c->SETUI();
        // Bounded by both lists, as the page may have fewer labels than the record has counters. A
        // count of zero clears the text.
        for (std::size_t i = 0; i < Label_Inapp.size() && i < gd->INAPP.size(); ++i) {
            ui::Label* l = Label_Inapp[i].get(w);
            if (l == nullptr) continue;
            const int n = gd->INAPP[i];
            l->set_text(n > 0 ? lang_text(text_ids::lang::SHOP_GRANTED) + " x" + std::to_string(n) : std::string{});
        }
    }
    // The skin draws' prices, dimmed while the player is short (the ticket
    // draws' held-against-needed texts are the ticket counter's).
    if (gsm != nullptr && book != nullptr && gd != nullptr) {
        // The rows must keep the order of the first seven entries of Label_Price_Skin, because the
        // loop pairs them by index. Entries 7 to 9 are the ticket draws and are not touched here.
        const struct {
            int price;
            Pay pay;
        } prices[7] = {{SKIN_PRICE, Pay::Gems},          {SKIN_PRICE_11X, Pay::Gems},
                       {SKIN_PRICE_55X, Pay::Gems},      {SKIN_PRICE_GOLD, Pay::Gold},
                       {SKIN_PRICE_GOLD_11X, Pay::Gold}, {SKIN_PRICE_GOLD_55X, Pay::Gold},
                       {SKIN_PRICE_GOLD_220X, Pay::Gold}};
        GameScript_UI* frame = GameScript_UI::instance;
        for (std::size_t i = 0; i < std::size(prices); ++i) {
            ui::Label* l = Label_Price_Skin[i].get(w);
            if (l == nullptr) continue;
            const auto& p = prices[i];
            const bool enough = gsm->can_pay(timed_draws::price(p.pay, p.price));
            l->set_text(book->Get_String_Number_Gold(static_cast<double>(p.price)));
            // Short of the price the draw does nothing, so its button takes no
            // taps and shows so (the handler tests again). The gold draws'
            // buttons are the frame's, whose level lock it keeps with this.
            if (p.pay == Pay::Gold) {
                // The gold draws are rows 3 to 6, and the frame counts them from 0: the 220-skin
                // draw at row 6 becomes its number 3.
                if (frame != nullptr) frame->Set_Draw_Gold_Payable(static_cast<int>(i) - 3, enough);
            } else if (eng::Node* btn = l->node().parent()) {
                // The button is found as the price label's parent, so the label has to stay
                // directly under it.
                ui::set_pressable(*btn, enough, 0.5f);
            }
        }
        // A ticket buy short of gems returns silently: the same.
        for (std::size_t k = 0; k < Label_Price_Ticket.size(); ++k) {
            ui::Label* l = Label_Price_Ticket[k].get(w);
            if (eng::Node* btn = l != nullptr ? l->node().parent() : nullptr)
                ui::set_pressable(*btn, gsm->can_pay(ticket_price(static_cast<int>(k))), 0.5f);
        }
    }
    // Outside the tests above, so the other draw families refresh even when the wallet or the
    // record is not there yet.
    draw_ui_refreshers_.notify();
}

void Shop_Script::SetUI_Shop_Event() {
    eng::World& w = world();
    // Every marker goes off first, so the early return below leaves none showing once the event is
    // over.
    for (const NodeRef& n : ON_EVENT_ITEMS) {
        if (eng::Node* node = n.get(w)) node->set_active(false);
    }
    const Event_Main* ev = Event_Main::instance;
    if (ev == nullptr || !ev->ON_Event_Drop_Event_Material) return;
    const DataBaseScript_Eq* eq = DataBaseScript_Eq::instance;
    // Looked up once, as all markers show the same event material.
    const std::string icon =
        eq != nullptr ? rule_safe::call([&] { return eq->Get_Sprite_Name_Equipment(0, ev->Drop_Event_Material_Index); },
                                        std::string{}, "event icon")
                      : std::string{};
    for (std::size_t i = 0; i < ON_EVENT_ITEMS.size(); ++i) {
        if (eng::Node* node = ON_EVENT_ITEMS[i].get(w)) node->set_active(true);
        // The two lists are paired by index, and the icon list may be the shorter one; a marker
        // without an icon entry is still shown.
        if (i < Sprite_Icon_Event_Item.size()) {
            if (ui::Sprite* s = Sprite_Icon_Event_Item[i].get(w)) s->set_sprite_name(icon);
        }
    }
}

// Callers need not know which page is open: a shown page ends up shown again, and a hidden one
// stays hidden.
void Shop_Script::SETUI_ONOFF() {
    eng::Node* n = UI_ONOFF_SHOP.get(world());
    if (n == nullptr) return;
    // Only a shown page refills; a hidden one refills when it is next shown.
    if (!n->active_self()) return;
    n->set_active(false);
    n->set_active(true);
}

// ---------------------------------------------------------------- loading overlay

void Shop_Script::to_Loading_Start() { set_loading_layer(kLoadingLayer); }

void Shop_Script::to_Loading_End() { set_loading_layer(0); }

// The layer is set, not stacked: one end hides the overlay however many starts came before it, and
// it goes to layer 0 whatever layer was up earlier.
void Shop_Script::set_loading_layer(int layer) {
    GameScript_UI* frame = GameScript_UI::instance;
    if (frame == nullptr) return;  // no lobby frame (a test of the shop alone): nothing to cover
    // The state comes before the redraw, which would otherwise run with the old layer.
    frame->UI_0_STATE = layer;
    frame->SetUI_1();
}
