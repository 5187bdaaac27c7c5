#pragma once
// Generated art of whole screens and their pictures: the title wordmark
// ("logo_..."), the title card behind the promotion ("bg_promotion") and the
// first-run tutorial's pages ("tutorial_0" tapping the field, "tutorial_1" the
// lure raising tougher zombies and more gold, "tutorial_2" a weapon breaking
// into stones), and the posters that the promotion and the start-up notice
// show for the pictures they fetch.

#include <cstdint>

#include "engine/art_paint.hpp"

namespace eng::art {

// The game's name as a wordmark over a crosshair, a zombie's hand reaching up.
void paint_logo(Painter& p);
// The wordmark over a night sky and a fenced field: the start-up's title card.
void paint_title_card(Painter& p);
// Tutorial page n (0..2; others draw page 0).
void paint_tutorial(Painter& p, std::uint32_t page);
// Poster `variant` (any number; six looks): a game's title over its field,
// zombies in a crosshair and a "PLAY" button. The promotion's picture
// ("promo_image", "promo_<row>") and the notice's ("notice_image",
// "notice_<id>") come from the web: the art stands for what arrived.
void paint_poster(Painter& p, std::uint32_t variant);
// Title line `line` of that poster (0 its first word, 1 the rest), as the
// poster paints it.
void paint_poster_title(Painter& p, std::uint32_t variant, int line);

}  // namespace eng::art
