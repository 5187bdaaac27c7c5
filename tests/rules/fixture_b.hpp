#pragma once

// The rule book fixture with a new game's loadout in place: the rows every
// stat total reads exist and collection families are empty until a test
// sets their count. Also small row builders.

#include "tests/rules/fixture.hpp"

namespace fixture_b {

inline RefWeapons weapon(int star, int damage, float at_speed = 1.0f) {
    RefWeapons w;
    w.W_STAR = star;
    w.W_DAMAGE = damage;
    w.W_AT_SPEED = at_speed;
    return w;
}

inline RefSkin skin(int star) {
    RefSkin s;
    s.S_STAR = star;
    return s;
}

inline RefZombie zombie(int rare = 1) {
    RefZombie z;
    z.ZOMBIE_RARE = rare;
    return z;
}

class RulesB : public fixture::Rules {
protected:
    RulesB() : Rules(12345) {
        // Every skin slot the totals read must exist: the hero's skin 1 and
        // the mercenaries' skins 2 and 3 (a new game's slots).
        for (int s = 1; s <= 3; ++s) tables.refSkin.insert(s, skin(1));
        tables.refWeapons.insert(1, weapon(1, 100));
        tables.refBase.insert(1, RefBase{});
        // Collection rows are looked up for every row number up to the
        // family's count; a test that uses a family sets its count.
        db.MAX_MONCL_INDEX = 0;
        db.MAX_MATCL_INDEX = 0;
        db.MAX_WP_CL_INDEX = 0;
        db.MAX_SKIN_PIECE_CL_INDEX = 0;
        db.MAX_SKIN_COLLECT = 0;
        gd.Skin_Equiped = 1;
        gd.Friend_Equiped = {2, 3, 0};
        gd.Weapon_Equiped = {1, 1, 1};
        gd.Weapon_Friend_Equiped = {1, 1, 1};
        gd.Selected_Map_Number = 1;
    }
};

}  // namespace fixture_b
