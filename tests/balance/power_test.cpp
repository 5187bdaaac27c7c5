// The power figure follows strength: of any two of the 61 weapons, the one
// with more damage a second shows more power, at the same upgrade, on a new
// player's record. The figure counts a shot's damage, so a stronger weapon
// that fires quicker, smaller shots would show less (the level-13 reward
// once took it from 3,036 to 576; gun 21, the level-25 reward, once cut it
// by 84 to 89 % against gun 20 while dealing about as much a second; gun 44
// at 70,888 a second once showed 58,440 where gun 38 at 29,955 showed
// 401,130).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/rule_book.hpp"

namespace {

// Every pair of the list, at plus 0, 5 and 10, where the weapon with more
// damage a second shows no more power: the count and the first few.
void expect_power_follows_damage_a_second(const std::vector<int>& weapons) {
    rule_book::RuleBook rb;
    const DataTableManager& t = rule_book::shipped_tables();
    rb.gd.Skin_Equiped = 1;
    int wrong = 0;
    std::string first;
    for (int plus : {0, 5, 10}) {
        auto dps = [&](int w) { return rb.db.GetDamage_Weapons(w, plus) / double(t.refWeapons.at(w).W_AT_SPEED); };
        auto power = [&](int w) {
            rb.gd.Weapon_Equiped[0] = w;
            rb.gd.Weapon_Equiped_Plus[0] = plus;
            return rb.db.Get_Total_Power();
        };
        for (int a : weapons) {
            for (int b : weapons) {
                if (dps(a) <= dps(b) || power(a) > power(b)) continue;
                if (++wrong <= 5) {
                    first += "\n  weapon " + std::to_string(a) + " (" + std::to_string(dps(a)) + " a second, power " +
                             std::to_string(power(a)) + ") against " + std::to_string(b) + " (" +
                             std::to_string(dps(b)) + ", power " + std::to_string(power(b)) + ") at plus " +
                             std::to_string(plus);
                }
            }
        }
    }
    EXPECT_EQ(wrong, 0) << "pairs where the stronger weapon shows no more power, first:" << first;
}

TEST(PowerFigure, OfAnyTwoWeaponsTheOneWithMoreDamageASecondShowsMore) {
    const DataTableManager& t = rule_book::shipped_tables();
    std::vector<int> weapons;
    for (int w : t.refWeapons.ids())
        if (w > 0) weapons.push_back(w);
    ASSERT_EQ(weapons.size(), 61u);
    expect_power_follows_damage_a_second(weapons);
}

}  // namespace
