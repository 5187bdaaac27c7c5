#pragma once
// The damage bonus of each proficiency kind (1 weapons, 2 skins, 3 zombies),
// as the header shows it after every save: counted again only when the
// record's proficiency levels changed. The rest of what the sums read (the
// proficiency tables and the books' last indexes) is fixed while the game
// runs.

#include <array>
#include <cstdint>

struct GameData;
class DataBaseScript_Eq;

class Pro_Bonus_Recount {
public:
    static constexpr int kKinds = 3;

    // Brings every kind's bonus up to eq's own record: the kinds are counted
    // again when eq, its record or any proficiency level changed since. A
    // count that throws is logged, gives 0 and keeps nothing, so the next
    // update counts (and logs) it again.
    void update(const DataBaseScript_Eq& eq);
    // eq.Get_Data_Eq_Pro_Data_One(kind, 1) as of the last update; 0 for a
    // kind outside 1..kKinds, which has no proficiency.
    int damage(int kind) const;

private:
    using Levels = std::array<std::int32_t, 200>;
    const DataBaseScript_Eq* eq_ = nullptr;
    const GameData* record_ = nullptr;
    std::array<Levels, kKinds> levels_{};  // weapons, skins, zombies as last counted
    std::array<int, kKinds> damage_{};
    std::array<bool, kKinds> kept_{};
};
