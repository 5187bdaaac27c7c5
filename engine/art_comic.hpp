#pragma once
// The story comic's panels ("comic_<page>_<panel>"), composed from the same
// art kit as the game's icons: a night city, the rising dead, the hero and
// the guns, gold, the camp, its heroes and drones, bosses and the horde.

#include <string_view>

#include "engine/art_paint.hpp"
#include "engine/render_image.hpp"

namespace eng::art {

inline constexpr int kComicPages = 5;
inline constexpr int kComicPanels = 3;  // on each page

void comic_size(int& width, int& height);
void paint_comic_panel(Painter& p, std::string_view name);

// Draws `src` scaled by `scale` with its top-left at (x, y), blended over `dst`.
void blit(Image& dst, const Image& src, float x, float y, float scale, bool flip_x = false);

}  // namespace eng::art
