#pragma once
// The hero's damage as the hero, its battle drone and the robot towers take
// it: every bonus included; when a bonus source fails (a broken table row,
// logged by the safe call), the weapon's own damage, so a battle over a
// damaged table is still fought and won rather than played at 0 damage.

#include "rules/DataBaseScript.hpp"
#include "rules/RuleSafe.hpp"

namespace combat_rules {

inline int hero_damage(const DataBaseScript& book, const char* what) {
    const int own = rule_safe::call([&] { return book.Get_Total_Damage_Player_with_Weapon(); }, 0, what);
    return rule_safe::call([&] { return book.Get_Total_Damage(); }, own, what);
}

}  // namespace combat_rules
