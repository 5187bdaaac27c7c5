#pragma once
// The battlefield's object templates, registered by name from tables of
// settings: bullets, pellet sets, special bullets, casings, muzzle flashes,
// the skill bomb and its explosion, hit and status effects, coins, chests,
// material, gem, blueprint and weapon pickups, floating numbers, the target
// zombies (one per zombie number), and the hub's messages, toasts and popups.
// The scene builder hands the names to the controllers' template lists.

#include <string>
#include <vector>

#include "engine/vec2.hpp"

namespace eng {
class World;
}
class EffectManager;
class ItemManager;
class ObManager;

namespace combat_templates {

// World units of the battle camera (a half-height of 6.4: 100 screen units each).
inline constexpr float kWorldHalfHeight = 6.4f;

// Registers every template below in the world (again on each call: the
// factories replace the ones registered before).
void register_all(eng::World& world, int material_count, int zombie_count);

// Only the hub's messages and toasts: the start-up scenes show system
// messages too, before the battlefield's templates exist.
void register_messages(eng::World& world);

// Name lists for the controllers.
std::string zombie(int n);
std::string material(int n);
void fill_item_manager(ItemManager& items, int material_count);
void fill_effect_manager(EffectManager& fx);
// The hub's interface sounds (EffectManager::AudioSound_) and button clicks.
extern const std::vector<std::string> kInterfaceClips;
extern const std::vector<std::string> kClickClips;
void fill_ob_manager(ObManager& ob);

// Templates of the hero's effects and skills.
inline constexpr const char* kSkillBomb = "Bomb_Skill";
inline constexpr const char* kSkillText = "Txt_Skill";
inline constexpr const char* kPing = "FX_Ping";
inline constexpr const char* kSlashHead = "FX_Slash_Head";
inline constexpr const char* kSlashSp = "FX_Slash_Sp";

// The hub's modal popups (level-up, blueprint unlock, one item).
inline constexpr const char* kPopupLvUp = "Popup_LvUp";
inline constexpr const char* kPopupBlueprint = "Popup_Blueprint";
// The battle scene's copy: it leaves the input gate as it is.
inline constexpr const char* kPopupBlueprintHunting = "Popup_Blueprint_Hunting";
inline constexpr const char* kPopupDraw1x = "Popup_Draw_1x";
// The item rows and the stone summary: templates of the draw results above
// this layer; the hub knows them by name (unknown until those register them).
inline constexpr const char* kPopupDraw11x = "Popup_Draw_11x";
inline constexpr const char* kPopupDraw55x = "Popup_Draw_55x";
inline constexpr const char* kPopupDrawStone220x = "Popup_Draw_Stone_220x";
void register_hub_popups(eng::World& world);

// The supply drones (weapon, material) and the gem drone. A supply drone
// keeps to the open band of the field between the buff row and the
// zombie's bars, and between the side buttons: it hovers at the lobby's
// reward spots about kSupplyDroneHome (the item manager's `Drone_Home`, its
// middle), waiting and leaving out of sight above the screen. The gem drone
// crosses the whole width, so it flies where no side button reaches: it
// starts right of the screen at kGemDroneStart (its body) and flies left
// at the people's height, under the side buttons and over the panels at
// the bottom, below the supply drones, so the one passes the other rather
// than hiding it.
inline constexpr const char* kDroneWeapon = "Drone_Weapon";
inline constexpr const char* kDroneMaterial = "Drone_Material";
inline constexpr const char* kDroneGem = "Drone_Gem";
inline constexpr eng::Vec2 kSupplyDroneHome{-0.12f, 1.4f};
inline constexpr eng::Vec2 kGemDroneStart{4.5f, -1.03f};
void register_drones(eng::World& world);

}  // namespace combat_templates
