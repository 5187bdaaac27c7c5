#pragma once
// What a carrier touched, by the tag of the touched collider's object.

#include <string_view>

enum class Target_Kind : int {
    None = -1,
    Enemy = 0,       // "ENEMY": an enemy body
    Shield = 1,      // "ENEMY_SHIELD": full damage, no status
    Shield_Cri = 2,  // "ENEMY_SHIELD_CRI": only critical hits damage
    Shield_1 = 3,    // "ENEMY_SHIELD_1": every hit deals exactly 1
    Div = 4,         // "ENEMY_DIV": only the divide damage hurts
    Des_Box = 5,     // "DES_BOX": a breakable box, only a hit effect
};

inline constexpr std::string_view kTargetTags[6] = {
    "ENEMY", "ENEMY_SHIELD", "ENEMY_SHIELD_CRI", "ENEMY_SHIELD_1", "ENEMY_DIV", "DES_BOX",
};

// Tested in the order of the table; any other tag is None.
constexpr Target_Kind target_kind(std::string_view tag) {
    for (int i = 0; i < 6; ++i) {
        if (tag == kTargetTags[i]) return static_cast<Target_Kind>(i);
    }
    return Target_Kind::None;
}
