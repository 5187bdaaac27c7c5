#pragma once
// Values of a loaded save that no table or rule accepts, set right as the
// save loads (the JSON reader only checks types), every field of the record:
// - indices the tables do not hold: the lure, the base (map), the skin, the
//   two mercenaries' skins, the hero's and the mercenaries' weapons, the
//   inventory's weapons, the equipped kind-18 item, adventurer rank and the
//   active drone go to the nearest id the table holds (0 stays for "none"
//   where the record allows it; a mercenary always wears a skin, hired or
//   not, as the hero does);
// - positions in the record's own arrays (the guide quest shown, the random
//   pool's next value, the sword soul worn, the check-in's next day) and the
//   calendar fields into their range;
// - a negative level (player, abilities, skills, lures, robots, drones,
//   accessories, skins, weapon upgrades, kind-18 upgrades and draws,
//   collections, proficiency, quest steps, the carried ones) goes to 0, and
//   the player's level above kHighestPlayerLevel to it;
// - a level above the highest its rule allows (each ability, skill, lure,
//   robot, drone, accessory, skin, weapon and kind-18 upgrade, the kind-18
//   draw, each collection, proficiency, each achievement quest's step) goes
//   to that highest; the levels the game only carries take the highest of
//   their nearest rule: a kind-18 item's other level its upgrade's, a sword
//   soul's plus level a weapon's, a base's and a mercenary's level the
//   player's;
// - a negative currency, ticket count, count held, counter, special option
//   or time stamp goes to 0 (an int's own top is the upper bound: a ticket
//   count may pass its regeneration cap);
// - a double that counts up (gold, kills, souls, power, seconds played) that
//   is negative or no number goes to 0, a float (the random pool,
//   experience) that is no number to 0;
// - a timer that is no number goes to 0, and every timer into its range, so
//   that its whole seconds fit an int: one that counts up (since the last
//   cloud load, since the last check-in) from 0, a ticket's countdown up to
//   its mode's longest wait, the buffs' and the carried ones within
//   kTimerTop either way (a countdown runs below 0 as it ends, and the game
//   takes that as 0).
// Names, flags and the book, unlock and claim bits hold any value.
// A table that holds no rows (it did not load) checks nothing.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/GameData.hpp"

class DataTableManager;

// The caps the rule book plays with; the defaults are the shipped ones.
struct SaveCaps {
    int skill_level = 100;       // MAX_SKILL_LV
    int proficiency_level = 10;  // Get_Max_Lv_WpSd_Pro
    // The highest item numbers the screens and rules take (the rule book's
    // limit fields); a table may hold rows past them that the game never uses.
    int skin_index = 23;      // MAX_SKIN_INDEX
    int zombie_index = 44;    // MAX_INDEX_ZOMBIE
    int tb_index = 30;        // MAX_TB_INDEX
    int adv_rank_index = 11;  // MAX_ADV_RANK_INDEX
    int drone_index = 13;     // MAX_DRONE
    // The highest level of each upgrade.
    int lure_level = 10;                                  // Get_Zombie_Max_Lv
    int robot_level = 100;                                // Max_Lv_Robot
    int weapon_level = 10;                                // Get_Max_Lv_Weapon
    int tb_draw_level = 20;                               // Max_Draw_Lv_Tb
    std::array<int, 4> collection_level{10, 20, 10, 10};  // monster, material, weapon-break, skin-piece
    // Highest levels by entry of the level array (ability number, accessory
    // number, skin, drone, kind-18 item), from the rules and their tables; an
    // entry past a list is bounded only below, so a list the book did not
    // hand caps nothing.
    std::vector<int32_t> ability_level;    // MAXLV_SURVIVOR_ABILITY
    std::vector<int32_t> accessory_level;  // Get_Max_Lv_Accessories
    std::vector<int32_t> skin_level;       // Get_Max_Lv_Skin of a skin the table holds
    std::vector<int32_t> drone_level;      // Get_MaxLV_Drone of a drone the table holds
    std::vector<int32_t> tb_level;         // Get_Max_Lv_TB of the item's rarity
    std::vector<int32_t> quest_level;      // Quest_MaxLv: each achievement quest's step count
    // The longest wait for a ticket (seconds, with no refill ability) of the
    // ticketed modes: hunting, boss raid, base defence, event.
    std::array<int, 4> ticket_seconds{300, 900, 300, 900};  // OCCUPATION_TIME, RAID_TIME, DEFENSE_TIME, EVENT_TIME
};

namespace gamedata_repair {

// The highest player level a save may hold: the last whose experience need,
// 10 x level^2 + 2, still fits an int (10 x 14,654^2 + 2 = 2,147,397,162),
// so the wallet's level-up test never meets a saturated need.
inline constexpr int32_t kHighestPlayerLevel = 14654;

// The most seconds a timer holds either way: the largest float below 2^31,
// so that a timer's whole seconds always fit an int.
inline constexpr float kTimerTop = 2147483520.0f;

// Repairs in place; one text per repaired field, naming each of its values
// ("Skin_Have[3] -5 -> 0, Skin_Have[7] -1 -> 0", the first few and how many
// more), empty when every value was valid.
std::vector<std::string> repair(GameData& gd, const DataTableManager& tables, const SaveCaps& caps = {});

// One log line for the repairs: the first few, then how many more.
std::string summary(const std::vector<std::string>& repairs);

}  // namespace gamedata_repair
