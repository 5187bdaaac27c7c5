#pragma once
// A robot tower (four per scene, numbers 0..3): fires a fixed bullet whose
// damage is a share of the hero's total damage, every at_speed seconds
// (faster by its fire-rate bonus), from 1 s after it is switched on. No
// magazine, no criticals, no special bullets. Its numbers are read at
// set-up ("SetTurret") and stay until the next one.

#include <string>
#include <vector>

#include "combat/Ally_Env.hpp"
#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"

class Parts_Tower : public eng::Behaviour {
public:
    explicit Parts_Tower(Ally_Env env = {});

    Ally_Env& env() { return env_; }

    // ---- scene settings ----
    int Robot_Numb = 0;
    NodeRef Ani_Robot;                    // animator: bool "active_on", trigger "attack"
    std::string Ob_Gunfire;               // flash template
    NodeRef Pos_Bim;                      // muzzle point
    std::vector<std::string> Ob_Bim_All;  // bullet templates by level band (a new one every 5 levels)

    // ---- state ----
    bool Active_Robot = false;
    int Damage = 0;
    float at_speed = 0.0f;
    int Pass = 0;

    void awake() override;
    void update() override;

    void SetTurret();
    void Active_This(bool active_);
    void Shot_Normal();

    // ---- readable by tests ----
    const std::string& bullet() const { return Ob_Bim; }
    int level() const { return Lv_This; }
    float damage_share() const { return Damage_Persent; }
    float fire_rate() const { return Default_AS; }
    bool warmed_up() const { return active_shoot; }

    static constexpr float time_active = 1.0f;  // warm-up after switching on

private:
    void animator_bool(bool on);
    void animator_trigger(const char* trigger);

    Ally_Env env_;
    std::string Ob_Bim;
    float at_speed_Stream = 0.0f;
    bool active_shoot = false;
    float time_active_stream = 0.0f;
    int Lv_This = 0;
    int Default_Damage = 1;
    float Damage_Persent = 1.0f;
    float Default_AS = 1.0f;
};
