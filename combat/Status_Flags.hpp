#pragma once
// The seven status flags every enemy carries, by status number: 1 stun,
// 2 slow, 3 bloody, 4 knock-back, 5 fire, 6 ice, 7 electric. The lobby's
// target zombie and the battle enemies keep them alike.

#include "combat/IEnemy.hpp"

struct Status_Flags {
    bool S_Stun = false, S_Slow = false, S_Bloody = false, S_Knockback = false, S_Fire = false, S_Ice = false,
         S_Elect = false;

    // Whether status n is on; false for a number outside 1..7.
    bool status_on(int n) const {
        const bool* f = find(n);
        return f != nullptr && *f;
    }

protected:
    // The flag of status n; null outside 1..7.
    bool* flag(int n) { return const_cast<bool*>(find(n)); }

private:
    const bool* find(int n) const {
        switch (n) {
            case SP_STUN: return &S_Stun;
            case SP_SLOW: return &S_Slow;
            case SP_BLOODY: return &S_Bloody;
            case SP_KNOCKBACK: return &S_Knockback;
            case SP_FIRE: return &S_Fire;
            case SP_ICE: return &S_Ice;
            case SP_ELECT: return &S_Elect;
            default: return nullptr;
        }
    }
};
