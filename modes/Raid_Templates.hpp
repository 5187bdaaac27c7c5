#pragma once
// The battle scene's single opponents built from Battle_Content: a template
// per raid boss ("Raid_Boss_<n>") and adventure boss ("Adv_Boss_<n>") with
// their two shots and melee strike, and a template per event target
// ("Egg_<n>", "Orb_<n>"). The spawner's lists are filled with these names,
// so entry n of a list is number n of its table (entry 0 and gaps are "").

#include <string>
#include <vector>

namespace eng {
class World;
}
class Battle_Content;

namespace raid_templates {

std::string raid_boss(int n);
std::string adventure_boss(int n);
std::string egg(int n);
std::string orb(int n);

void register_all(eng::World& world, const Battle_Content& content);

std::vector<std::string> raid_list(const Battle_Content& content);       // OB_BOSS_RAID
std::vector<std::string> adventure_list(const Battle_Content& content);  // OB_BOSS_M4
std::vector<std::string> egg_list(const Battle_Content& content);        // OB_BOSS_EVENT_EGG
std::vector<std::string> orb_list(const Battle_Content& content);        // OB_BOSS_EVENT_ORBS
std::vector<std::string> first_list(const Battle_Content& content);      // OB_BOSS_EVNET, by event stage

}  // namespace raid_templates
