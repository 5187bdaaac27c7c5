/*
 * Draws the kind-18 page and runs its five presses, which work on the one piece in Selected_18_TB
 * and on the save's Eq_13_Tb_ arrays, indexed by piece number. The messages bound in the
 * constructor lead to the handlers; upgrade, merge and break hand purchase a price, an apply step
 * that changes the record and a refresh step. Each refresh goes through after_action to
 * SetUI_This, which redraws the panel and then has the cells redraw themselves. Cells read the
 * record and the panel's selection on their own, so a handler has to write its change before it
 * redraws.
 */
#include "progression/INVEN_UI_EQ_18.hpp"

#include <algorithm>
#include <string>

#include "combat/EffectManager.hpp"
#include "combat/GameScript_GSM.hpp"
#include "combat/Save_Refresh.hpp"
#include "data/DataManager.hpp"
#include "data/DataTableManager.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "lobby/State_Manager.hpp"
#include "lobby/UIEF_W_Script.hpp"
#include "progression/Screen_Kit.hpp"
#include "rules/DataBaseScript.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"
#include "ui/unavailable.hpp"

eng::Instance<INVEN_UI_EQ_18> INVEN_UI_EQ_18::instance;

namespace {

using namespace screen_kit;

GameData* record() {
    DataManager* keeper = DataManager::Instance();
    return keeper != nullptr ? &keeper->gameData : nullptr;
}

const RefTB* piece_row(int k) {
    const DataTableManager* tables = DataTableManager::Instance;
    const RefTB* row = tables != nullptr ? tables->refTB.try_get(k) : nullptr;
    if (row == nullptr) eng::log_error("kind-18 panel: no piece " + std::to_string(k));
    return row;
}

ui::Color rare_colour(int r) {
    const DataBaseScript* book = DataBaseScript::instance;
    return book != nullptr ? book->Get_Color_Star(r) : ui::Color::white();
}

}  // namespace

// ---------------------------------------------------------------- cell

void BTN_18::start() {
    Button_Message_Base::start();
    // An enable that comes before start is passed over; from here on each enable redraws the cell,
    // since the record may have changed while it was off. SETUI is virtual, so a derived cell
    // draws its own kind.
    FirstRun = true;
    SETUI();
}

void BTN_18::on_enable() {
    if (!FirstRun) return;
    SETUI();
    Button_Message_Base::on_enable();
}

void BTN_18::on_click() {
    if (ACTIVE_BUTTON) Button_Message_Base::on_click();
}

void BTN_18::draw(bool owned, int level, int have, ui::Color frame, const std::string& icon, bool selected, bool worn) {
    eng::World& w = world();
    ACTIVE_BUTTON = true;
    EQ_Bool_ = owned;
    EQ_Plus_ = level;
    EQ_Have = have;
    for (const auto& f : Sprite_Flame) set_colour(w, f, frame);
    set_sprite(w, Sprite_EQ, icon);
    set_colour(w, Sprite_EQ, owned ? ui::Color::white() : kGrey);
    // Empty text is written, not skipped, so a cell redrawn at level 0 or as unowned loses its old
    // number.
    set_text(w, Label_Lv, owned && level > 0 ? "+" + std::to_string(level) : std::string());
    screen_kit::set_alpha(w, Sprite_Flame[0], owned ? 1.0f : 0.7f);
    set_shown(w, UIOB_LOCK, !owned);
    set_shown(w, UI_SELECT, selected);
    set_shown(w, UI_EQUIP_Eq, worn);
}

void BTN_18::SETUI() {
    const GameData* gd = record();
    const INVEN_UI_EQ_18* panel = INVEN_UI_EQ_18::instance;
    const int i = Index_This;
    if (gd == nullptr || !INVEN_UI_EQ_18::valid_piece(i)) return;
    const auto k = static_cast<std::size_t>(i);
    const RefTB* row = piece_row(i);
    // A piece without a table row is still drawn, as rarity 1.
    EQ_Rare = row != nullptr ? row->ITEM_RARE : 1;
    const int have = gd->Eq_13_Tb_Have[k];
    set_text(world(), Label_Have, have > 0 ? std::to_string(have) : std::string());
    draw(gd->Eq_13_Tb_Bool[k], gd->Eq_13_Tb_Plus[k], have, rare_colour(EQ_Rare), "eq_18_" + std::to_string(i),
         panel != nullptr && panel->Selected_18_TB == i, gd->Equiped_13_Tb == i);
}

// ---------------------------------------------------------------- panel

INVEN_UI_EQ_18::INVEN_UI_EQ_18() {
    on_message("toselect_18", &INVEN_UI_EQ_18::toselect_18);
    on_message("toequip_18", &INVEN_UI_EQ_18::toequip_18);
    on_message("toupgrade_18", &INVEN_UI_EQ_18::toupgrade_18);
    on_message("tomerge_18", &INVEN_UI_EQ_18::tomerge_18);
    on_message("tobreak_18", &INVEN_UI_EQ_18::tobreak_18);
}

void INVEN_UI_EQ_18::awake() { registration_.enter(world(), this); }
void INVEN_UI_EQ_18::start() {
    // The prices' looks follow the wallet after every save.
    if (GameScript_GSM* gsm = GameScript_GSM::instance)
        handles_ += save_refresh::add_screen_refresher(*gsm, kSavePaidLooks, node(), [this] { SetUI_This(); });
    SetUI_This();
}
void INVEN_UI_EQ_18::on_destroy() { registration_.leave(); }

// With arrays of 20 the cap is 18, since merging piece 18 writes to 19, the last index. A rule
// book with 12 then gives 12, one with 30 gives 18, and no book gives 0, at which valid_piece
// refuses every number. The size is read from Eq_13_Tb_Bool, so the Plus and Have arrays must be
// no shorter.
int INVEN_UI_EQ_18::last_piece() {
    const DataBaseScript* book = DataBaseScript::instance;
    // The next piece of a merge is one more: both stay inside the save's arrays.
    const int cap = static_cast<int>(GameData{}.Eq_13_Tb_Bool.size()) - 2;
    return std::clamp(book != nullptr ? book->MAX_TB_INDEX : 0, 0, cap);
}

void INVEN_UI_EQ_18::SetUI_This() {
    GameData* gd = record();
    const DataBaseScript* book = DataBaseScript::instance;
    const int k = Selected_18_TB;
    if (gd == nullptr || book == nullptr || !valid_piece(k)) return;
    const RefTB* row = piece_row(k);
    if (row == nullptr) return;
    eng::World& w = world();
    const auto s = static_cast<std::size_t>(k);
    const int r = row->ITEM_RARE;
    const int L = gd->Eq_13_Tb_Plus[s];
    const int h = gd->Eq_13_Tb_Have[s];
    const ui::Color c = rare_colour(r);
    // 1. name, rarity, level, icons
    set_text(w, Label_selected_3_helmet_Name, book->Get_String_Tb_Name(k));
    set_colour(w, Label_selected_3_helmet_Name, c);
    set_text(w, Label_selected_3_helmet_Rare, book->Get_String_Rare_Name(r));
    set_colour(w, Label_selected_3_helmet_Rare, c);
    set_text(w, Label_selected_3_helmet_Plus, "+" + std::to_string(L));
    set_sprite(w, Sprite_selected_3_helmet_Icon, "eq_18_" + std::to_string(k));
    set_colour(w, Sprite_selected_3_helmet_Icon, ui::Color::white());
    set_colour(w, Sprite_selected_3_helmet_frame, c);
    set_colour(w, Sprite_selected_3_helmet_bg, c);
    set_sprite(w, Sprite_Icon_Merge_Now, "eq_18_" + std::to_string(k));
    set_sprite(w, Sprite_Icon_Merge_Next, "eq_18_" + std::to_string(k + 1));
    // 2. copies, damage percent, division damage
    set_text(w, Label_Have, h > 0 ? std::to_string(h) : std::string());
    set_text(w, Label_Damup, "+" + std::to_string(row->ITME_DAM_UP) + "%");
    // Widened before multiplying, so a high level cannot overflow int. With ITME_ATK 50,
    // ITME_HP_UP 20 and level 3 the text is +50 with +60 in coloured brackets; at level 0 the
    // brackets are left out.
    const long long plus = static_cast<long long>(L) * row->ITME_HP_UP;
    std::string atk = "+" + std::to_string(row->ITME_ATK);
    if (plus > 0) atk += "([99FF66]+" + std::to_string(plus) + "[-])";
    set_text(w, Label_ATK, atk);
    // 3. prices
    const int price = book->Get_Price_Upgrade_TB(L);
    set_text(w, Label_Price_Upgrade, book->Get_String_Number_Gold(price));
    // Shows the copies held against the need of one merge, not what a press takes: 12 copies read
    // 12 / 5, though the press uses 10.
    set_text(w, Label_Price_Merge,
             std::string(h < kMergeNeed ? "[FF0000]" : "[99FF66]") + std::to_string(h) + " / " +
                 std::to_string(kMergeNeed) + "[-]");
    // 4. alphas: each press's own price, as its handler pays it
    const GameScript_GSM* gsm = GameScript_GSM::instance;
    const auto payable = [gsm](const GSM_Price& p) { return gsm != nullptr && gsm->can_pay(p); };
    // The dimming answers for the price only; ownership, the cap and the next piece decide below
    // which buttons are shown. Without gsm all three are dimmed.
    set_dimmed(w, Sprite_Alpha_Upgrade, !payable(upgrade_price(L)), 0.5f);
    set_dimmed(w, Sprite_Alpha_Merge, !payable(merge_price(k)), 0.5f);
    set_dimmed(w, Sprite_Alpha_Break, !payable(break_price(k)), 0.5f);
    // 5. and 6. buttons
    const bool owned = gd->Eq_13_Tb_Bool[s];
    // Worn counts only together with owned, so exactly one of BTN_EQUIPED, BTN_EQUIP and
    // BTN_LOCKED is shown.
    const bool worn = owned && gd->Equiped_13_Tb == k;
    set_shown(w, BTN_EQUIPED, worn);
    set_shown(w, BTN_EQUIP, owned && !worn);
    set_shown(w, BTN_LOCKED, !owned);
    set_shown(w, BTN_BREAK, owned);
    set_shown(w, BTN_UPGRADE, owned && L < book->Get_Max_Lv_TB(r));
    set_shown(w, BTN_MERGE, owned && k < last_piece());
    // Has to come after step 1, which whitens the icon and writes the level whether or not the
    // piece is owned.
    if (!owned) {
        set_colour(w, Sprite_selected_3_helmet_Icon, kGrey);
        set_text(w, Label_selected_3_helmet_Plus, "");
    }
    // 7. cells
    Onoff_Inven();
}

void INVEN_UI_EQ_18::Onoff_Inven() {
    for (const auto& ref : INVEN_BTNS) {
        if (BTN_18* cell = ref.get(world())) cell->SETUI();
    }
}

void INVEN_UI_EQ_18::toselect_18(int numb_) {
    if (!State_Manager::gate_open()) return;
    if (!valid_piece(numb_)) {
        eng::log_error("kind-18 panel: no piece " + std::to_string(numb_));
        return;
    }
    // The full redraw moves the selection mark, as the old and the new cell both compare
    // themselves with this number.
    Selected_18_TB = numb_;
    SetUI_This();
    click_sound();
}

// The number picks the effect: 0 for wearing, 1 for breaking, 2 for upgrading, 3 for merging. The
// redraw happens even when there is no effect script.
void INVEN_UI_EQ_18::after_action(int effect) {
    SetUI_This();
    if (UIEF_W_Script* ef = UIEF_W_Script::instance) {
        ef->Play_Animation_UI_Tb();
        ef->MAKE_UI_EF_TB(effect);
    }
}

void INVEN_UI_EQ_18::toequip_18() {
    if (!State_Manager::gate_open()) return;
    GameData* gd = record();
    const int k = Selected_18_TB;
    if (gd == nullptr || !valid_piece(k) || !gd->Eq_13_Tb_Bool[static_cast<std::size_t>(k)]) return;
    // Wearing is free and does not go through purchase, so the handler saves by itself; the write
    // must come before that save to be part of it.
    gd->Equiped_13_Tb = k;
    if (GameScript_GSM* gsm = GameScript_GSM::instance) gsm->PlayerData_Save_and_Player_Data_Chanage(true);
    after_action(0);
    equip_sound();
}

void INVEN_UI_EQ_18::toupgrade_18() {
    if (!State_Manager::gate_open()) return;
    GameData* gd = record();
    GameScript_GSM* gsm = GameScript_GSM::instance;
    const DataBaseScript* book = DataBaseScript::instance;
    const int k = Selected_18_TB;
    if (gd == nullptr || gsm == nullptr || book == nullptr || !valid_piece(k)) return;
    const auto s = static_cast<std::size_t>(k);
    const RefTB* row = piece_row(k);
    // Owned and below its rarity's cap, before any gold is taken.
    if (row == nullptr || !gd->Eq_13_Tb_Bool[s]) return;
    const int L = gd->Eq_13_Tb_Plus[s];
    if (L >= book->Get_Max_Lv_TB(row->ITEM_RARE)) return;
    // The price and the new level come from the one reading L: a piece at 4 pays the price for 4
    // and is set to 5.
    gsm->purchase(upgrade_price(L), {.apply = [gd, s, L] { gd->Eq_13_Tb_Plus[s] = L + 1; },
                                     .save = GSM_Save::Hero,
                                     .refresh =
                                         [this] {
                                             after_action(2);
                                             upgrade_sound();
                                         }});
}

// Every whole five of the copies, and at least five: fewer merge nothing.
GSM_Price INVEN_UI_EQ_18::merge_price(int k) const {
    GameData* gd = record();
    if (gd == nullptr || !valid_piece(k)) return {.in = GSM_Price::In::Count, .amount = kMergeNeed};
    int32_t& have = gd->Eq_13_Tb_Have[static_cast<std::size_t>(k)];
    // With 12 copies, 12 / 5 is 2, so the price is 10 and 2 copies stay. With 3 the division gives
    // 0, raised to 1, so the price is 5, more than is held, instead of a price of 0 that any count
    // would meet. held points at the save's own count, because the merge's apply step takes no
    // copies off itself.
    return {.in = GSM_Price::In::Count,
            .amount = static_cast<double>(kMergeNeed) * std::max(1, have / kMergeNeed),
            .held = &have};
}

// One spare copy: the owned piece itself stays.
GSM_Price INVEN_UI_EQ_18::break_price(int k) const {
    GameData* gd = record();
    if (gd == nullptr || !valid_piece(k)) return {.in = GSM_Price::In::Count, .amount = 1};
    // Eq_13_Tb_Have counts the spares while Eq_13_Tb_Bool holds ownership, so paying from the
    // first leaves the second alone.
    return {.in = GSM_Price::In::Count, .amount = 1, .held = &gd->Eq_13_Tb_Have[static_cast<std::size_t>(k)]};
}

GSM_Price INVEN_UI_EQ_18::upgrade_price(int level) {
    const DataBaseScript* book = DataBaseScript::instance;
    // SetUI_This and toupgrade_18 both return early without a rule book, so neither of them uses
    // the price of 0.
    return {.in = GSM_Price::In::Gold,
            .amount = book != nullptr ? static_cast<double>(book->Get_Price_Upgrade_TB(level)) : 0.0};
}

void INVEN_UI_EQ_18::tomerge_18() {
    if (!State_Manager::gate_open()) return;
    GameData* gd = record();
    GameScript_GSM* gsm = GameScript_GSM::instance;
    const int k = Selected_18_TB;
    // The last piece has no next piece to merge into.
    if (gd == nullptr || gsm == nullptr || !valid_piece(k) || k >= last_piece()) return;
    const auto s = static_cast<std::size_t>(k);
    if (!gd->Eq_13_Tb_Bool[s]) return;
    const GSM_Price price = merge_price(k);
    // Worked back from the price, so the pieces made match the copies paid: 10 gives 2. Below five
    // copies this is 1, but the price of 5 is then more than is held.
    const int made = static_cast<int>(price.amount) / kMergeNeed;
    gsm->purchase(price, {.apply =
                              [gd, s, made] {
                                  const auto next = s + 1;
                                  // The first piece made may go into owning the next one; the
                                  // others become copies. Three made add 3 copies to a next piece
                                  // already owned, but ownership and 2 copies to one that is not.
                                  // Index s + 1 stays inside the arrays because of the cap in
                                  // last_piece.
                                  for (int i = 0; i < made; ++i) {
                                      if (gd->Eq_13_Tb_Bool[next]) {
                                          gd->Eq_13_Tb_Have[next] += 1;
                                      } else {
                                          gd->Eq_13_Tb_Bool[next] = true;
                                      }
                                  }
                              },
                          .save = GSM_Save::Hero,
                          .refresh =
                              [this] {
                                  after_action(3);
                                  upgrade_sound();
                              }});
}

void INVEN_UI_EQ_18::tobreak_18() {
    if (!State_Manager::gate_open()) return;
    GameData* gd = record();
    GameScript_GSM* gsm = GameScript_GSM::instance;
    const int k = Selected_18_TB;
    if (gd == nullptr || gsm == nullptr || !valid_piece(k)) return;
    const RefTB* row = piece_row(k);
    if (row == nullptr) return;
    // The rarity is also the yield: a piece of rarity 4 gives 4 of one material.
    const int count = row->ITEM_RARE;
    int material = 0;
    gsm->purchase(break_price(k), {.apply =
                                       [&] {
                                           // Drawn inside apply, so it belongs to a paid press.
                                           // refresh reads the same variable for its toast, and
                                           // both steps hold it by reference, so they have to run
                                           // before this method returns.
                                           material = world().random().range(1, 6);  // 1 to 5
                                           gsm->Plus_Material(material, count);
                                       },
                                   .save = GSM_Save::Plain,
                                   .refresh =
                                       [&] {
                                           after_action(1);
                                           sell_sound(1);
                                           if (EffectManager_GetItem* toast = EffectManager_GetItem::instance)
                                               toast->POPUP_GET_MATERIAL(material, count, 0);
                                       }});
}
