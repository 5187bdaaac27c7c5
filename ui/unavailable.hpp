#pragma once
// The one look of what cannot be pressed now (locked, unaffordable, at its
// maximum, learned, claimed, selected): the dark hatched kUnavailablePlate,
// untinted, with a light caption on it; no pressable button is drawn so.
// A button that cannot be pressed now takes no taps either, so what the
// player sees is what a tap does.

#include <string>

#include "engine/vec2.hpp"
#include "ui/color.hpp"
#include "ui/sprite.hpp"
#include "ui/widget.hpp"

namespace eng {
class Node;
}

namespace ui {

class Builder;

// A caption's colour on the unavailable plate (about 12 to 1 on it).
inline constexpr Color kUnavailableCaption{0.92f, 0.92f, 0.94f, 1.0f};

// Takes the taps on a button that cannot be pressed now and does nothing
// with them, so that they do not fall through to what lies under it (the
// battle field under the lobby's buttons).
class Tap_Catcher : public Widget {
public:
    Tap_Catcher() : Widget(true) {}
    std::string tree_info() const override { return "Tap_Catcher"; }
};

// Whether the button on `button` can be pressed now: every tap target on
// the node acts on taps or not (a Tap_Catcher holds them meanwhile), and
// its plate (`plate`, else the node's own Sprite) is drawn whole or in the
// unavailable look at `dim_alpha` (the game's own dimming, kept as its
// record of the state).
void set_pressable(eng::Node& button, bool on, float dim_alpha = 1.0f, Sprite* plate = nullptr);

// A plate in a button's place that is never pressed (a maximum, lock,
// learned or claimed mark), drawn in the unavailable look.
Sprite& unavailable_plate(Builder& b, const std::string& name, eng::Vec2 at, eng::Vec2 size);

}  // namespace ui
