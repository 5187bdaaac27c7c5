#pragma once
// The hero's interface in the battlefield: the four skill buttons (ready and
// charging looks, charge bar, charge and time labels, active glow, buff icons
// with their last-time labels), the magazine label, the reload bar and the
// touch field that fires by tap and by hold. Laid out with the toolkit and
// wired into the hero's interface fields.

#include <optional>

#include "engine/vec2.hpp"
#include "ui/widget.hpp"

namespace eng {
class Node;
class World;
}  // namespace eng
class Player_Hero_Lobby;

// The battlefield area that takes the player's taps and holds: a press is a
// tap and starts the hold, a release ends it.
class Hero_Touch_Field : public ui::Widget {
public:
    explicit Hero_Touch_Field(Player_Hero_Lobby* hero) : ui::Widget(true), hero_(hero) {}
    void on_press(bool down) override;
    void set_hero(Player_Hero_Lobby* hero) { hero_ = hero; }

private:
    Player_Hero_Lobby* hero_;
};

struct Hero_HUD_Layout {
    // First skill button (ui space): high enough that its bar and charge label
    // stay above the screen's bottom edge (-640).
    eng::Vec2 skills_origin{-270.0f, -530.0f};
    float skill_step = 130.0f;
    // The skill buttons' size (their glow, bar and time label follow it) and
    // the charge label's font.
    float skill_size = 110.0f;
    int skill_label_font = 18;
    eng::Vec2 bullet_label{250.0f, -470.0f};
    eng::Vec2 field_centre{0.0f, 80.0f};
    eng::Vec2 field_size{720.0f, 900.0f};
    int depth = 10;
    // The field's own panel depth, under every other widget of the screen so
    // that their taps reach them (unset: the HUD's, under the HUD's buttons).
    std::optional<int> field_depth;
};

// Builds the HUD under parent and fills the hero's interface fields. The
// hero's node receives the buttons' messages.
eng::Node* build_hero_hud(eng::World& world, eng::Node* parent, Player_Hero_Lobby& hero,
                          const Hero_HUD_Layout& layout = {});
