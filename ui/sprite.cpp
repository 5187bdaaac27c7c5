#include "ui/sprite.hpp"

#include "engine/node.hpp"

namespace ui {

float clamp01(float value) {
    if (!(value > 0.0f)) return 0.0f;
    return value > 1.0f ? 1.0f : value;
}

void Sprite::anim_set_sprite(std::string_view name) {
    // Keys hold one name for a stretch of frames: assign only on a change.
    if (name_ != name) name_.assign(name);
}

Sprite& Sprite::set_fill_amount(float amount) {
    fill_ = clamp01(amount);
    return *this;
}

void Sprite::set_look(Color tint, std::string sprite_name) {
    if (tint == Color::white() && sprite_name.empty()) {
        look_.reset();
        return;
    }
    if (!look_) look_ = std::make_unique<Look>();
    look_->tint = tint;
    look_->sprite = std::move(sprite_name);
}

const std::string& Sprite::shown_sprite_name() const {
    static const std::string unavailable = kUnavailablePlate;
    if (unavailable_) return unavailable;
    return look_ && !look_->sprite.empty() ? look_->sprite : name_;
}

Color Sprite::shown_color() const {
    if (shows_unavailable()) {
        // The panels' alpha alone: final_alpha is the own alpha times theirs.
        const float own = color().a;
        return {1.0f, 1.0f, 1.0f, own > 0.0f ? final_alpha() / own : 0.0f};
    }
    // Times white is the colour itself: without a look there is nothing to multiply.
    if (!look_) return {color().r, color().g, color().b, final_alpha()};
    Color c = color() * look_->tint;
    c.a = final_alpha() * look_->tint.a;
    return c;
}

Rect Sprite::fill_rect() const { return filled_part(rect(), fill_, fill_direction_); }

Rect filled_part(Rect box, float amount, FillDirection direction) {
    if (direction == FillDirection::Horizontal) {
        box.w *= amount;
    } else {
        box.h *= amount;
    }
    return box;
}

void Sprite::draw(eng::RenderContext& context) {
    Color c = shown_color();
    eng::SpriteLook look;
    look.tint = to_rgba({c.r, c.g, c.b, 1.0f});
    look.alpha = c.a;
    look.flip_x = flip_x_;
    look.fill = fill_;
    look.fill_direction = fill_direction_;
    look.rotation = node().rotation();
    context.draw_sprite(shown_sprite_name(), to_screen(rect()), look);
}

}  // namespace ui
