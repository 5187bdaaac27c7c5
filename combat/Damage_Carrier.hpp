#pragma once
// The base of every carrier that is armed through IAttack (bullet, pellet
// set, explosion, second thrown bomb). It holds what the shooter hands over
// (the packet's figures, the divide damage, the carried status and its roll)
// and takes the four arming calls in one way; a carrier states in its
// arming() which parts it leaves out and keeps only what is its own: flight,
// contacts and what it does with the figures.

#include <string>

#include "combat/IAttack.hpp"
#include "combat/Target_Kind.hpp"
#include "engine/behaviour.hpp"
#include "engine/vec2.hpp"

class Damage_Carrier : public eng::Behaviour, public IAttack {
public:
    int Damage = 0;
    int Pass_Number = 0;  // pierce chance left in percent (the second thrown bomb: further targets)
    int Critical_Bool = 0;
    bool Bool_Divive_Dam = false;
    int Divive_Dam = 0;
    int SP_TYPE = 0;
    int Persent_Sp = 0;

    // ---- IAttack ----
    void SET_DAMAGE(const Damage_Packet& getdam_int_) final;
    void SET_DIDIVE_DAM(int dam_) final;
    void setdam(int setdam_, int bool_critical_) final;
    void SetSp(int sp_index_, int sp_persent) final;

    int status_roll() const { return randnumb_; }

protected:
    // Which parts of the arming calls a carrier takes; the defaults are the
    // ordinary bullet's.
    struct Arming {
        bool pass = true;             // SET_DAMAGE takes the pierce chance
        bool divide = true;           // SET_DIDIVE_DAM arms the divide damage
        bool setdam_critical = true;  // setdam takes the critical flag
        bool status_roll = true;      // SetSp draws a new status roll
    };
    virtual Arming arming() const { return {}; }

    // Told after an arming call has been taken (the pellet set hands it on).
    enum class Armed { Packet, Divide, Setdam };
    virtual void armed(Armed /*what*/) {}

    // A new status roll, 0..100; a status starts when it is below Persent_Sp.
    void roll_status();

    // Hits what it touched (kind neither None nor Des_Box) with its figures:
    // the hit effect fx at effect_pos with this carrier's rotation (while
    // effects are on), then the kind rules, numbers at number_pos, the status
    // roll and the damage.
    void strike(eng::Node& target, Target_Kind kind, const std::string& fx, eng::Vec2 effect_pos, eng::Vec2 number_pos);

    // Instantiates explosion template fx at `at` with its own rotation and arms
    // it with setdam(Damage, Critical_Bool); its carrier, or nullptr.
    IAttack* arm_explosion(const std::string& fx, eng::Vec2 at);

    int randnumb_ = 0;
};
