/*
 * Draws a stage row in two steps: first the fixed facts from the tables, through draw_hunting or
 * draw_raid, then the ticket count and the buttons from the save. SetUI runs both steps each time,
 * so the row keeps no state that must be updated elsewhere. A failure in the first step ends the
 * drawing with the row shown as locked.
 */
#include "modes/Btn_Exploration.hpp"

#include <exception>

#include "data/DataManager.hpp"
#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "data/Table_Text.hpp"
#include "data/text_ids.hpp"
#include "engine/log.hpp"
#include "modes/DB_Dungeon_Manager.hpp"
#include "modes/Row_Draw.hpp"
#include "modes/Stage_Lock.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleSafe.hpp"

namespace rd = row_draw;

void Btn_Exploration::start() {
    started_ = true;
    SetUI();
}

void Btn_Exploration::on_enable() {
    if (started_) SetUI();
}

void Btn_Exploration::SetUI() {
    eng::World& w = world();
    const DataManager* keeper = DataManager::Instance();
    // mode picks the table and later indexes Maxstageclear, so any value but 0 and 1 leaves before
    // anything is changed.
    if (keeper == nullptr || DataBaseScript::instance == nullptr || (mode != 0 && mode != 1)) return;
    const GameData& gd = keeper->gameData;
    Final_Numb = stage + Plus_Stage;
    const int n = Final_Numb;
    const std::string what = "stage row " + std::to_string(n) + " of mode " + std::to_string(mode);
    // The draw methods look rows up by number, and a failed lookup makes this false. Texts and
    // pictures set before the failure stay as drawn.
    if (!rule_safe::run(
            [&] {
                if (mode == 0) draw_hunting(n);
                else draw_raid(n);
            },
            what.c_str())) {
        // The frame places rows only for stages the tables hold; a row that
        // still misses its data offers nothing.
        for (const NodeRef* r : {&BTN_ENTER, &BTN_ENTER_Pass, &BTN_GLOW}) rd::show(w, *r, false);
        rd::show(w, BTN_LOCKED, true);
        return;
    }
    NowTicket = mode == 0 ? gd.OccupationTicket : gd.RaidTicket;
    rd::dim_all(w, Sprite_Enter, NowTicket < 1, kDimmed);

    // Hidden up front, so that only the Cleared case has to show it; Next and Locked rely on this.
    rd::show(w, BTN_ENTER_Pass, false);
    switch (stage_lock(n, gd.Maxstageclear[static_cast<std::size_t>(mode)])) {
        case Stage_Lock::Next:
            rd::show(w, BTN_ENTER, true);
            rd::show(w, BTN_GLOW, true);
            rd::show(w, BTN_LOCKED, false);
            rd::set_num(w, BTN_ENTER, n);
            break;
        case Stage_Lock::Cleared:
            rd::show(w, BTN_ENTER, true);
            rd::show(w, BTN_ENTER_Pass, true);
            rd::show(w, BTN_GLOW, false);
            rd::show(w, BTN_LOCKED, false);
            rd::set_num(w, BTN_ENTER, n);
            rd::set_num(w, BTN_ENTER_Pass, n);
            break;
        case Stage_Lock::Locked:
            rd::show(w, BTN_ENTER, false);
            rd::show(w, BTN_GLOW, false);
            rd::show(w, BTN_LOCKED, true);
            if (mode == 0) {
                // draw_hunting has just set the real boss pictures; a locked stage covers them
                // again, while its name, map and drops stay visible.
                for (const auto& s : Sprite_Boss) rd::sprite(w, s, "z_question");
            }
            break;
    }
}

// The drops come from the row of the boss that Hunting_Drop_Boss picks, not from the stage row.
// The first is a material number. The second is a weapon number, shown as text, while its picture
// is the blueprint material for that weapon's star: weapon 12 reads "no.12" beside an "m_"
// picture.
void Btn_Exploration::draw_hunting(int n) {
    eng::World& w = world();
    const DataBaseScript& book = *DataBaseScript::instance;
    const RefStage& row = book.env().tb().refStage.at(n);
    const RefZombie& boss = book.boss_row(dungeon_rules::Hunting_Drop_Boss(row));
    stage_string = lang_text(text_ids::lang::MODE_HUNTING) + " " + std::to_string(n);
    rd::text(w, Label_Stage, stage_string);
    rd::text(w, Label_Lv, "LV." + std::to_string(row.STAGE_LV));
    const int mat1 = boss.ITEM_DROP_ITEM_1;
    rd::sprite(w, Sprite_DropItem_1, "m_" + std::to_string(mat1));
    for (const auto& f : Sprite_DropItem_1_Flame) rd::tint(w, f, book.Get_Color_Material(mat1));
    const int wp = boss.ITEM_DROP_ITEM_2;
    rd::text(w, LB_BP_INDEX, "no." + std::to_string(wp));
    const int mat2 = book.Get_Material_Index_Blueprint_Star(book.weapon_row(wp).W_STAR);
    rd::sprite(w, Sprite_DropItem_2, "m_" + std::to_string(mat2));
    for (const auto& f : Sprite_DropItem_2_Flame) rd::tint(w, f, book.Get_Color_Material(mat2));
    const int bosses[3] = {row.STAGE_B1_INDEX, row.STAGE_B2_INDEX, row.STAGE_B3_INDEX};
    for (std::size_t i = 0; i < 3; ++i) rd::sprite(w, Sprite_Boss[i], "z" + std::to_string(bosses[i]));
    rd::sprite(w, Sprite_Map, "MAP_" + std::to_string(row.STAGE_BG_MAP));
}

// Both drops stand in the stage row itself, so no boss is looked up. The second is drawn as the
// weapon, "g12" for weapon 12, and its flames take the colour of the star instead of a material.
// The boss pictures are not touched.
void Btn_Exploration::draw_raid(int n) {
    eng::World& w = world();
    const DataBaseScript& book = *DataBaseScript::instance;
    const RefStage_BR& row = book.env().tb().refStage_B.at(n);
    stage_string = lang_text(text_ids::lang::BOSS_RAID) + " " + std::to_string(n);
    rd::text(w, Label_Stage, stage_string);
    rd::text(w, Label_Lv, "LV." + std::to_string(row.STAGE_LV));
    const int mat = row.STAGE_MAT_INDEX;
    rd::sprite(w, Sprite_DropItem_1, "m_" + std::to_string(mat));
    for (const auto& f : Sprite_DropItem_1_Flame) rd::tint(w, f, book.Get_Color_Material(mat));
    const int wp = row.STAGE_WEAPON_INDEX;
    rd::sprite(w, Sprite_DropItem_2, "g" + std::to_string(wp));
    for (const auto& f : Sprite_DropItem_2_Flame) rd::tint(w, f, book.Get_Color_Star(book.weapon_row(wp).W_STAR));
    rd::text(w, Label_Numb_Get_Coin, std::to_string(row.STAGE_GET_ALIEN));
    rd::sprite(w, Sprite_Map, "MAP_" + std::to_string(row.STAGE_BG_MAP));
}
