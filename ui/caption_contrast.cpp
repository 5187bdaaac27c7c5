/*
 * Picks caption colours that read well against generated art. art_colour_under() samples the part
 * of a picture behind the text and caches its median colour, and readable_on() compares a wanted
 * colour with such a plate colour. The contrast functions work on linear light, so channels are
 * decoded from sRGB first.
 */
#include "ui/caption_contrast.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/art_atlas.hpp"

namespace ui {

namespace {

float linear(float channel) {
    const float c = std::clamp(channel, 0.0f, 1.0f);
    // The sRGB decoding curve: a straight line near black, a power above it. A channel of 0.5
    // becomes about 0.214, not 0.5.
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

float relative_luminance(Color c) { return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b); }

float contrast_ratio(Color a, Color b) {
    const float la = relative_luminance(a), lb = relative_luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color readable_on(Color wanted, Color plate) {
    if (contrast_ratio(wanted, plate) >= kMinContrast) return wanted;
    const Color black{0.0f, 0.0f, 0.0f, wanted.a}, white{1.0f, 1.0f, 1.0f, wanted.a};
    // On a grey 0.5 plate, white reaches only 1.05 / 0.264 = 3.98, while black reaches 0.264 /
    // 0.05 = 5.28 and is chosen. One of the two gets at least the square root of 21, about 4.58,
    // so the result meets kMinContrast. The wanted alpha is kept.
    return contrast_ratio(black, plate) >= contrast_ratio(white, plate) ? black : white;
}

namespace {

// Each channel's median of the opaque pixels in columns x0..x1 and rows y0..y1 (one past).
bool median_of(const eng::Image& image, int x0, int y0, int x1, int y1, Color& out) {
    std::vector<std::uint8_t> ch[3];
    for (int y = std::max(y0, 0); y < std::min(y1, image.height); ++y) {
        for (int x = std::max(x0, 0); x < std::min(x1, image.width); ++x) {
            const std::size_t i =
                (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) *
                4u;
            if (image.rgba[i + 3] < 128) continue;
            for (int k = 0; k < 3; ++k) ch[k].push_back(image.rgba[i + static_cast<std::size_t>(k)]);
        }
    }
    if (ch[0].empty()) return false;
    float* dst[3] = {&out.r, &out.g, &out.b};
    for (int k = 0; k < 3; ++k) {
        // Channels are ranked separately, so the result may be a colour no single pixel has. An
        // even count takes the upper middle: of 10, 20, 30, 40 it is 30.
        auto mid = ch[k].begin() + static_cast<std::ptrdiff_t>(ch[k].size() / 2);
        std::nth_element(ch[k].begin(), mid, ch[k].end());
        *dst[k] = static_cast<float>(*mid) / 255.0f;
    }
    out.a = 1.0f;
    return true;
}

}  // namespace

Color art_middle_colour(std::string_view sprite_name) {
    // The middle half across and the middle third down.
    return art_colour_under(sprite_name, 0.25f, 1.0f / 3.0f, 0.75f, 2.0f / 3.0f);
}

Color art_colour_under(std::string_view sprite_name, float u0, float v0, float u1, float v1) {
    const auto step = [](float f) { return static_cast<int>(std::lround(std::clamp(f, 0.0f, 1.0f) * 16.0f)); };
    // Corners snap to sixteenths, and the far edge is at least one step past the near one, so a
    // thin or reversed part still spans a strip.
    const int a = step(u0), b = step(v0), c = std::max(step(u1), step(u0) + 1), d = std::max(step(v1), step(v0) + 1);
    std::string key(sprite_name);
    key += '|' + std::to_string(a) + ',' + std::to_string(b) + ',' + std::to_string(c) + ',' + std::to_string(d);
    static std::map<std::string, Color, std::less<>> cache;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    const eng::Image image = eng::generate_art(sprite_name);
    const auto at = [](int q, int size) { return q * size / 16; };
    Color colour = Color::white();
    // A part with no opaque pixel falls back to the middle, which is 4, 5, 12, 11 in sixteenths.
    // Excluding those numbers keeps the middle from calling itself forever; an empty middle stays
    // white.
    if (!median_of(image, at(a, image.width), at(b, image.height), at(c, image.width), at(d, image.height), colour) &&
        !(a == 4 && b == 5 && c == 12 && d == 11))
        colour = art_middle_colour(sprite_name);
    cache.emplace(std::move(key), colour);
    return colour;
}

}  // namespace ui
