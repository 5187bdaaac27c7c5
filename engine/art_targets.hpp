#pragma once
// The event's targets in generated art: eggs ("egg_<n>_<crack>") and orbs
// ("orb_<n>_<crack>"), crack 0 whole, 1 cracked, 2 about to break. Item n picks
// the pattern and the palette, so two items of a family never look alike,
// while the three crack stages of one item share them.

#include <cstdint>

#include "engine/art_items.hpp"

namespace eng::art {

void paint_egg(Painter& p, std::uint32_t n, std::uint32_t crack, const Palette& pal);
void paint_orb(Painter& p, std::uint32_t n, std::uint32_t crack, const Palette& pal);

}  // namespace eng::art
