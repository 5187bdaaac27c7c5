#pragma once
// Generated art of whole screens and their pictures: the title wordmark
// ("logo_..."), the title card behind the promotion ("bg_promotion") and the
// first-run tutorial's pages ("tutorial_0" tapping the field, "tutorial_1" the
// lure raising tougher zombies and more gold, "tutorial_2" a weapon breaking
// into stones).

#include <cstdint>

#include "engine/art_paint.hpp"

namespace eng::art {

// The game's name as a wordmark over a crosshair, a zombie's hand reaching up.
void paint_logo(Painter& p);
// The wordmark over a night sky and a fenced field: the start-up's title card.
void paint_title_card(Painter& p);
// Tutorial page n (0..2; others draw page 0).
void paint_tutorial(Painter& p, std::uint32_t page);

}  // namespace eng::art
