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
    return contrast_ratio(black, plate) >= contrast_ratio(white, plate) ? black : white;
}

Color art_middle_colour(std::string_view sprite_name) {
    static std::map<std::string, Color, std::less<>> cache;
    if (auto it = cache.find(sprite_name); it != cache.end()) return it->second;
    const eng::Image image = eng::generate_art(sprite_name);
    // The middle half across and the middle third down, opaque pixels only,
    // each channel's median.
    std::vector<std::uint8_t> ch[3];
    for (int y = image.height / 3; y < image.height * 2 / 3; ++y) {
        for (int x = image.width / 4; x < image.width * 3 / 4; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                                   static_cast<std::size_t>(x)) * 4u;
            if (image.rgba[i + 3] < 128) continue;
            for (int k = 0; k < 3; ++k) ch[k].push_back(image.rgba[i + static_cast<std::size_t>(k)]);
        }
    }
    Color c = Color::white();
    if (!ch[0].empty()) {
        float* out[3] = {&c.r, &c.g, &c.b};
        for (int k = 0; k < 3; ++k) {
            auto mid = ch[k].begin() + static_cast<std::ptrdiff_t>(ch[k].size() / 2);
            std::nth_element(ch[k].begin(), mid, ch[k].end());
            *out[k] = static_cast<float>(*mid) / 255.0f;
        }
    }
    cache.emplace(std::string(sprite_name), c);
    return c;
}

}  // namespace ui
