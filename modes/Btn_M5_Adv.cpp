/*
 * Draws one adventure row from the rule tables and the save, and launches its stage. start() and
 * on_enable() both lead to SetUI(), which works out Final_Stage and then chooses which of the
 * start, glow and lock nodes are visible. togo_dungeon() hands that same Final_Stage to the lobby
 * frame, so the stage launched is the one last drawn.
 */
#include "modes/Btn_M5_Adv.hpp"

#include <exception>

#include "data/DataManager.hpp"
#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "engine/log.hpp"
#include "lobby/GameScript_UI.hpp"
#include "modes/Row_Draw.hpp"
#include "modes/Stage_Lock.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Eq.hpp"
#include "rules/RuleSafe.hpp"

namespace rd = row_draw;

Btn_M5_Adv::Btn_M5_Adv() { on_message("togo_dungeon", &Btn_M5_Adv::togo_dungeon); }

void Btn_M5_Adv::start() {
    started_ = true;
    SetUI();
}

void Btn_M5_Adv::on_enable() {
    // An enable that comes before start() draws nothing; start() makes the first draw itself.
    if (started_) SetUI();
}

void Btn_M5_Adv::SetUI() {
    eng::World& w = world();
    const DataManager* keeper = DataManager::Instance();
    const DataBaseScript* book = DataBaseScript::instance;
    if (keeper == nullptr || book == nullptr) return;
    Final_Stage = stage + Plus_Stage;
    const int s = Final_Stage;
    Max_Clear_Stage = keeper->gameData.Maxstageclear[4];
    const std::string what = "adventure row " + std::to_string(s);
    // The table lookup comes first, so a stage the table lacks fails before a label is changed;
    // the row then shows just its lock.
    if (!rule_safe::run(
            [&] {
                const RefStage_M4& row = book->env().tb().refStage_M4.at(s);
                stage_string = book->Get_Text_Name_By_Mode(4) + " " + std::to_string(s) + " - " +
                               book->Get_String_Advanturer_Grade(s);
                rd::text(w, Label_Stage, stage_string);
                rd::text(w, Label_Lv, "Lv" + std::to_string(row.STAGE_LV));
                rd::sprite(w, Sprite_DropItem, book->eq().Get_Sprite_Name_Adv(s));
                const ui::Color grade = book->Get_Color_Advanturer_Grade(s);
                for (const auto& f : Sprite_DropItem_Frame) rd::tint(w, f, grade);
                if (ui::Label* l = Label_Stage.get(w)) l->set_color(grade);
            },
            what.c_str())) {
        rd::show(w, BTN_ENTER, false);
        rd::show(w, BTN_GLOW, false);
        rd::show(w, BTN_LOCKED, true);
        return;
    }
    const Stage_Lock lock = stage_lock(s, Max_Clear_Stage);
    // A Next stage shows both the start button and the glow; a cleared one shows the button alone.
    rd::show(w, BTN_ENTER, lock != Stage_Lock::Locked);
    rd::show(w, BTN_GLOW, lock == Stage_Lock::Next);
    rd::show(w, BTN_LOCKED, lock == Stage_Lock::Locked);
}

void Btn_M5_Adv::togo_dungeon() {
    if (GameScript_UI* ui = GameScript_UI::instance) world().send(&ui->node(), "play_mode_4", Final_Stage);
}
