/*
 * Copies the player's best scores and tickets out of the saved game data and redraws the mode
 * buttons, locks and score labels from them. The same draw runs once at start and again whenever
 * the registered refresher fires.
 */
#include "modes/Lobby_Dungeon_Manager.hpp"

#include "combat/GameScript_GSM.hpp"
#include "combat/Save_Refresh.hpp"
#include "data/DataManager.hpp"
#include "data/GameData.hpp"
#include "lobby/GameScript_UI.hpp"
#include "modes/Row_Draw.hpp"
#include "rules/DataBaseScript.hpp"

namespace rd = row_draw;

eng::Instance<Lobby_Dungeon_Manager> Lobby_Dungeon_Manager::instance;

void Lobby_Dungeon_Manager::start() {
    if (GameScript_GSM* g = GameScript_GSM::instance) {
        // The refresher needs both the save script and the menu panel; its handle is kept so that
        // on_destroy can drop the callback, which captures this object.
        if (eng::Node* menu =
                GameScript_UI::instance ? GameScript_UI::instance->menu_panel(GameScript_UI::MENU_MODES) : nullptr)
            handles_ += save_refresh::add_screen_refresher(*g, kSaveBattleModes, *menu, [this] { SetUI_Dungeon(); });
    }
    SetUI_Dungeon();
}

void Lobby_Dungeon_Manager::SetUI_Dungeon() {
    const DataManager* keeper = DataManager::Instance();
    if (keeper == nullptr) return;
    eng::World& w = world();
    const GameData& gd = keeper->gameData;
    Score_M2 = gd.Score_BaseDefense;
    Score_M3_1 = gd.Clear_Event[1];
    Score_M3_2 = gd.Clear_Event[2];
    Now_Tickets[2] = gd.DefenseTicket;
    Now_Tickets[3] = gd.EventTicket;

    rd::dim_all(w, Sprite_Btn_Go_M2, Now_Tickets[2] < 1, kDimmed);
    // The two limits differ at the edge: a best of 10 keeps the sweep locked and 11 opens it,
    // while exactly 1000 already opens the other start.
    const bool sweep_m2 = Score_M2 > kDefenseSweepScore;
    rd::show(w, BTN_PASS_M2, sweep_m2);
    rd::show(w, BTN_PASS_M2_LOCK, !sweep_m2);
    const bool start_1000 = Score_M2 >= kDefense1000Score;
    rd::show(w, Ob_Basedefense_1000, start_1000);
    rd::show(w, Ob_Basedefense_1000_lock, !start_1000);

    rd::dim_all(w, Sprite_Btn_Go_M3, Now_Tickets[3] < 1, kDimmed);
    rd::show(w, BTN_PASS_M3_1, Score_M3_1 > 0);
    rd::show(w, BTN_PASS_M3_1_LOCK, Score_M3_1 <= 0);
    rd::show(w, BTN_PASS_M3_2, Score_M3_2 > 0);
    rd::show(w, BTN_PASS_M3_2_LOCK, Score_M3_2 <= 0);

    // Without the rule book the score is shown as plain digits.
    const DataBaseScript* book = DataBaseScript::instance;
    rd::text(w, Label_Score_m2_def,
             book != nullptr ? book->Get_String_Number_Gold(Score_M2) : std::to_string(Score_M2));
    rd::text(w, Label_Score_m3_event[1], std::to_string(Score_M3_1));
    rd::text(w, Label_Score_m3_event[2], std::to_string(Score_M3_2));
}
