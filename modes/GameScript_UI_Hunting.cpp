/*
 * Runs the battle scene as a state machine and redraws whatever depends on its state. Awake takes
 * mode and stage from the preferences, start draws the fixed parts and begins the timed step to
 * GAME, and update then polls State_Game_Hunting to switch panels. GameClear and GameOver start a
 * timed routine that moves on to an end state, where update has GameScript_Hunting save the result
 * before the result screen reads it. Mission_Manager supplies the kill, wave and time counts and
 * receives the speed factor. A relaunch hands mode and stage to the next battle through the same
 * preferences, so they must be written before the scene loads.
 */
#include "modes/GameScript_UI_Hunting.hpp"

#include <algorithm>
#include <string>

#include "combat/SceneKit.hpp"
#include "data/DataManager.hpp"
#include "data/DataStreamManager.hpp"
#include "data/GameData.hpp"
#include "data/PrefKeys.hpp"
#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/saturate.hpp"
#include "engine/world.hpp"
#include "lobby/StartupScenes.hpp"
#include "modes/GameScript_Hunting.hpp"
#include "modes/InGameBgm.hpp"
#include "modes/Mission_Manager.hpp"
#include "platform/prefs.hpp"
#include "rules/DataBaseScript.hpp"
#include "ui/label.hpp"
#include "ui/progress_bar.hpp"
#include "ui/sprite.hpp"

eng::Instance<GameScript_UI_Hunting> GameScript_UI_Hunting::instance;

namespace {

// A reference that resolves to no node is skipped, so a scene may leave out parts of the interface
// without further checks by the callers.
void show(eng::World& w, const NodeRef& ref, bool on) {
    if (eng::Node* n = ref.get(w)) n->set_active(on);
}

plat::PrefStore* prefs_of(eng::World& w) { return w.services().get<plat::PrefStore>(); }

// Without a preference store this gives 0, which the callers here read as mode 0, stage 0 or a
// switch that is off.
int pref(eng::World& w, std::string_view key) {
    plat::PrefStore* p = prefs_of(w);
    return p != nullptr ? p->get_int(key) : 0;
}

// A missing store and a refused write are both logged and otherwise ignored; the caller goes on as
// if the value had been kept.
void set_pref(eng::World& w, std::string_view key, int v) {
    if (plat::PrefStore* p = prefs_of(w); p == nullptr || !p->set_int(key, v)) {
        eng::log_error("battle: preference " + std::string(key) + " not written");
    }
}

}  // namespace

// Values outside 1 to 3 fall to 1X, so a stray preference can't produce a zero or negative speed.
// The step is an index, not the factor: step 3 gives 5.0, not 3.
GameScript_UI_Hunting::Speed_Step GameScript_UI_Hunting::Speed_Of(int fastmove) {
    switch (fastmove) {
        case 1: return {"2X", 2.0f};
        case 2: return {"4X", 4.0f};
        case 3: return {"5X", 5.0f};
        default: return {"1X", 1.0f};
    }
}

// The remainder picks the column and the whole division the row, with rows going down. Slot 7 is
// column 1 of row 1, so it sits at (105, -105); slot 5 is the last of the top row at (525, 0).
eng::Vec2 GameScript_UI_Hunting::Grid_Slot(int k) {
    return {105.0f * static_cast<float>(k % 6), -105.0f * static_cast<float>(k / 6)};
}

// These strings are the names by which messages reach the handlers, so renaming a method leaves
// its string as it is. A message can arrive whatever the panels show, which is why the handlers
// check the state themselves where it matters.
GameScript_UI_Hunting::GameScript_UI_Hunting() {
    on_message("topause", &GameScript_UI_Hunting::topause);
    on_message("toresume", &GameScript_UI_Hunting::toresume);
    on_message("togiveup", &GameScript_UI_Hunting::togiveup);
    on_message("toexit", &GameScript_UI_Hunting::toexit);
    on_message("tonext", &GameScript_UI_Hunting::tonext);
    on_message("torestart", &GameScript_UI_Hunting::torestart);
    on_message("toreward2x", &GameScript_UI_Hunting::toreward2x);
    on_message("tofast", &GameScript_UI_Hunting::tofast);
    on_message("Btn_toauto", &GameScript_UI_Hunting::Btn_toauto);
    on_message("Shake_Cam", &GameScript_UI_Hunting::Shake_Cam);
}

void GameScript_UI_Hunting::awake() {
    registration_.enter(world(), this);
    // Mode and stage must be known before start, since the display set-up and the result buttons
    // both branch on GAME_MODE.
    GAME_MODE = pref(world(), pref_keys::kMode);
    GAME_STATE = pref(world(), pref_keys::kStage);
    // Each battle begins at 1X: the step is cleared here, before SetUI_FastUI reads it in start
    // and passes the factor on.
    set_pref(world(), pref_keys::kFastMove, 0);
    State_Game_Hunting = battle::START;
    // The app going to the background pauses the battle (the timers call it).
    if (DataStreamManager* ds = world().services().get<DataStreamManager>()) {
        // The hook holds a lambda over this object; on_destroy resets the handle so that it can't
        // be called once the object is gone.
        handles_ += ds->hooks().topause_ingame.fill([this] { topause_ingame(); });
    }
}

void GameScript_UI_Hunting::on_destroy() {
    handles_.reset();
    registration_.leave();
}

void GameScript_UI_Hunting::start() {
    SetUI_Auto();
    const GameData* gd = DataManager::Instance() != nullptr ? &DataManager::Instance()->gameData : nullptr;
    // A button beyond the end of Skill_Unlock counts as locked, and with no game data every skill
    // button is hidden.
    for (std::size_t i = 0; i < BTN_SKILL.size(); ++i) {
        const bool on = gd != nullptr && i < gd->Skill_Unlock.size() && gd->Skill_Unlock[i];
        show(world(), BTN_SKILL[i], on);
    }
    start_routine(Wait_Start(), "Wait_Start");
    SetUI_Hp_Bar();
    SetUI_FastUI();
    SetUI_Once();
    SetUI_Start_Restart_Next_Btns();
    SetUI_Performance();
    // Panels are drawn once here so that the start screen is already the visible one before the
    // first update.
    draw_panels();
}

// The wait counts game seconds. After a failed set-up the state stays START, so playing() never
// turns true and the allies aren't switched on.
eng::Routine GameScript_UI_Hunting::Wait_Start() {
    co_await eng::wait_seconds(kStartWait);
    // A stage that could not be set up is on its way back to the lobby.
    if (Mission_Manager* m = Mission_Manager::instance; m != nullptr && m->Setup_Failed) co_return;
    State_Game_Hunting = battle::GAME;
    if (GameScript_Hunting* h = GameScript_Hunting::instance) h->Start_Active_F_R(true);
}

// Goes by the stored value, not the key's name: nonzero kAutoOff shows BTN_AUTO_ON with a yellow
// label, zero shows BTN_AUTO_OFF with a grey one.
void GameScript_UI_Hunting::SetUI_Auto() {
    const bool on = pref(world(), pref_keys::kAutoOff) != 0;
    show(world(), BTN_AUTO_ON, on);
    show(world(), BTN_AUTO_OFF, !on);
    if (ui::Label* l = Label_Auto.get(world())) {
        l->set_color(on ? ui::Color{1.0f, 0.92f, 0.016f, 1.0f} : ui::Color{0.5f, 0.5f, 0.5f, 1.0f});
    }
}

void GameScript_UI_Hunting::SetUI_FastUI() {
    const int step = pref(world(), pref_keys::kFastMove);
    const Speed_Step s = Speed_Of(step);
    if (ui::Label* l = Label_Fast.get(world())) l->set_text(s.label);
    if (ui::Sprite* sp = Sprite_Fast_Btn.get(world())) {
        static constexpr ui::Color kColours[kSpeedSteps] = {
            {1.0f, 1.0f, 1.0f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 1.0f, 1.0f}};
        // The range check matches the default in Speed_Of, so an out-of-range step is drawn white
        // and labelled 1X instead of reading past the table.
        sp->set_color(kColours[step >= 0 && step < kSpeedSteps ? step : 0]);
    }
    // The factor goes to Mission_Manager and not to the world's clock, so the button leaves the
    // game-time waits in this class at their normal length.
    if (Mission_Manager* m = Mission_Manager::instance) m->Player_X_Speed = s.factor;
}

void GameScript_UI_Hunting::tofast() {
    const int step = pref(world(), pref_keys::kFastMove);
    // Steps run 0, 1, 2, 3 and back to 0; a stored value outside that range also restarts at 0.
    set_pref(world(), pref_keys::kFastMove, step >= 0 && step < kSpeedSteps - 1 ? step + 1 : 0);
    SetUI_FastUI();
}

void GameScript_UI_Hunting::Btn_toauto() {
    set_pref(world(), pref_keys::kAutoOff, pref(world(), pref_keys::kAutoOff) == 0 ? 1 : 0);
    SetUI_Auto();
}

// Sets the parts that depend only on the mode. The rows of kHud are indexed by GAME_MODE, so their
// order must follow the mode numbers, and a new mode needs its own row.
void GameScript_UI_Hunting::SetUI_Once() {
    struct Mode_Hud {
        bool wave, time, score, fence, hp, stage_label;
    };
    // Hunting, boss raid, base defence, event, adventure.
    static constexpr Mode_Hud kHud[battle::kModes] = {{true, false, false, true, true, true},
                                                      {false, false, false, true, true, true},
                                                      {false, false, true, true, true, false},
                                                      {false, true, false, false, false, false},
                                                      {false, false, false, true, true, true}};
    // Runs before the mode check, so the result screen gets its starting look even for an unknown
    // mode, which leaves the rest of the display as placed.
    result_fixed_parts();
    if (!battle::valid_mode(GAME_MODE)) return;
    const Mode_Hud& h = kHud[GAME_MODE];
    for (int i = 0; i < battle::kModes; ++i) show(world(), UI_START_1[static_cast<std::size_t>(i)], i == GAME_MODE);
    show(world(), WAVE_OB, h.wave);
    show(world(), TIME_OB, h.time);
    show(world(), SCORE_OB, h.score);
    show(world(), OB_FENSE, h.fence);
    // The HP bar stays as placed except in the event, where it is hidden.
    if (!h.hp) {
        if (ui::ProgressBar* b = Bar_Hp.get(world())) b->node().set_active(false);
        if (ui::Label* l = Label_Hp.get(world())) l->node().set_active(false);
    }
    if (ui::Label* l = Label_Stage.get(world())) l->set_text(h.stage_label ? std::to_string(GAME_STATE) : "");
    if (ui::Label* l = Label_Mode.get(world())) {
        const DataBaseScript* book = DataBaseScript::instance;
        l->set_text(book != nullptr ? book->Get_Text_Name_By_Mode(GAME_MODE) : "");
    }
    // Track numbers start one above the mode numbers: mode 0 asks for track 1.
    if (InGameBgm* bgm = InGameBgm::instance) bgm->SetBGM_Number(GAME_MODE + 1);
}

// Both preferences work as "off" switches here: a nonzero value hides the effects. The two
// Alpha_Ef lists are opposites, so one of them is shown while the other is hidden.
void GameScript_UI_Hunting::SetUI_Performance() {
    const bool bg_off = pref(world(), pref_keys::kEffect2dOn) != 0;
    for (const NodeRef& r : Effect_Bg) show(world(), r, !bg_off);
    const bool plain = pref(world(), pref_keys::kEffectUiOn) != 0;
    for (const NodeRef& r : Effect_UI_Alpha_Ef) show(world(), r, !plain);
    for (const NodeRef& r : Effect_UI_Alpha_Ef_off) show(world(), r, plain);
}

void GameScript_UI_Hunting::update() {
    draw_hud();
    draw_panels();
    // END_GAME is shared by both end branches and set before any work, so the result is saved and
    // drawn on a single frame even though the end state lasts until the scene is left.
    if (State_Game_Hunting == battle::CLEAR_END && !END_GAME) {
        END_GAME = true;
        if (GameScript_Hunting* h = GameScript_Hunting::instance) {
            h->Auto_Reward2x();
            // The save has to come before the two drawing calls: Next_Stage_Open reads the best
            // stage from the save record, and the result screen reads the gathered totals.
            h->Clear_Save();
        }
        SetUI_Start_Restart_Next_Btns();  // the clear opened the next stage
        SetUI_Result_UI(true);
    } else if (State_Game_Hunting == battle::OVER_END && !END_GAME) {
        END_GAME = true;
        if (GameScript_Hunting* h = GameScript_Hunting::instance) h->Over_Save();
        SetUI_Start_Restart_Next_Btns();
        SetUI_Result_UI(false);
    }
    if (world().input().back_pressed()) back_key();
}

void GameScript_UI_Hunting::draw_hud() {
    const Mission_Manager* m = Mission_Manager::instance;
    if (m == nullptr) return;
    if (GAME_MODE == battle::M2_DEFENSE) {
        const std::string score = std::to_string(m->Killed_Enemy);
        // The text is compared first, so the labels are only set when the kill count has changed
        // and not on every frame.
        for (const auto& ref : {Label_Score, Label_Score_End}) {
            if (ui::Label* l = ref.get(world()); l != nullptr && l->text() != score) l->set_text(score);
        }
    } else if (GAME_MODE == battle::M3_EVENT) {
        // Whole seconds left, cut toward zero; never below 0.
        const float left = std::max(0.0f, m->Time_EventMode - m->Time_Stream_EventMode);
        // With 60 seconds allowed and 12.5 used, left is 47.5: the bar fills to about 0.79 and the
        // label reads 47. The label reaches 0 during the last second, while the bar still shows a
        // remainder.
        time_float = left;
        if (ui::Sprite* s = Sprite_Bar_Time.get(world())) {
            s->set_fill_amount(m->Time_EventMode > 0.0f ? ui::clamp01(left / m->Time_EventMode) : 0.0f);
        }
        const std::string secs = std::to_string(eng::trunc_to_int(left));
        if (ui::Label* l = Label_RemainTime.get(world()); l != nullptr && l->text() != secs) l->set_text(secs);
    }
}

// Picks one panel by address and compares every panel with it, so exactly one of the seven is
// wanted active. Only nodes that differ are switched, which makes calling this every frame cheap.
// A new state needs both a case and an entry in the list below.
void GameScript_UI_Hunting::draw_panels() {
    const NodeRef* shown = nullptr;
    switch (State_Game_Hunting) {
        case battle::START: shown = &UI_START; break;
        case battle::GAME: shown = &UI_GAME; break;
        case battle::PAUSE: shown = &UI_PAUSE; break;
        case battle::CLEAR: shown = &UI_CLEAR; break;
        case battle::CLEAR_END: shown = &UI_CLEAR_END; break;
        case battle::OVER: shown = &UI_OVER; break;
        case battle::OVER_END: shown = &UI_OVER_END; break;
        default: return;  // a state outside the table changes nothing
    }
    for (const NodeRef* p : {&UI_START, &UI_GAME, &UI_PAUSE, &UI_CLEAR, &UI_CLEAR_END, &UI_OVER, &UI_OVER_END}) {
        eng::Node* n = p->get(world());
        if (n != nullptr && n->active_self() != (p == shown)) n->set_active(p == shown);
    }
    // UI_REWARD is shared by both end states and so is handled apart from the one-panel rule.
    const bool reward = State_Game_Hunting == battle::CLEAR_END || State_Game_Hunting == battle::OVER_END;
    if (eng::Node* n = UI_REWARD.get(world()); n != nullptr && n->active_self() != reward) n->set_active(reward);
}

// One press toggles between playing and paused; the else keeps the same press from pausing and
// resuming at once. In other states the key does nothing.
void GameScript_UI_Hunting::back_key() {
    if (State_Game_Hunting == battle::GAME) {
        set_time_scale(0.0f);
        State_Game_Hunting = battle::PAUSE;
    } else if (State_Game_Hunting == battle::PAUSE) {
        set_time_scale(1.0f);
        State_Game_Hunting = battle::GAME;
    }
}

void GameScript_UI_Hunting::set_time_scale(float s) { world().clock().set_time_scale(s); }

// Accepted only from GAME, and the state leaves GAME at once, so a second call can't start a
// second Wait_Clear.
void GameScript_UI_Hunting::GameClear() {
    if (State_Game_Hunting != battle::GAME) return;
    State_Game_Hunting = battle::CLEAR;
    if (GameScript_Hunting* h = GameScript_Hunting::instance) h->Start_Active_F_R(false);
    start_routine(Wait_Clear(), "Wait_Clear");
}

eng::Routine GameScript_UI_Hunting::Wait_Clear() {
    co_await eng::wait_seconds(kEndWait);
    if (InGameBgm* bgm = InGameBgm::instance) bgm->OFFBGM();
    // This routine only moves the state; the next update sees CLEAR_END, switches the panel and
    // has the result saved.
    State_Game_Hunting = battle::CLEAR_END;
}

// A give-up ends here too, so it is treated as a failure: OVER now, OVER_END after four game
// seconds, then Over_Save from update.
void GameScript_UI_Hunting::GameOver() {
    if (State_Game_Hunting >= 2) return;  // only from GAME or PAUSE
    if (GameScript_Hunting* h = GameScript_Hunting::instance) h->Death_All();
    State_Game_Hunting = battle::OVER;
    if (GameScript_Hunting* h = GameScript_Hunting::instance) h->Start_Active_F_R(false);
    start_routine(Wait_Over(), "Wait_Over");
}

eng::Routine GameScript_UI_Hunting::Wait_Over() {
    co_await eng::wait_seconds(kEndWait);
    if (InGameBgm* bgm = InGameBgm::instance) bgm->OFFBGM();
    State_Game_Hunting = battle::OVER_END;
}

// Shared by the pause button and the background hook. Outside GAME it does nothing, so the clock
// is never stopped during the start screen or the end animations.
void GameScript_UI_Hunting::topause_ingame() {
    if (State_Game_Hunting != battle::GAME) return;
    set_time_scale(0.0f);
    State_Game_Hunting = battle::PAUSE;
}

// Pause acts only while playing and resume only while paused, so a button
// left over on a panel can never restart a finished battle.
void GameScript_UI_Hunting::topause() { topause_ingame(); }

void GameScript_UI_Hunting::toresume() {
    if (State_Game_Hunting != battle::PAUSE) return;
    set_time_scale(1.0f);
    State_Game_Hunting = battle::GAME;
}

void GameScript_UI_Hunting::togiveup() {
    // The clock must run again first: giving up from the pause leaves it at 0, and the game-time
    // wait in Wait_Over would never finish.
    set_time_scale(1.0f);
    GameOver();
}

void GameScript_UI_Hunting::toexit() {
    // Leaving may come from the pause panel, so the clock is set running before the lobby is
    // loaded.
    set_time_scale(1.0f);
    world().load_scene(scenes::kToLobby);
}

// Without the rule book there is no ticket count to read, and the answer is no.
bool GameScript_UI_Hunting::relaunch_ready(int mode) {
    const DataBaseScript* book = DataBaseScript::instance;
    return book != nullptr && book->Get_Now_Ticket(mode) >= 1;
}

// Does nothing without a ticket, and doesn't spend one itself. The preferences are written before
// the load because the next battle's awake reads them.
void GameScript_UI_Hunting::relaunch(int stage) {
    if (!relaunch_ready(GAME_MODE)) return;
    set_pref(world(), pref_keys::kMode, GAME_MODE);
    set_pref(world(), pref_keys::kStage, stage);
    world().load_scene(scenes::kToBattle);
}

void GameScript_UI_Hunting::tonext() {
    if (!Next_Stage_Open()) return;  // asked by name while the button is hidden
    relaunch(eng::sat_add(GAME_STATE, 1));
}
void GameScript_UI_Hunting::torestart() { relaunch(GAME_STATE); }

void GameScript_UI_Hunting::toreward2x() {
    if (GameScript_Hunting* h = GameScript_Hunting::instance) h->Save_Result_Data_2x();
}

void GameScript_UI_Hunting::SetUI_Hp_Bar() {
    const GameScript_Hunting* h = GameScript_Hunting::instance;
    if (h == nullptr) return;
    // The fence may go below 0; the bar and the label never show it.
    const int hp = std::max(0, h->Player_Hp);
    // 30 of 120 gives 0.25 and the text "30/120"; at -5 the bar is empty and the text is "0/120".
    // A maximum of 0 gives an empty bar instead of a division by zero.
    float_hp = h->Max_Hp > 0 ? ui::clamp01(static_cast<float>(hp) / static_cast<float>(h->Max_Hp)) : 0.0f;
    if (ui::ProgressBar* b = Bar_Hp.get(world())) b->set_value(float_hp);
    if (ui::Label* l = Label_Hp.get(world())) l->set_text(std::to_string(hp) + "/" + std::to_string(h->Max_Hp));
}

void GameScript_UI_Hunting::SetUI_Bar_Wave() {
    const Mission_Manager* m = Mission_Manager::instance;
    if (m == nullptr) return;
    show(world(), WAVE_OB, true);
    for (std::size_t i = 0; i < Icon_Wave_Boss.size(); ++i) show(world(), Icon_Wave_Boss[i], m->BOSS_BOOL[i]);
    // The bar follows enemies already sent out, not those killed: 15 out of 60 fills a quarter.
    value_bar_wave =
        m->Max_Enemy > 0 ? ui::clamp01(static_cast<float>(m->Out_Enemy) / static_cast<float>(m->Max_Enemy)) : 0.0f;
    if (ui::Sprite* s = Sprite_Bar_Wave.get(world())) s->set_fill_amount(value_bar_wave);
    if (ui::Label* l = Label_Wave.get(world())) {
        // Now_Wave counts from 0 and is held to 0..2, so wave 0 reads "WAVE 1/3" and a value past
        // the last wave still reads "WAVE 3/3".
        l->set_text("WAVE " + std::to_string(std::clamp(m->Now_Wave, 0, 2) + 1) + "/" + std::to_string(3));
    }
}

void GameScript_UI_Hunting::Shake_Cam(int index) {
    // Only the triggers CAM_0 to CAM_2 are ever sent; any other index is dropped before the name
    // is built.
    if (index < 0 || index > 2) return;
    eng::Node* cam = CamAni_Shake.get(world());
    if (Cam_Shake* s = cam != nullptr ? cam->get<Cam_Shake>() : nullptr) s->trigger("CAM_" + std::to_string(index));
}
