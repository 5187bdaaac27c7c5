#include "engine/art_atlas.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/art_paint.hpp"

namespace eng {

namespace {

using art::Painter;

constexpr int kIcon = 64;

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool starts_with_nocase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (lower(s[i]) != lower(prefix[i])) return false;
    }
    return true;
}

bool contains_nocase(std::string_view s, std::string_view word) {
    if (word.size() > s.size()) return false;
    for (std::size_t i = 0; i + word.size() <= s.size(); ++i) {
        if (starts_with_nocase(s.substr(i), word)) return true;
    }
    return false;
}

bool ends_nocase(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && starts_with_nocase(s.substr(s.size() - tail.size()), tail);
}

// prefix followed directly by at least one digit ("g12", not "gem").
bool numbered(std::string_view s, std::string_view prefix) {
    return s.size() > prefix.size() && s.substr(0, prefix.size()) == prefix && is_digit(s[prefix.size()]);
}

bool all_digits(std::string_view s) { return !s.empty() && std::all_of(s.begin(), s.end(), is_digit); }

struct Palette {
    Rgba main;
    Rgba dark;
    Rgba light;
    float hue;
};

Palette palette_for(std::uint64_t h) {
    float hue = static_cast<float>((h & 0xFFFFu) % 360u);
    float sat = 0.55f + static_cast<float>((h >> 16) & 0xFFu) / 255.0f * 0.35f;
    float val = 0.78f + static_cast<float>((h >> 24) & 0xFFu) / 255.0f * 0.2f;
    Rgba main = art::hsv(hue, sat, val);
    return {main, art::scale_rgb(main, 0.45f), art::hsv(hue, sat * 0.45f, 1.0f), hue};
}

constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kInk{30, 28, 36, 255};

// The number in binary, most significant bit first, as pips along the bottom
// (rows of eight, growing upwards).
void paint_pips(Painter& p, std::uint32_t n) {
    int bits = 1;
    while (bits < 32 && (n >> bits) != 0u) ++bits;
    const float pip = 6.0f;
    const float step = 7.5f;
    for (int i = 0; i < bits; ++i) {
        int row = i / 8;
        int col = i % 8;
        int in_row = std::min(8, bits - row * 8);
        float row_w = static_cast<float>(in_row) * step;
        float x = (static_cast<float>(p.width()) - row_w) * 0.5f + static_cast<float>(col) * step;
        float y = static_cast<float>(p.height()) - 8.0f - static_cast<float>(row) * step;
        bool on = ((n >> (bits - 1 - i)) & 1u) != 0u;
        p.rect(x, y, pip, pip, kInk);
        if (on) {
            p.rect(x + 1.0f, y + 1.0f, pip - 2.0f, pip - 2.0f, kWhite);
        }
    }
}

// Seven-segment digits, centred.
void paint_digits(Painter& p, std::string_view digits, Rgba color) {
    // Segments a b c d e f g as bits 0..6.
    static constexpr std::array<std::uint8_t, 10> kSegments = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                                               0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    if (digits.size() > 4) digits = digits.substr(digits.size() - 4);
    float n = static_cast<float>(digits.size());
    float cell_w = std::min(26.0f, 56.0f / n);
    float w = cell_w * 0.8f;
    float h = 44.0f;
    float t = std::max(3.0f, w * 0.2f);
    float x0 = (64.0f - cell_w * n) * 0.5f + cell_w * 0.1f;
    float y0 = 10.0f;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        std::uint8_t seg = kSegments[static_cast<std::size_t>(digits[i] - '0')];
        float x = x0 + static_cast<float>(i) * cell_w;
        float half = h * 0.5f;
        auto bar_h = [&](float yy) { p.rounded_rect(x, yy - t * 0.5f, w, t, t * 0.5f, color); };
        auto bar_v = [&](float xx, float yy) { p.rounded_rect(xx - t * 0.5f, yy, t, half, t * 0.5f, color); };
        if (seg & 0x01) bar_h(y0);
        if (seg & 0x02) bar_v(x + w, y0);
        if (seg & 0x04) bar_v(x + w, y0 + half);
        if (seg & 0x08) bar_h(y0 + h);
        if (seg & 0x10) bar_v(x, y0 + half);
        if (seg & 0x20) bar_v(x, y0);
        if (seg & 0x40) bar_h(y0 + half);
    }
}

std::vector<Vec2> star_points(Vec2 c, float r_outer, float r_inner) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 10; ++i) {
        float r = (i % 2 == 0) ? r_outer : r_inner;
        float a = -1.5707964f + static_cast<float>(i) * 0.62831855f;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return pts;
}

void paint_weapon(Painter& p, const Palette& pal) {
    p.rect(6.0f, 18.0f, 52.0f, 9.0f, pal.dark);  // barrel
    p.rect(8.0f, 19.0f, 48.0f, 6.0f, pal.main);
    p.rect(52.0f, 15.0f, 4.0f, 4.0f, pal.dark);  // sight
    p.polygon({{14, 24}, {44, 24}, {44, 34}, {30, 34}, {26, 48}, {16, 48}, {20, 34}, {14, 34}}, pal.dark);
    p.polygon({{16, 26}, {42, 26}, {42, 32}, {29, 32}, {25, 46}, {18, 46}, {22, 32}, {16, 32}}, pal.main);
    p.rect(32.0f, 33.0f, 3.0f, 8.0f, pal.dark);  // trigger guard
    p.shade_vertical(1.15f, 0.8f);
}

void paint_material(Painter& p, const Palette& pal) {
    std::vector<Vec2> hex;
    for (int i = 0; i < 6; ++i) {
        float a = 0.5235988f + static_cast<float>(i) * 1.0471976f;
        hex.push_back({32.0f + 24.0f * std::cos(a), 28.0f + 24.0f * std::sin(a)});
    }
    p.polygon(hex, pal.dark);
    std::vector<Vec2> inner;
    for (const Vec2& v : hex) inner.push_back({32.0f + (v.x - 32.0f) * 0.82f, 28.0f + (v.y - 28.0f) * 0.82f});
    p.polygon(inner, pal.main);
    p.polygon({{32, 10}, {44, 22}, {32, 28}, {20, 22}}, pal.light);
}

void paint_zombie(Painter& p, const Palette& pal) {
    Rgba skin = art::hsv(90.0f + std::fmod(pal.hue, 60.0f), 0.45f, 0.7f);
    p.rounded_rect(18.0f, 40.0f, 28.0f, 14.0f, 5.0f, pal.main);  // torn shirt
    p.circle({32.0f, 26.0f}, 18.0f, art::scale_rgb(skin, 0.55f));
    p.circle({32.0f, 26.0f}, 16.0f, skin);
    p.circle({25.0f, 22.0f}, 4.0f, kWhite);
    p.circle({39.0f, 23.0f}, 3.5f, kWhite);
    p.circle({25.0f, 22.0f}, 2.0f, {200, 20, 20, 255});
    p.circle({39.0f, 23.0f}, 1.8f, {200, 20, 20, 255});
    p.polygon({{23, 33}, {41, 32}, {39, 37}, {25, 38}}, kInk);  // mouth
    p.rect(28.0f, 33.0f, 2.5f, 2.5f, kWhite);
    p.rect(34.0f, 33.0f, 2.5f, 2.5f, kWhite);
}

void paint_skin(Painter& p, const Palette& pal) {
    p.polygon({{12, 54}, {18, 36}, {46, 36}, {52, 54}}, pal.dark);
    p.polygon({{14, 53}, {20, 38}, {44, 38}, {50, 53}}, pal.main);
    p.circle({32.0f, 22.0f}, 13.0f, art::scale_rgb({235, 190, 150, 255}, 0.7f));
    p.circle({32.0f, 22.0f}, 11.5f, {235, 190, 150, 255});
    p.rounded_rect(19.0f, 8.0f, 26.0f, 9.0f, 4.0f, pal.dark);  // hair / cap
    p.circle({27.5f, 23.0f}, 1.6f, kInk);
    p.circle({36.5f, 23.0f}, 1.6f, kInk);
}

// One part of a character, worn by skin number: the head with its cap, the
// torso, an arm with its hand, a boot. Pips are left out so parts fit together.
enum class Part { Head, Body, Arm, Foot };

std::optional<Part> body_part(std::string_view name) {
    if (name.starts_with("hr_head_")) return Part::Head;
    if (name.starts_with("hr_body_")) return Part::Body;
    if (name.starts_with("hr_arm_")) return Part::Arm;
    if (name.starts_with("hr_foot_")) return Part::Foot;
    return std::nullopt;
}

void paint_body_part(Painter& p, Part part, const Palette& pal) {
    constexpr Rgba kFace{235, 190, 150, 255};
    switch (part) {
        case Part::Head:
            p.circle({32.0f, 36.0f}, 22.0f, art::scale_rgb(kFace, 0.7f));
            p.circle({32.0f, 36.0f}, 20.0f, kFace);
            p.rounded_rect(10.0f, 8.0f, 44.0f, 18.0f, 8.0f, pal.dark);  // cap
            p.rect(30.0f, 20.0f, 30.0f, 6.0f, pal.main);                // its peak
            p.circle({40.0f, 38.0f}, 3.0f, kInk);
            break;
        case Part::Body:
            p.rounded_rect(8.0f, 4.0f, 48.0f, 56.0f, 10.0f, pal.dark);
            p.rounded_rect(11.0f, 7.0f, 42.0f, 50.0f, 8.0f, pal.main);
            p.rect(11.0f, 40.0f, 42.0f, 6.0f, pal.dark);  // belt
            p.rect(28.0f, 7.0f, 8.0f, 33.0f, pal.light);
            break;
        case Part::Arm:
            p.rounded_rect(22.0f, 2.0f, 20.0f, 46.0f, 9.0f, pal.dark);
            p.rounded_rect(25.0f, 5.0f, 14.0f, 40.0f, 7.0f, pal.main);
            p.circle({32.0f, 52.0f}, 9.0f, kFace);  // hand
            break;
        case Part::Foot:
            p.rounded_rect(18.0f, 2.0f, 18.0f, 36.0f, 6.0f, pal.main);
            p.rounded_rect(14.0f, 34.0f, 40.0f, 24.0f, 8.0f, pal.dark);  // boot
            break;
    }
}

void paint_shield(Painter& p, const Palette& pal) {
    p.polygon({{10, 8}, {54, 8}, {52, 32}, {32, 54}, {12, 32}}, pal.dark);
    p.polygon({{14, 12}, {50, 12}, {48, 31}, {32, 49}, {16, 31}}, pal.main);
    p.rect(29.0f, 14.0f, 6.0f, 30.0f, pal.light);
    p.rect(18.0f, 24.0f, 28.0f, 6.0f, pal.light);
}

void paint_helmet(Painter& p, const Palette& pal) {
    p.fill([](float x,
              float y) { return y <= 36.0f && (x - 32.0f) * (x - 32.0f) + (y - 36.0f) * (y - 36.0f) <= 24.0f * 24.0f; },
           pal.dark, 8, 10, 56, 37);
    p.fill([](float x,
              float y) { return y <= 35.0f && (x - 32.0f) * (x - 32.0f) + (y - 36.0f) * (y - 36.0f) <= 21.0f * 21.0f; },
           pal.main, 8, 10, 56, 37);
    p.rounded_rect(6.0f, 34.0f, 52.0f, 8.0f, 3.0f, pal.dark);
    p.rect(30.0f, 14.0f, 4.0f, 20.0f, pal.light);
}

void paint_armour(Painter& p, const Palette& pal) {
    p.polygon(
        {{12, 10}, {24, 8}, {32, 16}, {40, 8}, {52, 10}, {54, 30}, {48, 34}, {48, 54}, {16, 54}, {16, 34}, {10, 30}},
        pal.dark);
    p.polygon(
        {{15, 13}, {24, 11}, {32, 19}, {40, 11}, {49, 13}, {51, 28}, {45, 31}, {45, 51}, {19, 51}, {19, 31}, {13, 28}},
        pal.main);
    p.rect(24.0f, 30.0f, 16.0f, 3.0f, pal.light);
    p.rect(24.0f, 38.0f, 16.0f, 3.0f, pal.light);
}

void paint_accessory(Painter& p, const Palette& pal) {
    p.ring({32.0f, 34.0f}, 18.0f, 12.0f, art::hsv(45.0f, 0.7f, 0.9f));
    p.polygon({{32, 6}, {42, 16}, {32, 26}, {22, 16}}, pal.dark);
    p.polygon({{32, 9}, {39, 16}, {32, 23}, {25, 16}}, pal.main);
}

void paint_gold(Painter& p) {
    p.circle({32.0f, 30.0f}, 24.0f, {150, 100, 10, 255});
    p.circle({32.0f, 30.0f}, 21.0f, {250, 200, 40, 255});
    p.ring({32.0f, 30.0f}, 16.0f, 13.5f, {200, 145, 20, 255});
    p.rect(29.0f, 20.0f, 6.0f, 20.0f, {200, 145, 20, 255});
}

void paint_gem(Painter& p) {
    p.polygon({{18, 12}, {46, 12}, {56, 24}, {32, 54}, {8, 24}}, {20, 90, 160, 255});
    p.polygon({{20, 15}, {44, 15}, {52, 24}, {32, 49}, {12, 24}}, {60, 190, 250, 255});
    p.polygon({{20, 15}, {32, 24}, {12, 24}}, {170, 235, 255, 255});
    p.polygon({{32, 24}, {44, 15}, {52, 24}}, {120, 215, 255, 255});
}

void paint_skinbox(Painter& p, const Palette& pal) {
    p.rounded_rect(10.0f, 24.0f, 44.0f, 30.0f, 3.0f, pal.dark);
    p.rounded_rect(12.0f, 26.0f, 40.0f, 26.0f, 2.0f, pal.main);
    p.rounded_rect(7.0f, 16.0f, 50.0f, 11.0f, 3.0f, pal.dark);
    p.rect(28.0f, 16.0f, 8.0f, 38.0f, {240, 210, 60, 255});
    p.circle({26.0f, 12.0f}, 5.0f, {240, 210, 60, 255});
    p.circle({38.0f, 12.0f}, 5.0f, {240, 210, 60, 255});
}

void paint_button(Painter& p, const Palette& pal) {
    p.rounded_rect(2.0f, 6.0f, 60.0f, 54.0f, 12.0f, pal.dark);
    p.rounded_rect(2.0f, 2.0f, 60.0f, 54.0f, 12.0f, pal.main);
    p.rounded_rect(8.0f, 6.0f, 48.0f, 18.0f, 8.0f, {255, 255, 255, 70});
}

void paint_frame(Painter& p, const Palette& pal) {
    p.fill(
        [](float x, float y) {
            return art::inside_rounded_rect(1.0f, 1.0f, 62.0f, 62.0f, 8.0f, x, y) &&
                   !art::inside_rounded_rect(8.0f, 8.0f, 48.0f, 48.0f, 4.0f, x, y);
        },
        pal.main);
    p.fill(
        [](float x, float y) {
            return art::inside_rounded_rect(5.0f, 5.0f, 54.0f, 54.0f, 6.0f, x, y) &&
                   !art::inside_rounded_rect(8.0f, 8.0f, 48.0f, 48.0f, 4.0f, x, y);
        },
        pal.dark);
}

void paint_bar(Painter& p, const Palette& pal) {
    float w = static_cast<float>(p.width());
    float h = static_cast<float>(p.height());
    p.rounded_rect(0.0f, 0.0f, w, h, h * 0.5f, pal.dark);
    p.rounded_rect(2.0f, 2.0f, w - 4.0f, h - 4.0f, h * 0.5f - 2.0f, pal.main);
    p.rounded_rect(6.0f, 4.0f, w - 12.0f, h * 0.3f, h * 0.15f, {255, 255, 255, 90});
}

void paint_star(Painter& p, const Palette& pal) {
    p.polygon(star_points({32.0f, 30.0f}, 28.0f, 12.0f), pal.dark);
    p.polygon(star_points({32.0f, 30.0f}, 24.0f, 10.0f), pal.main);
    p.polygon(star_points({30.0f, 26.0f}, 9.0f, 4.0f), pal.light);
}

void paint_background(Painter& p, std::uint64_t h) {
    float hue = static_cast<float>((h & 0xFFFFu) % 360u);
    Rgba top = art::hsv(hue, 0.45f, 0.55f);
    Rgba bottom = art::hsv(hue + 40.0f, 0.6f, 0.22f);
    int w = p.width();
    int ht = p.height();
    p.fill([](float, float) { return true; }, bottom);
    for (int y = 0; y < ht; ++y) {
        float t = static_cast<float>(y) / static_cast<float>(ht - 1);
        Rgba row{static_cast<std::uint8_t>(top.r + (bottom.r - top.r) * t),
                 static_cast<std::uint8_t>(top.g + (bottom.g - top.g) * t),
                 static_cast<std::uint8_t>(top.b + (bottom.b - top.b) * t), 255};
        p.rect(0.0f, static_cast<float>(y), static_cast<float>(w), 1.0f, row);
    }
    float period = 10.0f + static_cast<float>((h >> 20) % 8u);
    p.fill([period](float x, float y) { return std::fmod(x + y, period) < 2.0f; }, {255, 255, 255, 22});
}

// A red disc with a white rim, the same for every name of the family.
void paint_red_dot(Painter& p) {
    p.circle({32.0f, 32.0f}, 28.0f, {255, 255, 255, 255});
    p.circle({32.0f, 32.0f}, 23.0f, {225, 30, 30, 255});
    p.circle({25.0f, 24.0f}, 6.0f, {255, 120, 120, 255});
}

void paint_generic(Painter& p, const Palette& pal, std::uint64_t h) {
    p.rounded_rect(2.0f, 2.0f, 60.0f, 60.0f, 10.0f, pal.dark);
    // A mirrored 5 x 5 pattern from the hash.
    std::uint64_t bits = h >> 32;
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (((bits >> (row * 3 + col)) & 1u) == 0u) continue;
            float y = 7.0f + static_cast<float>(row) * 10.0f;
            p.rect(7.0f + static_cast<float>(col) * 10.0f, y, 10.0f, 10.0f, pal.main);
            p.rect(7.0f + static_cast<float>(4 - col) * 10.0f, y, 10.0f, 10.0f, pal.main);
        }
    }
}

// The item number: the last run of digits ("eq_18_4" is item 4 of its kind).
std::string_view digits_of(std::string_view name) {
    if (all_digits(name)) return name;
    std::size_t end = name.find_last_of("0123456789");
    if (end == std::string_view::npos) return {};
    std::size_t begin = end;
    while (begin > 0 && is_digit(name[begin - 1])) --begin;
    return name.substr(begin, end + 1 - begin);
}

}  // namespace

ArtFamily art_family(std::string_view name) {
    if (name.starts_with("eq_18_")) return ArtFamily::Shield;
    if (name.starts_with("eq_17_")) return ArtFamily::Helmet;
    if (name.starts_with("eq_19_")) return ArtFamily::Armour;
    if (name.starts_with("acc_")) return ArtFamily::Accessory;
    if (name.starts_with("Icon_Gold")) return ArtFamily::Gold;
    if (name.starts_with("Icon_Gem")) return ArtFamily::Gem;
    if (name.starts_with("Icon_Skinbox")) return ArtFamily::SkinBox;
    if (name.starts_with("Icon_RedDot")) return ArtFamily::RedDot;
    if (numbered(name, "m_")) return ArtFamily::Material;
    if (numbered(name, "c_")) return ArtFamily::Skin;
    if (body_part(name)) return ArtFamily::BodyPart;
    if (numbered(name, "g")) return ArtFamily::Weapon;
    if (numbered(name, "z")) return ArtFamily::Zombie;
    if (all_digits(name) || numbered(name, "num_")) return ArtFamily::Digit;
    if (starts_with_nocase(name, "btn") || starts_with_nocase(name, "button")) return ArtFamily::Button;
    if (contains_nocase(name, "frame")) return ArtFamily::Frame;
    if (contains_nocase(name, "bar") || contains_nocase(name, "gauge")) return ArtFamily::Bar;
    if (contains_nocase(name, "star")) return ArtFamily::Star;
    if (starts_with_nocase(name, "bg") || starts_with_nocase(name, "background")) return ArtFamily::Background;
    return ArtFamily::Generic;
}

std::string_view art_family_name(ArtFamily family) {
    switch (family) {
        case ArtFamily::Weapon: return "weapon";
        case ArtFamily::Material: return "material";
        case ArtFamily::Zombie: return "zombie";
        case ArtFamily::Skin: return "skin";
        case ArtFamily::BodyPart: return "body part";
        case ArtFamily::Shield: return "shield";
        case ArtFamily::Helmet: return "helmet";
        case ArtFamily::Armour: return "armour";
        case ArtFamily::Accessory: return "accessory";
        case ArtFamily::Gold: return "gold";
        case ArtFamily::Gem: return "gem";
        case ArtFamily::SkinBox: return "skin box";
        case ArtFamily::RedDot: return "red dot";
        case ArtFamily::Digit: return "digit";
        case ArtFamily::Button: return "button";
        case ArtFamily::Frame: return "frame";
        case ArtFamily::Bar: return "bar";
        case ArtFamily::Star: return "star";
        case ArtFamily::Background: return "background";
        case ArtFamily::Generic: return "generic";
    }
    return "generic";
}

std::optional<std::uint32_t> art_number(std::string_view name) {
    std::string_view d = digits_of(name);
    if (d.empty()) return std::nullopt;
    std::uint64_t v = 0;
    for (char c : d) {
        v = v * 10u + static_cast<std::uint64_t>(c - '0');
        if (v > 0xFFFFFFFFull) return std::uint32_t{0xFFFFFFFFu};  // saturate very long numbers
    }
    return static_cast<std::uint32_t>(v);
}

std::uint64_t art_hash(std::string_view name) {
    std::uint64_t h = 1469598103934665603ull;
    for (char c : name) {
        h ^= static_cast<std::uint8_t>(c);
        h *= 1099511628211ull;
    }
    // Final mix so that names differing only in their last character still
    // spread over the whole hue circle.
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return h;
}

Image generate_art(std::string_view name) {
    ArtFamily family = art_family(name);
    std::uint64_t h = art_hash(name);
    // A skin's parts share the colours of its icon, so one character looks whole.
    if (family == ArtFamily::BodyPart) h = art_hash("c_" + std::string(digits_of(name)));
    Palette pal = palette_for(h);
    // Buttons that say their colour show it (selected tabs green, the rest
    // grey), and so do the on and off switches ("Btn_On", "Btn_Off").
    const bool switch_on = family == ArtFamily::Button && ends_nocase(name, "_on");
    const bool switch_off = family == ArtFamily::Button && ends_nocase(name, "_off");
    if (family == ArtFamily::Button && (contains_nocase(name, "green") || switch_on)) {
        pal = {art::hsv(120.0f, 0.7f, 0.8f), art::hsv(120.0f, 0.7f, 0.36f), art::hsv(120.0f, 0.3f, 1.0f), 120.0f};
    } else if (family == ArtFamily::Button &&
               (contains_nocase(name, "gray") || contains_nocase(name, "grey") || switch_off)) {
        pal = {art::hsv(0.0f, 0.0f, 0.55f), art::hsv(0.0f, 0.0f, 0.25f), art::hsv(0.0f, 0.0f, 0.85f), 0.0f};
    }

    int w = kIcon;
    int ht = kIcon;
    if (family == ArtFamily::Bar) {
        w = 128;
        ht = 32;
    }
    if (family == ArtFamily::Background) {
        w = 72;
        ht = 128;
    }
    Image image(w, ht);
    Painter p(image);

    bool pips = true;
    switch (family) {
        case ArtFamily::Weapon: paint_weapon(p, pal); break;
        case ArtFamily::Material: paint_material(p, pal); break;
        case ArtFamily::Zombie: paint_zombie(p, pal); break;
        case ArtFamily::Skin: paint_skin(p, pal); break;
        case ArtFamily::BodyPart:
            paint_body_part(p, *body_part(name), pal);
            pips = false;
            break;
        case ArtFamily::Shield: paint_shield(p, pal); break;
        case ArtFamily::Helmet: paint_helmet(p, pal); break;
        case ArtFamily::Armour: paint_armour(p, pal); break;
        case ArtFamily::Accessory: paint_accessory(p, pal); break;
        case ArtFamily::Gold: paint_gold(p); break;
        case ArtFamily::Gem: paint_gem(p); break;
        case ArtFamily::SkinBox: paint_skinbox(p, pal); break;
        case ArtFamily::RedDot:
            paint_red_dot(p);
            pips = false;
            break;
        case ArtFamily::Digit:
            paint_digits(p, digits_of(name), pal.light);
            pips = false;
            break;
        case ArtFamily::Button: paint_button(p, pal); break;
        case ArtFamily::Frame: paint_frame(p, pal); break;
        case ArtFamily::Bar:
            paint_bar(p, pal);
            pips = false;
            break;
        case ArtFamily::Star: paint_star(p, pal); break;
        case ArtFamily::Background:
            paint_background(p, h);
            pips = false;
            break;
        case ArtFamily::Generic: paint_generic(p, pal, h); break;
    }
    if (pips) {
        if (auto n = art_number(name)) paint_pips(p, *n);
    }
    return image;
}

}  // namespace eng
