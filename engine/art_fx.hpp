#pragma once
// Pictures of the battlefield's effects ("fx_" names): hit sparks, critical
// bursts, explosions, muzzle flashes by gun family, smoke, gold dust, item
// light, pings and slashes, the status marks (stun stars, slow, bleeding,
// knock-back, fire, ice, electricity) and the level-up and upgrade bursts.
// Shapes are open (rays, rings, sparks) so a target stays visible through
// them; the effect templates animate their size and fade.

#include <string_view>

#include "engine/art_paint.hpp"

namespace eng::art {

// The image size an effect is painted at (most are 64 x 64).
void effect_size(std::string_view name, int& width, int& height);
// Paints the effect of that name; false when the name is no known effect
// (the caller then paints a generic spark).
bool paint_effect(Painter& p, std::string_view name);

}  // namespace eng::art
