#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/behaviour.hpp"

// The star row of an item cell: a scale of up to ten stars drawn with five
// sprites in two colours. Reached by the message "SetStar" (int).
class Set_Star_Grade : public eng::Behaviour {
public:
    // Sprite names the five stars show, left to right.
    std::array<std::string, 5> Sprite_Star;
    // Called for each star after SetStar (slot 0..4, sprite name); the cell
    // that owns the five sprite widgets fills it.
    std::function<void(int slot, const std::string& sprite)> on_star;

    Set_Star_Grade();

    void SetStar(int n);

    // The five names for n stars.
    static std::array<std::string, 5> star_sprites(int n);
};
