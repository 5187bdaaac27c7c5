#pragma once
// Values of a loaded save that no table or rule accepts, set right as the
// save loads (the JSON reader only checks types):
// - indices the tables do not hold: the lure, the base (map), the skin, the
//   hero's and the mercenaries' weapons, the inventory's weapons, the
//   equipped kind-18 item and adventurer rank go to the nearest id the table
//   holds (0 stays for "none" where the record allows it);
// - a negative level (player, abilities, skills, lures, robots, drones,
//   accessories, skins, weapon upgrades, kind-18 upgrades, collections,
//   proficiency, quest steps) goes to 0;
// - a skill or proficiency level above its cap goes to the cap.
// A table that holds no rows (it did not load) checks nothing.

#include <string>
#include <vector>

#include "data/GameData.hpp"

class DataTableManager;

// The caps the rule book plays with; the defaults are the shipped ones.
struct SaveCaps {
    int skill_level = 100;       // MAX_SKILL_LV
    int proficiency_level = 10;  // Get_Max_Lv_WpSd_Pro
};

namespace gamedata_repair {

// Repairs in place; one text per repaired value ("Skin_Equiped 99 -> 29"),
// empty when every value was valid.
std::vector<std::string> repair(GameData& gd, const DataTableManager& tables, const SaveCaps& caps = {});

// One log line for the repairs: the first few, then how many more.
std::string summary(const std::vector<std::string>& repairs);

}  // namespace gamedata_repair
