#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/art_atlas.hpp"
#include "engine/render_context.hpp"
#include "engine/render_types.hpp"
#include "ui/widget.hpp"

namespace ui {

// The one look of a plate that cannot be pressed now (disabled, locked,
// unaffordable, already done): a dark hatched plate that no pressable button
// has, whatever the plate's own picture, tint or dimming.
inline constexpr const char* kUnavailablePlate = eng::kUnavailableArt;

// Which part of a sprite stays when it is filled less than whole (from the
// left, or from the bottom).
using FillDirection = eng::FillDirection;

// A named sprite drawn into the widget's box, tinted by its colour, cut to
// its fill amount (from the left, or from the bottom).
class Sprite : public Widget, public eng::Drawable {
public:
    Sprite() = default;
    explicit Sprite(std::string name) : name_(std::move(name)) {}

    const std::string& sprite_name() const { return name_; }
    Sprite& set_sprite_name(std::string name) {
        name_ = std::move(name);
        return *this;
    }
    float fill_amount() const { return fill_; }
    Sprite& set_fill_amount(float amount);
    FillDirection fill_direction() const { return fill_direction_; }
    Sprite& set_fill_direction(FillDirection d) {
        fill_direction_ = d;
        return *this;
    }
    bool flip_x() const { return flip_x_; }
    Sprite& set_flip_x(bool flip) {
        flip_x_ = flip;
        return *this;
    }

    // A button's state look, laid over the sprite's own settings without
    // changing them: a tint multiplied in and, if not empty, another sprite.
    // White and no sprite is no look at all.
    void set_look(Color tint, std::string sprite_name);
    Color look_tint() const { return look_ ? look_->tint : Color::white(); }
    // The sprite that shows: the look's, else the sprite's own.
    const std::string& shown_sprite_name() const;
    // Colour drawn: own colour times the look, alpha through the panels.
    Color shown_color() const;
    // Cannot be pressed now: drawn as kUnavailablePlate, untinted, at the
    // alpha of the panels above it (the sprite's own dimming is the game's
    // record of the state, not its look). Its own settings stay as they are.
    Sprite& set_unavailable(bool on) {
        unavailable_ = on;
        return *this;
    }
    bool unavailable() const { return unavailable_; }
    // The game's dimming of a plate that cannot be pressed now: its alpha
    // (dim_alpha, else whole) and the unavailable look together.
    Sprite& set_dimmed(bool dimmed, float dim_alpha) {
        set_alpha(dimmed ? dim_alpha : 1.0f);
        return set_unavailable(dimmed);
    }
    // Drawn in the unavailable look, by set_unavailable or a disabled button's look.
    bool shows_unavailable() const { return unavailable_ || (look_ && look_->sprite == kUnavailablePlate); }
    // The filled part of the box, in ui space (before clipping).
    Rect fill_rect() const;

    // An animation's sprite key names the sprite shown.
    void anim_set_sprite(std::string_view name) override;

    eng::DrawKey draw_key() const override { return ui_draw_key(); }
    bool draw_visible() const override { return draw_shown(); }
    void draw(eng::RenderContext& context) override;

private:
    std::string name_;
    float fill_ = 1.0f;
    FillDirection fill_direction_ = FillDirection::Horizontal;
    bool flip_x_ = false;
    bool unavailable_ = false;
    // Only a button's sprite in a state other than normal has a look: out of
    // line, so the lobby's thousands of other sprites do not carry one.
    struct Look {
        Color tint;
        std::string sprite;
    };
    std::unique_ptr<Look> look_;
};

// Keeps a fraction in 0..1 (NaN gives 0), as fills and bars take it.
float clamp01(float value);

// The part of `box` a fill of `amount` (0..1) covers: from the left, or from
// the bottom.
Rect filled_part(Rect box, float amount, FillDirection direction);

}  // namespace ui
