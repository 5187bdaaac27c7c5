#pragma once
// Building blocks of the field templates (lobby and battle): a tinted
// sprite on a sorting order, a placed child, a short-lived effect.

#include <string>

#include "engine/sprite.hpp"

namespace eng {
class Node;
class World;
}  // namespace eng

namespace template_kit {

// Status effect looks by status number (the lobby zombie's colours).
inline constexpr eng::Rgba kStatusTint[8] = {{255, 255, 255, 255}, {255, 255, 120, 255}, {120, 120, 255, 255},
                                             {60, 220, 60, 255},   {255, 255, 255, 255}, {255, 90, 0, 255},
                                             {120, 240, 255, 255}, {255, 235, 4, 255}};

eng::Sprite* add_sprite(eng::Node* n, const std::string& name, eng::Vec2 size, int order,
                        eng::Rgba tint = {255, 255, 255, 255});

eng::Node* child(eng::World& w, eng::Node* parent, const std::string& name, eng::Vec2 local);

// A template `name`: one square picture that removes itself after `life` s.
void register_effect(eng::World& world, const char* name, const char* sprite, float size, float life, eng::Rgba tint,
                     int order);

}  // namespace template_kit
