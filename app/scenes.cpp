/*
 * Wires the game's subsystems into one world. Registering the scenes also hands the lobby its list
 * of parts and the battle scene its own; creating the long-lived managers is a separate call, made
 * before the first scene is loaded. Nothing is kept here between calls. The manager step can stop
 * early on a quit request, which leaves the later managers absent.
 */
#include "app/scenes.hpp"

#include "app/demo_scene.hpp"
#include "data/DataBoot.hpp"
#include "engine/world.hpp"
#include "lobby/CombatHooks.hpp"
#include "lobby/ConsentScene.hpp"
#include "lobby/Game_Option_Frame.hpp"
#include "lobby/Legacy_Scenes.hpp"
#include "lobby/Lobby_Frame.hpp"
#include "lobby/Lobby_Widgets_Frame.hpp"
#include "lobby/NoticeScenes.hpp"
#include "lobby/Redon_Frame.hpp"
#include "lobby/Services_Frame.hpp"
#include "lobby/StartupScenes.hpp"
#include "lobby/UIEF_Frame.hpp"
#include "lobby/Upgrade_Frame.hpp"
#include "modes/Battle_Actors_Part.hpp"
#include "modes/Battle_Scene.hpp"
#include "modes/Dungeon_Frame.hpp"
#include "modes/Dungeon_Launchers.hpp"
#include "modes/Event_Frame.hpp"
#include "modes/Event_Main.hpp"
#include "progression/Book_Frame.hpp"
#include "progression/Collection_Frame.hpp"
#include "progression/Draw_Templates.hpp"
#include "progression/Equipment_Frame.hpp"
#include "progression/Material_Frame.hpp"
#include "progression/Quest_Frame.hpp"
#include "progression/Skin_Frame.hpp"
#include "progression/Weapon_Craft_Frame.hpp"
#include "progression/Weapon_Screen_Layout.hpp"
#include "rules/RuleBoot.hpp"
#include "shop/Coupon_Frame.hpp"
#include "shop/Craft_Rows_Frame.hpp"
#include "shop/Shop_Draws_Frame.hpp"
#include "shop/Shop_Frame.hpp"

namespace app {

std::vector<lobby_frame::Frame_Part> lobby_parts() {
    // The first entry is the result of a call made here, while the others are the functions
    // themselves, left for the lobby frame to call. Two entries are named build_craft_part, one
    // from progression and one from shop; they are different parts, not a duplicate.
    return {lobby::lobby_widgets_part(),
            lobby::build_red_dots_part,
            lobby::build_interface_effects_part,
            lobby::build_services_part,
            lobby::build_options_part,
            dungeon_frame::build_dungeon_part,
            event_frame::build_event_part,
            modes::build_launchers_part,
            progression::build_material_part,
            progression::build_skin_part,
            progression::build_equipment_part,
            progression::build_collection_part,
            upgrade_frame::build_upgrade_part,
            progression::build_weapon_part,
            progression::build_book_part,
            progression::build_craft_part,
            shop::build_shop_part,
            shop::build_coupon_part,
            shop::build_draws_part,
            shop::build_craft_part,
            progression::build_guide_quest_part,
            progression::build_quest_part,
            progression::build_status_part};
}

void register_scenes(eng::World& world) {
    register_demo_scene(world);
    lobby::register_startup_scenes(world);
    lobby::register_consent_scene(world);
    lobby::register_notice_scenes(world);
    lobby::register_legacy_scenes(world);
    draw_templates::register_draw_templates(world);
    // The lobby: the battlefield with the menu frame over it (replaces the
    // placeholder). Each later subsystem adds its part of the lobby here.
    lobby_frame::register_lobby_scene(world, lobby_parts());
    // The battle scene, with what the enemies and the wall bring.
    modes::register_battle_scene(world, {modes::battle_actors_part()});
}

// The order matters: a manager moved up could look for one that does not exist yet. The function
// returns nothing, so a stop after the data managers shows only in the world's quit request.
void create_long_lived_managers(eng::World& world) {
    data_boot::create_data_managers(world);
    if (world.quit_requested()) return;  // broken content: nothing more is built or written
    rules_boot::create_rule_book(world);
    lobby::create_startup_managers(world);  // after the managers whose ready flags it takes
    lobby::connect_combat_hooks(world);
    lobby::create_combat_managers(world);
    modes_boot::create_modes_managers(world);  // after the rule book and the save keeper they read
}

// The benches load this scene by the same literal name, because a new profile's game is made
// there, so a rename has to reach them too.
std::string default_start_scene() { return "0_Logo"; }

}  // namespace app
