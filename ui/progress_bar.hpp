#pragma once

#include <string>

#include "ui/sprite.hpp"
#include "ui/widget.hpp"

namespace ui {

// A bar: a background sprite over the whole box and a foreground sprite
// filled to the value (0..1) from the left, or from the bottom.
class ProgressBar : public Widget, public eng::Drawable {
public:
    ProgressBar() = default;
    ProgressBar(std::string background, std::string foreground)
        : background_(std::move(background)), foreground_(std::move(foreground)) {}

    float value() const { return value_; }
    // Clamped to 0..1; NaN shows as empty.
    ProgressBar& set_value(float value) {
        value_ = clamp01(value);
        return *this;
    }
    const std::string& background() const { return background_; }
    const std::string& foreground() const { return foreground_; }
    ProgressBar& set_sprites(std::string background, std::string foreground);
    Color foreground_color() const { return foreground_color_; }
    ProgressBar& set_foreground_color(Color c) {
        foreground_color_ = c;
        return *this;
    }
    FillDirection direction() const { return direction_; }
    ProgressBar& set_direction(FillDirection d) {
        direction_ = d;
        return *this;
    }
    // The foreground's part of the box, in ui space.
    Rect fill_rect() const;

    eng::DrawKey draw_key() const override { return ui_draw_key(); }
    bool draw_visible() const override { return draw_shown(); }
    void draw(eng::RenderContext& context) override;

private:
    std::string background_ = "bar_bg";
    std::string foreground_ = "bar_fill";
    Color foreground_color_ = Color::white();
    float value_ = 0.0f;
    FillDirection direction_ = FillDirection::Horizontal;
};

}  // namespace ui
