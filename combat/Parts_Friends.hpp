#pragma once
// A mercenary: a second shooter beside the hero (two per scene, numbers 0
// and 1) in a skin and with a weapon of its own. It fires by its own clock
// while switched on ("Active_This"), counts a magazine down and reloads,
// rolls criticals, a second bullet and, with the second bullet, its weapon's
// special bullet; it has no skills, no divide damage and no drone. The screen
// that owns it dresses and arms it by named messages.

#include <cstdint>
#include <string>

#include "combat/Ally_Env.hpp"
#include "combat/IAttack.hpp"
#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "engine/routine.hpp"
#include "engine/vec2.hpp"

class Parts_Friends : public eng::Behaviour {
public:
    explicit Parts_Friends(Ally_Env env = {});

    Ally_Env& env() { return env_; }

    // ---- scene settings ----
    bool Active_Friends = false;
    int Friend_Numb = 0;  // which mercenary: 0 or 1
    NodeRef Player_HR;    // its looks (SetSkin_HR)
    NodeRef Ani_Player;   // animator: "attack", "death"
    NodeRef Pos_Slash, Pos_Bullet_Empty;

    // ---- the gun, read at set-up ----
    std::string EF_Slash, EF_Slash_Head, Bim_Ob, Bim_Empty_Ob;
    int GUN_NUMBER = 0;
    int GUN_LV = 0;
    int BULLET_INDEX = 0, GUNFIRE_INDEX = 0, GUNFIRE_HEAD_INDEX = 0, BULLET_EMPTY_INDEX = 0;
    int DAMAGE = 0;
    int CRI_PERSENT = 0;
    int CRI_DAMAGE = 0;
    int PASS_NUM = 0;
    int DOUBLESHOT_PERSENT = 0;
    int BULLET_MAX = 0;
    int BULLET_NOW = 0;
    float RELOAD_TIME = 3.0f;
    float ATTACK_SPEED = 0.25f;
    bool RELOADING = false;
    float RELOAD_TIME_Stream = 0.0f;
    float ATTACK_SPEED_Stream = 0.0f;
    int SP_INDEX = 0;
    int SP_PERSENT = 0;  // out of 10,000, rolled against 1..100
    int SP_RANDNUMB = 0;

    // ---- engine steps ----
    void awake() override;
    void start() override;
    void update() override;

    // ---- operations ----
    void SetPlayerSkinData();
    void SetPlayer_Gun();
    void Attack_Fire();
    void toreload();

    // ---- readable by tests ----
    int player_skin() const { return PLAYER_SKIN; }
    int last_damage() const { return Send_Damage; }
    int last_critical() const { return Critical_Bool; }
    float attack_speed_added() const { return ATTACK_SPEED_ADDED; }
    float reduce_reload_time() const { return REDUCE_RELOADTIME; }
    eng::Vec2 bullet_offset() const { return Bullet_Pos_x; }
    std::uint64_t shots_fired() const { return shots_fired_; }

private:
    bool valid_number() const;
    void Get_Gun_Data();
    void Set_Sp(int spnumb_);
    void attack_shot();
    void toslash();
    void Count_Attack();
    void animator_trigger(const char* trigger);
    eng::Vec2 slash_point() const;
    float slash_rotation() const;
    eng::Node* spawn(const std::string& name, eng::Vec2 pos);
    eng::Node* shoot(eng::Vec2 at, const Damage_Packet& packet, bool critical);
    eng::Routine WaitSlash();

    Ally_Env env_;
    int PLAYER_SKIN = 0;
    int ADDED_BULLET = 0;
    float REDUCE_RELOADTIME = 0.0f;
    float ATTACK_SPEED_ADDED = 1.0f;
    int Rand_numb_Cri = 0;
    int Rand_numb_Double = 0;
    int Send_Damage = 0;
    int Critical_Bool = 0;
    eng::Vec2 Bullet_Pos_x;
    std::uint64_t shots_fired_ = 0;
};
