#pragma once
// Item and interface icons of generated art, by family: weapons by gun
// family, zombies by kind and tier, hero skins, materials, relics (kind 18),
// adventurer ranks (kind 19), drones, robots, bases, pickups (chests,
// blueprints, bullets, casings, bombs) and widget marks (lock, tick, switch,
// ticket). Each painter takes the item's number and its palette, so two items
// of a family differ in shape or colour.

#include <cstdint>
#include <string_view>

#include "engine/art_paint.hpp"

namespace eng::art {

struct Palette {
    Rgba main;
    Rgba dark;
    Rgba light;
    float hue;
};

// The gun family (0..11: pistol, revolver, SMG, shotgun, assault rifle,
// sniper rifle, machine gun, grenade launcher, laser rifle, plasma cannon,
// railgun, flamethrower) that weapon number n is drawn as.
int weapon_family(std::uint32_t n);

void paint_weapon(Painter& p, std::uint32_t n, const Palette& pal);
void paint_zombie(Painter& p, std::uint32_t n, const Palette& pal);
// Adventure boss n ("zb<n>"): a big omega zombie wearing a crown.
void paint_boss_zombie(Painter& p, std::uint32_t n, const Palette& pal);
void paint_skin(Painter& p, std::uint32_t n, const Palette& pal);
void paint_material(Painter& p, std::uint32_t n, const Palette& pal);
void paint_relic(Painter& p, std::uint32_t n, const Palette& pal);
void paint_rank(Painter& p, std::uint32_t n, const Palette& pal);
void paint_drone(Painter& p, std::uint32_t n, const Palette& pal);
// The lobby's flying drones, in parts that the templates tint: the hull
// ("drone_supply"; "drone_gem" with a gem window in place of the cargo
// hatch), a spinning rotor ("drone_rotor") and the box it carries, shut or
// open ("drone_box_close", "drone_box_open"). Light metal and wood, so the
// tint gives their colour; each image has its part's proportions.
enum class DronePart { None, Hull, GemHull, Rotor, BoxClose, BoxOpen };
DronePart drone_part(std::string_view name);
// The image size of a part; other drone pictures keep the given size.
void drone_part_size(DronePart part, int& width, int& height);
void paint_drone_part(Painter& p, DronePart part);
void paint_robot(Painter& p, std::uint32_t n, const Palette& pal);
void paint_base(Painter& p, std::uint32_t n, const Palette& pal);
void paint_chest(Painter& p, std::uint32_t n);
void paint_blueprint(Painter& p, std::uint32_t stars);
void paint_bullet(Painter& p, std::uint32_t look, bool special);
void paint_casing(Painter& p, std::uint32_t n);
void paint_bomb(Painter& p);
void paint_weapon_box(Painter& p);
void paint_lock(Painter& p);
void paint_tick(Painter& p, bool boxed);
void paint_switch(Painter& p, bool on);
void paint_ticket(Painter& p);
void paint_pointer(Painter& p);
// The menus' emblems on a coloured tile ("btn_menu_<n>": 0 hero, 1 weapons,
// 2 heroes, 3 base, 4 shop, 5 battle, 6 books, 7 quests, 8 options, 9 craft,
// 11 collection, 12 event, 13 mastery; others an arrow up).
void paint_menu_icon(Painter& p, std::uint32_t n, const Palette& pal);
// Skill n (1..4) lit or dimmed: double shots, certain criticals, unlimited
// ammunition, the bomb.
void paint_skill_icon(Painter& p, std::uint32_t n, bool on);
// The tickets: 0 hunting, 1 boss raid, 2 base defence, 3 event, 4 hero (skin draws).
void paint_ticket_icon(Painter& p, std::uint32_t kind);
void paint_stat_point(Painter& p);
// Frame 0..3 of the unlock flash, widening.
void paint_unlock_flash(Painter& p, std::uint32_t frame);
// The result's new-best mark ("mark_new"): "NEW" on a red tag.
void paint_new_mark(Painter& p);

}  // namespace eng::art
