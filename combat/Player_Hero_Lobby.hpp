#pragma once
// The hero: one in the lobby and one in the battle scene, reached through
// its static instance. It never moves. It fires the equipped weapon by the
// shot clock while auto fire is on, while the field is held and once per tap
// (at most 15 taps a second); counts its magazine down and reloads; each shot
// rolls a critical, a second bullet and the weapon's special bullet, hands the
// damage packet to the bullet, adds a point of weapon proficiency and charges
// the four skills (double shots, certain criticals, unlimited ammunition, a
// bomb), which the player casts, or the hero itself in the lobby while the
// auto-skill buff runs.
//
// Skill indices are 0..3 everywhere ("SKILL_CT_1" holds index 0). Indices
// from callers and data (skills, template looks, status numbers) are checked:
// a bad one does nothing.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/IAttack.hpp"
#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "engine/hook.hpp"
#include "engine/instance.hpp"
#include "engine/vec2.hpp"
#include "ui/widget_ref.hpp"

class DataBaseScript;
class DataBaseScript_Eq;
class DataTableManager;
struct GameData;
namespace plat {
class PrefStore;
}
namespace ui {
class Label;
class ProgressBar;
class Sprite;
}  // namespace ui

// What the hero reads. Empty members are taken in the creation step from the
// running game (save keeper, rule book, tables, preference store, timers).
struct Hero_Env {
    std::function<GameData*()> record;
    DataBaseScript* book = nullptr;
    DataBaseScript_Eq* eq = nullptr;
    const DataTableManager* tables = nullptr;
    plat::PrefStore* prefs = nullptr;
    // Timed buff 1 (automatic skills) running; empty: the timer manager's BuffBool[1].
    std::function<bool()> auto_skill_buff;
};

// The hero's looks, battle drone and screen placement belong to other
// pieces; each slot is a no-op when empty.
struct Hero_Hooks {
    std::function<void(int skin)> set_skin;        // SetSkin_HR::SetSkin
    std::function<void(int weapon)> set_gun_look;  // SetSkin_HR::SetGun
    std::function<void(int depth)> set_depth;      // SetSkin_HR::SetDepth_Setting
    std::function<void()> drone_set;               // Set_Drone_Ob_Start::SetDrone_Ob
    std::function<void()> drone_shot;              // Set_Drone_Ob_Start::Shot_Drone
    // World position to the interface's position (Cam_Manager::GetPOS_UI);
    // empty: through the main camera into ui space.
    std::function<eng::Vec2(eng::Vec2)> world_to_ui;
};

class Player_Hero_Lobby : public eng::Behaviour {
public:
    static eng::Instance<Player_Hero_Lobby> instance;
    static constexpr int kSkills = 4;

    explicit Player_Hero_Lobby(Hero_Env env = {}, Hero_Hooks hooks = {});

    Hero_Env& env() { return env_; }
    Hero_Hooks& hooks() { return hooks_; }

    // ---- the current gun ----
    int GUN_NUMBER = 0;
    int GUN_LV = 0;
    int PLAYER_SKIN = 0;
    int DAMAGE = 0;
    int CRI_PERSENT = 0;
    int CRI_DAMAGE = 0;
    int PASS_NUM = 0;
    int DOUBLESHOT_PERSENT = 0;
    int BULLET_MAX = 0;
    int BULLET_NOW = 0;
    float RELOAD_TIME = 3.0f;
    float ATTACK_SPEED = 0.0f;
    float Touching_Speed = 0.0f;
    int BULLET_INDEX = 0;
    int GUNFIRE_INDEX = 0;
    int GUNFIRE_HEAD_INDEX = 0;
    int BULLET_EMPTY_INDEX = 0;
    eng::Vec2 Bullet_Pos_x;
    int SP_INDEX = 0;
    int SP_PERSENT = 0;  // out of 10,000
    int DIVIVE_DAM = 0;
    // Templates picked from the ObManager lists at gun load.
    std::string Bim_Ob, EF_Slash, EF_Slash_Head, Bim_Empty_Ob;

    // ---- shot state ----
    bool RELOADING = false;
    int HP = 100;
    int HP_MAX = 100;

    // ---- skills ----
    std::array<float, kSkills> ULT_MAX{};
    std::array<float, kSkills> ULT_Stream{};
    std::array<bool, kSkills> POWERUP_MODE{};

    // ---- scene settings ----
    bool Mode_Hunting = false;  // the battle scene's hero: no automatic skills
    bool Active_Player = true;  // firing allowed
    NodeRef Player_Animator;    // node with the animator ("attack", "death")
    std::string EF_Slash_Head_Shot, EF_Slash_Sp_Shot, EF_Ping, EF_Ping_SP;
    std::string Skill_Text_Pop;  // floating text template for a cast skill's name
    NodeRef Pos_Skill_Ping, Pos_Slash, Pos_Bullet_Empty;
    std::vector<std::string> Bomb_Ob;  // entry 0: the skill bomb
    std::array<ui::WidgetRef<ui::ProgressBar>, kSkills> ULT_UI_Bar;
    std::array<ui::WidgetRef<ui::Label>, kSkills> Label_POWERUP_TIME;
    std::array<ui::WidgetRef<ui::Label>, kSkills> Label_POWERUP_VALUE;
    std::array<NodeRef, kSkills> OB_ULT_EF, ULT_BTN_ON, ULT_BTN_OFF, ULT_BUFF_ICON_ON, ULT_BUFF_ICON_OFF;
    std::array<ui::WidgetRef<ui::Label>, kSkills> ULT_BUFF_LABEL_LASTTIME;
    std::array<ui::WidgetRef<ui::Sprite>, kSkills> ULT_BUFF_ICON_SPRITE_FLAME;
    ui::WidgetRef<ui::ProgressBar> BAR_RELOAD;
    NodeRef UI_RELOAD;
    ui::WidgetRef<ui::Label> Label_Bullet;
    NodeRef HP_Bar;

    // ---- engine steps ----
    void awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;

    // ---- operations ----
    void SetPlayerSkinData();
    void SetPlayerData();
    void SetPlayer_Gun();
    void Set_Sp(int spnumb_);
    void Ult_Setting();
    void SetUI_Ult_btn();
    void SetBar();
    void SetPos_Reload_UI();
    // World units from the hero's position to just over its head (the head
    // reaches 0.93): the reload bar sits there, off the face.
    static constexpr float kReloadBarAbove = 1.0f;
    // ...and a little towards the gun, so it stays clear of the mercenary
    // standing higher behind the hero's back.
    static constexpr float kReloadBarAhead = 0.25f;

    // ---- scene bindings ----
    void toclick_attack();
    void toclick_attack_on();
    void toclick_attack_off();
    void toskill_ult(int ultnumb_);
    void toreload();
    void toreload_reducetime();
    void Stream_auto_mouse_lock();

    // ---- readable by tests and tools ----
    float reload_clock() const { return RELOAD_TIME_Stream; }
    float shot_clock() const { return ATTACK_SPEED_Stream; }
    float hold_clock() const { return ATTACK_SPEED_Stream_Touching; }
    int taps_in_window() const { return AutoMouse_Stream; }
    float skill_time_left(int i) const;
    bool skill_ready_shown(int i) const;
    bool touching() const { return Touching; }
    bool touch_attack_bought() const { return TouchAttack_Buyed; }
    float attack_speed_added() const { return ATTACK_SPEED_ADDED; }
    int last_damage() const { return Send_Damage; }
    int last_critical() const { return Critical_Bool; }
    std::uint64_t shots_fired() const { return shots_fired_; }

    // One charge step: full skills light their buttons (the options' skill
    // charge calls it after filling every charge).
    void Stream_ULT();

    static constexpr float Time_Stream_Max = 1.0f;
    static constexpr int AutoMouse_Max = 15;

private:
    void fill_env_from_game();
    void link_wallet_controller();
    GameData* record() const;
    int pref_int(std::string_view key) const;
    void Ult_Setting_Start();
    void Get_Gun_Data();

    void Stream_ULT_Update(float dt);
    void AutoAttack(float dt);
    bool Use_Bullet(bool advance_reload);
    void toattack_auto();
    void toattack_touching();
    void toattack();
    void attack_shot();
    void toslash();
    void Shot_Sp();
    void tobomb();
    void Count_Attack();
    void animator_trigger(const char* trigger);
    eng::Vec2 point(const NodeRef& ref) const;
    eng::Node* spawn(const std::string& name, eng::Vec2 pos, bool with_rotation = true);
    void slash_flashes(eng::Vec2 at, bool critical);
    eng::Node* shoot_bullet(eng::Vec2 offset);
    void refresh_hud_texts();

    eng::Routine WaitSlash();
    eng::Routine WaitSkill();
    eng::Routine Wait_Active_Reload();

    Hero_Env env_;
    Hero_Hooks hooks_;
    eng::HookHandles wallet_handles_;  // the wallet controller's slots this hero fills

    int ADDED_BULLET = 0;
    float REDUCE_RELOADTIME = 0.0f;
    float ATTACK_SPEED_ADDED = 1.0f;
    bool TouchAttack_Buyed = false;
    float RELOAD_TIME_Stream = 0.0f;
    float ATTACK_SPEED_Stream = 0.0f;
    float ATTACK_SPEED_Stream_Touching = 0.0f;
    bool Touching = false;
    float Time_Stream = 0.0f;
    int AutoMouse_Stream = 0;
    int Rand_numb_Cri = 0;
    int Rand_numb_Double = 0;
    int Send_Damage = 0;
    int Critical_Bool = 0;
    int SP_RANDNUMB = 0;
    float HP_X_SIZE = 1.0f;

    std::array<float, kSkills> POWERUP_TIME{};
    std::array<float, kSkills> POWERUP_TIME_Stream{};
    std::array<bool, kSkills> Ult_On{};
    std::array<float, kSkills> ULT_X_SIZE{};

    // What the HUD labels show now, so their text is rebuilt only on change.
    struct Shown {
        std::array<int, kSkills> seconds{-2, -2, -2, -2};
        std::array<float, kSkills> charge{-1, -1, -1, -1}, max{-1, -1, -1, -1};
        int bullets = -1, bullets_max = -1;
        int unlimited = -1;
    } shown_;
    std::uint64_t shots_fired_ = 0;
    bool gun_loaded_ = false;
    eng::Registration<Player_Hero_Lobby> registration_;
};
