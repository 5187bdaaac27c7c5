/*
 * Keeps one damage figure per proficiency kind and recounts it only when its source changed.
 * update compares the source object, its record and a copy of the levels with those of the last
 * count, drops the results on a difference and fills in what is not kept. damage only reads the
 * stored figures, so update has to run first.
 */
#include "combat/Pro_Bonus_Recount.hpp"

#include <exception>
#include <string>

#include "data/GameData.hpp"
#include "engine/log.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Eq.hpp"
#include "rules/RuleSafe.hpp"

namespace {

constexpr int kDamageStat = 1;  // the stat kind the header shows

}  // namespace

void Pro_Bonus_Recount::update(const DataBaseScript_Eq& eq) {
    const GameData* record = rule_safe::call([&]() -> const GameData* { return &eq.book().env().gd(); },
                                             static_cast<const GameData*>(nullptr), "proficiency damage");
    if (record == nullptr) {
        // Clearing eq_ makes the next update that reaches a record count everything afresh.
        eq_ = nullptr;
        kept_ = {};
        damage_ = {};
        return;
    }
    const std::array<const Levels*, kKinds> now = {&record->Pro_Level_Wp, &record->Pro_Level_Skin,
                                                   &record->Pro_Level_Zombie};
    bool same = eq_ == &eq && record_ == record;
    for (std::size_t k = 0; k < now.size(); ++k) same = same && levels_[k] == *now[k];
    if (!same) {
        for (std::size_t k = 0; k < now.size(); ++k) levels_[k] = *now[k];
        eq_ = &eq;
        record_ = record;
        // The new levels are already stored, so a kind whose count fails is retried through its
        // kept_ flag, not through another difference.
        kept_ = {};
    }
    for (std::size_t k = 0; k < kept_.size(); ++k) {
        if (kept_[k]) continue;
        kept_[k] =
            rule_safe::run([&] { damage_[k] = eq.Get_Data_Eq_Pro_Data_One(static_cast<int>(k) + 1, kDamageStat); },
                           "proficiency damage");
        if (!kept_[k]) damage_[k] = 0;
    }
}

int Pro_Bonus_Recount::damage(int kind) const {
    return kind >= 1 && kind <= kKinds ? damage_[static_cast<std::size_t>(kind - 1)] : 0;
}
