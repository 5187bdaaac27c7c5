// The power figure follows strength: of any two weapons the first hour
// hands out (stars 1 and 2: the starter, the level rewards, the raid's and
// the bosses' finds), the one with more damage a second shows more power,
// at the same upgrade, on a new player's record. The figure counts a shot's
// damage, so a stronger weapon that fires quicker, smaller shots would show
// less (the level-13 reward once took it from 3,036 to 576).

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/rule_book.hpp"

namespace {

TEST(PowerFigure, OfTwoFirstHourWeaponsTheOneWithMoreDamageASecondShowsMore) {
    rule_book::RuleBook rb;
    const DataTableManager& t = rule_book::shipped_tables();
    rb.gd.Skin_Equiped = 1;
    std::vector<int> weapons;
    for (int w : t.refWeapons.ids())
        if (w > 0 && t.refWeapons.at(w).W_STAR <= 2) weapons.push_back(w);
    ASSERT_GE(weapons.size(), 10u);
    for (int plus : {0, 5, 10}) {
        auto dps = [&](int w) { return rb.db.GetDamage_Weapons(w, plus) / double(t.refWeapons.at(w).W_AT_SPEED); };
        auto power = [&](int w) {
            rb.gd.Weapon_Equiped[0] = w;
            rb.gd.Weapon_Equiped_Plus[0] = plus;
            return rb.db.Get_Total_Power();
        };
        for (int a : weapons) {
            for (int b : weapons) {
                if (dps(a) > dps(b)) {
                    EXPECT_GT(power(a), power(b)) << "weapon " << a << " (" << dps(a) << " a second) against " << b
                                                  << " (" << dps(b) << ") at plus " << plus;
                }
            }
        }
    }
}

}  // namespace
