#pragma once
// Item and interface icons of generated art, by family: weapons by gun
// family, zombies by kind and tier, hero skins, materials, relics (kind 18),
// adventurer ranks (kind 19), drones, robots, bases, pickups (chests,
// blueprints, bullets, casings, bombs) and widget marks (lock, tick, switch,
// ticket). Each painter takes the item's number and its palette, so two items
// of a family differ in shape or colour.

#include <cstdint>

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
void paint_skin(Painter& p, std::uint32_t n, const Palette& pal);
void paint_material(Painter& p, std::uint32_t n, const Palette& pal);
void paint_relic(Painter& p, std::uint32_t n, const Palette& pal);
void paint_rank(Painter& p, std::uint32_t n, const Palette& pal);
void paint_drone(Painter& p, std::uint32_t n, const Palette& pal);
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

}  // namespace eng::art
