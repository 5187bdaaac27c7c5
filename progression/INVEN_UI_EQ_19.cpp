/*
 * Draws the rank panel and its cells from the save record, the rank table and the grade names and
 * colours, and handles its three messages. Selected_19_ADV is the shared state: a handler sets or
 * reads it, then SetUI_This redraws the details and passes on to every cell, which compares its
 * own index with the panel's selection. Equipping writes the record before the save call and the
 * redraw, so both work from the new rank.
 */
#include "progression/INVEN_UI_EQ_19.hpp"

#include <string>

#include "combat/GameScript_GSM.hpp"
#include "data/DataManager.hpp"
#include "data/DataTableManager.hpp"
#include "engine/log.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/State_Manager.hpp"
#include "lobby/UIEF_W_Script.hpp"
#include "progression/Screen_Kit.hpp"
#include "rules/DataBaseScript.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

eng::Instance<INVEN_UI_EQ_19> INVEN_UI_EQ_19::instance;

namespace {

using namespace screen_kit;

GameData* record() {
    DataManager* keeper = DataManager::Instance();
    return keeper != nullptr ? &keeper->gameData : nullptr;
}

ui::Color rank_colour(int i) {
    const DataBaseScript* book = DataBaseScript::instance;
    return book != nullptr ? book->Get_Color_Advanturer_Grade(i) : ui::Color::white();
}

}  // namespace

// The cell takes its highlight from the live panel; with no panel registered it still draws, just
// never as selected.
void BTN_19::SETUI() {
    const GameData* gd = record();
    const INVEN_UI_EQ_19* panel = INVEN_UI_EQ_19::instance;
    const int i = Index_This;
    if (gd == nullptr || !INVEN_UI_EQ_19::valid_rank(i)) return;
    // Set to the same value for every rank; the colour that tells ranks apart is passed to draw
    // separately.
    EQ_Rare = 1;
    draw(gd->Bool_Advanturer[static_cast<std::size_t>(i)], 0, 0, rank_colour(i), "eq_19_" + std::to_string(i),
         panel != nullptr && panel->Selected_19_ADV == i, gd->Now_Advanturer == i);
}

INVEN_UI_EQ_19::INVEN_UI_EQ_19() {
    on_message("toselect_eq", &INVEN_UI_EQ_19::toselect_eq);
    on_message("toequip_eq", &INVEN_UI_EQ_19::toequip_eq);
    on_message("togo_dungeon", &INVEN_UI_EQ_19::togo_dungeon);
}

void INVEN_UI_EQ_19::awake() { registration_.enter(world(), this); }

// Selection begins at rank 1 whichever rank is current, so Now_Advanturer does not decide what is
// shown first.
void INVEN_UI_EQ_19::start() {
    Selected_19_ADV = 1;
    SetUI_This();
}

void INVEN_UI_EQ_19::on_destroy() { registration_.leave(); }

void INVEN_UI_EQ_19::SetUI_This() {
    const GameData* gd = record();
    const DataBaseScript* book = DataBaseScript::instance;
    const DataTableManager* tables = DataTableManager::Instance;
    const int i = Selected_19_ADV;
    // Leaves before any widget is touched, so a failed lookup keeps the previous picture whole
    // instead of half updating it.
    if (gd == nullptr || book == nullptr || tables == nullptr || !valid_rank(i)) return;
    Index_This = i;
    const Ref19Adv* row = tables->ref19Adv.try_get(i);
    // A rank without a table row is still drawn, with its three bonuses shown as +0%, +0 and +0.
    if (row == nullptr) eng::log_error("rank panel: no rank " + std::to_string(i));
    damup = row != nullptr ? row->EQ_DAM_UP : 0;
    div_dam_up = row != nullptr ? row->EQ_DIV_DAM_UP : 0;
    bullet_up = row != nullptr ? row->EQ_BULLET_UP : 0;
    eng::World& w = world();
    const ui::Color c = rank_colour(i);
    set_text(w, Label_selected_eq_Name, "(no." + std::to_string(i) + ")" + book->Get_String_Advanturer_Grade(i));
    set_colour(w, Label_selected_eq_Name, c);
    set_sprite(w, Sprite_selected_eq_Icon, "eq_19_" + std::to_string(i));
    set_colour(w, Sprite_selected_eq_Icon, ui::Color::white());
    for (const auto& f : Sprite_selected_eq_frame) set_colour(w, f, c);
    set_text(w, Label_Damup, "+" + std::to_string(damup) + "%");
    set_text(w, Label_Hpup, "+" + std::to_string(div_dam_up));
    set_text(w, Label_Potionup, "+" + std::to_string(bullet_up));
    const bool owned = gd->Bool_Advanturer[static_cast<std::size_t>(i)];
    // Requiring ownership here makes exactly one of the three nodes below visible: owned and
    // current gives EQUIPED, owned only gives EQUIP, not owned gives LOCKED even if Now_Advanturer
    // equals i.
    const bool current = owned && gd->Now_Advanturer == i;
    set_shown(w, BTN_EQUIPED, current);
    set_shown(w, BTN_EQUIP, owned && !current);
    set_shown(w, BTN_LOCKED, !owned);
    // Must come after the white set above, which clears the grey left by a locked rank viewed
    // earlier.
    if (!owned) set_colour(w, Sprite_selected_eq_Icon, kGrey);
    SetUI_OnOff_Inven();
}

void INVEN_UI_EQ_19::SetUI_OnOff_Inven() {
    for (const auto& ref : DIV_INVENS) {
        if (BTN_19* cell = ref.get(world())) cell->SETUI();
    }
}

void INVEN_UI_EQ_19::toselect_eq(int numb_) {
    if (!State_Manager::gate_open()) return;
    if (!valid_rank(numb_)) {
        eng::log_error("rank panel: no rank " + std::to_string(numb_));
        return;
    }
    // Stored before the redraw, because SetUI_This and the cells read the selection from this
    // field.
    Selected_19_ADV = numb_;
    SetUI_This();
    click_sound();
}

void INVEN_UI_EQ_19::toequip_eq() {
    if (!State_Manager::gate_open()) return;
    GameData* gd = record();
    const int i = Selected_19_ADV;
    // Ownership is tested again here, since the message can arrive whatever button is visible.
    if (gd == nullptr || !valid_rank(i) || !gd->Bool_Advanturer[static_cast<std::size_t>(i)]) return;
    gd->Now_Advanturer = i;
    if (GameScript_GSM* gsm = GameScript_GSM::instance) gsm->PlayerData_Save_and_Player_Data_Chanage(true);
    SetUI_This();
    if (UIEF_W_Script* ef = UIEF_W_Script::instance) {
        ef->Play_Animation_UI_19_Adv();
        ef->MAKE_UI_EF_19_Adv(0);
    }
    equip_sound();
}

void INVEN_UI_EQ_19::togo_dungeon() {
    if (!State_Manager::gate_open()) return;
    if (GameScript_UI* frame = GameScript_UI::instance) frame->to_Dungeon(5);
}
