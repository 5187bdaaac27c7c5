#pragma once
// The battle scene's interface and the owner of the battle state: the 4.5 s
// start screen, play, the pause (button, back key, app to the background),
// the give-up, the 4 s clear and failure animations ending in their result
// screens (the result is saved once, on the first frame of either), the
// heads-up display of each mode, the speed button (1X 2X 4X 5X: the spawn
// and boss clocks only), auto fire, the camera shake, and the buttons that
// leave, restart, go to the next stage or double the reward.
//
// Everything else in the battle scene acts only while playing() (state
// GAME); the pause holds the waits, which run in game time.

#include <array>
#include <string>
#include <vector>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "engine/hook.hpp"
#include "engine/instance.hpp"
#include "modes/Battle_Types.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
class ProgressBar;
class Sprite;
}  // namespace ui
class Eq_Loot;

class GameScript_UI_Hunting : public eng::Behaviour {
public:
    static eng::Instance<GameScript_UI_Hunting> instance;

    // The battle's waits, in game seconds.
    static constexpr float kStartWait = 4.5f;
    static constexpr float kEndWait = 4.0f;
    static constexpr int kSpeedSteps = 4;
    static constexpr int kResultMaterials = 100;

    // The speed button's steps: "fastmove" 0..3.
    struct Speed_Step {
        const char* label;
        float factor;
    };
    static Speed_Step Speed_Of(int fastmove);

    int State_Game_Hunting = battle::START;
    int GAME_MODE = 0;   // "MODE"
    int GAME_STATE = 0;  // "STAGE"
    bool END_GAME = false;

    bool playing() const { return State_Game_Hunting == battle::GAME; }
    // True while the battle scene's state is GAME (false with no battle scene).
    static bool Playing() { return instance != nullptr && instance->playing(); }

    // ---- scene settings: the state panels ----
    NodeRef UI_START, UI_GAME, UI_PAUSE, UI_CLEAR, UI_CLEAR_END, UI_OVER, UI_OVER_END, UI_REWARD;
    // ---- heads-up display ----
    NodeRef BTN_AUTO_ON, BTN_AUTO_OFF;
    ui::WidgetRef<ui::Label> Label_Auto, Label_Mode, Label_Stage, Label_Result_Mode_Stage;
    std::vector<NodeRef> BTN_SKILL;
    ui::WidgetRef<ui::ProgressBar> Bar_Hp;
    ui::WidgetRef<ui::Label> Label_Hp;
    NodeRef WAVE_OB;
    ui::WidgetRef<ui::Sprite> Sprite_Bar_Wave;
    ui::WidgetRef<ui::Label> Label_Wave;
    std::array<NodeRef, 3> Icon_Wave_Boss;
    NodeRef TIME_OB;
    ui::WidgetRef<ui::Label> Label_RemainTime;
    ui::WidgetRef<ui::Sprite> Sprite_Bar_Time;
    NodeRef SCORE_OB;
    ui::WidgetRef<ui::Label> Label_Score, Label_Score_End;
    NodeRef OB_FENSE;
    ui::WidgetRef<ui::Label> Label_Fast;
    ui::WidgetRef<ui::Sprite> Sprite_Fast_Btn;
    std::array<NodeRef, battle::kModes> UI_START_1;
    NodeRef CamAni_Shake;  // the camera (its Cam_Shake takes the triggers)
    std::vector<NodeRef> Effect_Bg, Effect_UI_Alpha_Ef, Effect_UI_Alpha_Ef_off;

    // ---- scene settings: the result screen ----
    std::array<NodeRef, 2> UI_RESULT_1, UI_RESULT_2, UI_RESULT_1_Over, UI_RESULT_2_Over, UI_RESULT_3_Over;
    ui::WidgetRef<ui::Label> Label_GetGold, Label_GetMat_0;
    NodeRef UI_GETWEAPON, UI_GET_ADV, UI_OB_REWARD_MATERIAL_0, UI_MATERIAL_ONOFF;
    ui::WidgetRef<Eq_Loot> UI_OB_ARRAY_GET_WEAPON, UI_OB_ARRAY_GET_ADV;
    std::vector<NodeRef> UI_OB_REWARD_MATERIAL;  // material cells; list position = inven_numb
    NodeRef UI_REWARD2X, UI_REWARD2X_END, UI_SPRITE_NEW, Btns_Restart_Next, Btns_Next, UI_Ticket_On;
    std::array<int, kResultMaterials> mat_ins_in{};
    // Local position of the reward grid's slot k: six a row, 105 apart.
    static eng::Vec2 Grid_Slot(int k);

    // ---- last values drawn ----
    float float_hp = 0.0f;
    float value_bar_wave = 0.0f;
    float time_float = 0.0f;

    GameScript_UI_Hunting();

    // ---- engine steps ----
    void awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;

    // ---- called by other parts of the battle ----
    void GameClear();
    void GameOver();
    void topause_ingame();
    void SetUI_Hp_Bar();
    void SetUI_Bar_Wave();
    void Shake_Cam(int index);

    // ---- buttons ----
    void topause();
    void toresume();
    void togiveup();
    void toexit();
    void tonext();
    void torestart();
    // A ticket of `mode` left: what "Retry" and "Next" need, read by their
    // handler and by their look.
    static bool relaunch_ready(int mode);
    void toreward2x();
    void tofast();
    void Btn_toauto();

    // ---- the result screen ----
    void SetUI_Result_UI(bool clear);
    void Check_Input_Material();
    void SetUI_Result_UI_2X();
    void SetUI_Result_New();
    void SetUI_Start_Restart_Next_Btns();
    // Whether "Next" may start the following stage: below the mode's last
    // stage, and open in the stage list (the best stage reached this one).
    bool Next_Stage_Open() const;

    // ---- set-up steps (public for tests) ----
    void SetUI_FastUI();
    void SetUI_Once();
    void SetUI_Performance();
    void SetUI_Auto();

private:
    eng::Routine Wait_Start();
    eng::Routine Wait_Clear();
    eng::Routine Wait_Over();
    void set_time_scale(float s);
    void draw_panels();
    void draw_hud();
    void back_key();
    void relaunch(int stage);
    void result_fixed_parts();
    void place_slot(const NodeRef& ref, int& k);

    eng::Registration<GameScript_UI_Hunting> registration_;
    eng::HookHandles handles_;
};
