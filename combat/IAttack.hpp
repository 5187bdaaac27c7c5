#pragma once
// The damage contract between shooters and damage carriers. A shooter builds
// a damage packet and hands it to the carrier of a freshly spawned bullet,
// pellet set or explosion, in the frame it was spawned (before the carrier's
// start step).

#include <array>

// {damage, pierce chance in percent (a count of further targets for the
// second thrown bomb), critical flag 1 or 0}.
using Damage_Packet = std::array<int, 3>;

namespace damage_packet {
constexpr int kDamage = 0;
constexpr int kPass = 1;
constexpr int kCritical = 2;

// Damage as dealt: a hit never heals, so a negative figure deals 0.
constexpr int dealt(int v) { return v < 0 ? 0 : v; }
}  // namespace damage_packet

class IAttack {
public:
    virtual ~IAttack() = default;
    // Takes a damage packet.
    virtual void SET_DAMAGE(const Damage_Packet& getdam_int_) = 0;
    // A separate divide damage, dealt as its own hit besides the packet's.
    virtual void SET_DIDIVE_DAM(int dam_) = 0;
    // Damage and critical flag without a pierce chance (arms explosions).
    virtual void setdam(int setdam_, int bool_critical_) = 0;
    // Carries a status number with its chance in percent; 0 or less: none.
    virtual void SetSp(int sp_index_, int sp_persent) = 0;
};
