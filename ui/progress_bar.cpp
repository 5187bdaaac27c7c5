/*
 * Draws a bar as two sprites in one box, the background whole and the foreground over it, filled
 * as far as the value.
 */
#include "ui/progress_bar.hpp"

namespace ui {

ProgressBar& ProgressBar::set_sprites(std::string background, std::string foreground) {
    background_ = std::move(background);
    foreground_ = std::move(foreground);
    return *this;
}

Rect ProgressBar::fill_rect() const { return filled_part(rect(), value_, direction_); }

void ProgressBar::draw(eng::RenderContext& context) {
    eng::Rect box = to_screen(rect());
    float alpha = final_alpha();
    eng::SpriteLook back;
    back.tint = to_rgba({color().r, color().g, color().b, 1.0f});
    back.alpha = alpha;
    context.draw_sprite(background_, box, back);
    if (value_ <= 0.0f) return;
    eng::SpriteLook front;
    front.tint = to_rgba({foreground_color_.r, foreground_color_.g, foreground_color_.b, 1.0f});
    // The foreground colour's own alpha multiplies the widget's: 0.5 and 0.5 give 0.25, while the
    // tint's alpha stays 1.
    front.alpha = alpha * foreground_color_.a;
    front.fill = value_;
    front.fill_direction = direction_;
    context.draw_sprite(foreground_, box, front);
}

}  // namespace ui
