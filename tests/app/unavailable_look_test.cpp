// Every captioned button and button-like mark of every page the lobby walk
// opens, as drawn: what cannot be pressed now (it takes no tap, or is a mark
// that never does) wears the one unavailable look, the dark hatched plate,
// and its caption reads on it at 4.5 to 1; what can be pressed is drawn
// clearly brighter than that plate. The look is read off the frame, in bands
// along the plate's top and bottom edges (clear of captions, icons and
// counts), against the plate's own palette.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "combat/GameScript_GSM.hpp"
#include "engine/node.hpp"
#include "engine/render_image.hpp"
#include "engine/screenshot.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "tests/app/frame_pixels.hpp"
#include "tests/support/lobby_walk.hpp"
#include "tests/support/press_rule.hpp"
#include "tests/support/walk_records.hpp"
#include "ui/caption_contrast.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace {

using frame_pixels::Box;
using frame_pixels::median;
using frame_pixels::px;
using frame_pixels::screen_box;

// The unavailable plate's own colours (rim, fill, hatch), as its art paints them.
bool unavailable_pixel(const std::uint8_t* p) {
    static const int palette[3][3] = {{20, 20, 24}, {44, 44, 50}, {58, 58, 66}};
    for (const auto& c : palette)
        if (std::abs(p[0] - c[0]) + std::abs(p[1] - c[1]) + std::abs(p[2] - c[2]) <= 18) return true;
    return false;
}

std::string hex(ui::Color c) {
    char out[8];
    std::snprintf(out, sizeof out, "#%02X%02X%02X", static_cast<int>(std::lround(c.r * 255.0f)),
                  static_cast<int>(std::lround(c.g * 255.0f)), static_cast<int>(std::lround(c.b * 255.0f)));
    return out;
}

// The band along the plate's top edge: rows 7..15 % of its height, across
// its middle 60 % (clear of captions, icons and counts).
std::vector<std::pair<int, int>> band_pixels(const ui::Rect& plate) {
    std::vector<std::pair<int, int>> out;
    const Box b = screen_box({plate.x + plate.w * 0.2f, plate.y + plate.h * 0.85f, plate.w * 0.6f, plate.h * 0.08f});
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) out.emplace_back(x, y);
    return out;
}

using press_rule::Plate;

// The lobby's opening cover (black over everything for its first 2 s) is down.
bool cover_gone(eng::World& world) {
    const GameScript_GSM* gsm = GameScript_GSM::instance;
    if (gsm == nullptr) return false;
    const eng::Node* cover = gsm->BLACK_UI.get(world);
    return cover == nullptr || !cover->active_in_hierarchy();
}

struct Checker {
    explicit Checker(eng::World& w) : world(w) {}
    eng::World& world;
    std::set<std::uint64_t> seen_pressable, seen_unavailable;
    std::vector<std::string> faults;
    int pressable = 0, unavailable = 0;

    void check(const std::string& where, eng::Node* root) {
        std::vector<Plate> plates;
        press_rule::plates(world, root, plates);
        if (plates.empty()) return;
        eng::Image with, without;
        ASSERT_TRUE(eng::capture_world(world, with));
        std::vector<ui::Label*> hidden;
        for (const Plate& p : plates) {
            if (p.caption->enabled()) {
                p.caption->set_enabled(false);
                hidden.push_back(p.caption);
            }
        }
        ASSERT_TRUE(eng::capture_world(world, without));
        for (ui::Label* l : hidden) l->set_enabled(true);
        for (const Plate& p : plates) {
            auto& seen = p.pressable ? seen_pressable : seen_unavailable;
            if (!seen.insert(p.node->id()).second) continue;
            const std::vector<std::pair<int, int>> band = band_pixels(p.sprite->rect());
            if (band.size() < 20) continue;
            int matching = 0;
            for (auto [x, y] : band) matching += unavailable_pixel(px(without, x, y)) ? 1 : 0;
            const float share = static_cast<float>(matching) / static_cast<float>(band.size());
            const ui::Color edge = median(without, band);
            const std::string name = where + " " + p.name;
            std::ostringstream o;
            if (p.pressable) {
                ++pressable;
                // Clearly brighter than the unavailable plate's fill, and not in its colours.
                // Clearly unlike the unavailable plate: much lighter, or plainly coloured.
                const float lift = ui::contrast_ratio(edge, ui::Color::from_bytes(44, 44, 50));
                const float chroma = std::max({edge.r, edge.g, edge.b}) - std::min({edge.r, edge.g, edge.b});
                if (share > 0.2f || (lift < 2.2f && chroma < 0.2f)) {
                    o << name << ": pressable but drawn dull (" << static_cast<int>(share * 100.0f)
                      << "% of its edge in the unavailable colours, " << hex(edge) << ", " << lift
                      << ":1 over that plate)";
                    faults.push_back(o.str());
                }
                continue;
            }
            ++unavailable;
            if (share < 0.6f) {
                o << name << ": cannot be pressed but not in the unavailable look (" << static_cast<int>(share * 100.0f)
                  << "% of its edge, " << hex(edge) << ")";
                faults.push_back(o.str());
                continue;
            }
            // Its caption reads on it: the glyphs' drawn colour against the plate under them.
            const Box cb =
                screen_box(p.caption->clipped_rect().w > 0.0f ? p.caption->clipped_rect() : p.sprite->rect());
            const Box pb = screen_box(p.sprite->rect());
            const Box in{std::max(cb.x0, pb.x0), std::max(cb.y0, pb.y0), std::min(cb.x1, pb.x1),
                         std::min(cb.y1, pb.y1)};
            if (in.empty()) continue;
            int most = 0;
            std::vector<std::pair<int, int>> glyph, under;
            const auto diff = [&](int x, int y) {
                const std::uint8_t *a = px(with, x, y), *c = px(without, x, y);
                return std::abs(a[0] - c[0]) + std::abs(a[1] - c[1]) + std::abs(a[2] - c[2]);
            };
            for (int y = in.y0; y < in.y1; ++y)
                for (int x = in.x0; x < in.x1; ++x) most = std::max(most, diff(x, y));
            if (most < 12) {
                o << name << ": its caption is not drawn on it";
                faults.push_back(o.str());
                continue;
            }
            for (int y = in.y0; y < in.y1; ++y)
                for (int x = in.x0; x < in.x1; ++x)
                    if (diff(x, y) * 4 >= most * 3) glyph.emplace_back(x, y);
            const ui::Color ink = median(with, glyph), back = median(without, glyph);
            const float ratio = ui::contrast_ratio(ink, back);
            if (ratio < ui::kMinContrast) {
                o << name << ": caption " << ratio << ":1 (" << hex(ink) << " on " << hex(back) << ")";
                faults.push_back(o.str());
            }
        }
    }
};

std::string first(const std::vector<std::string>& v, std::size_t n = 40) {
    std::string s;
    for (std::size_t i = 0; i < v.size() && i < n; ++i) s += v[i] + "\n";
    return s;
}

void walk_and_check(lobby_walk::LobbyWalk& lobby, Checker& c) {
    for (int i = 0; i < 600 && !cover_gone(lobby.world()); ++i) lobby.frames(1);
    ASSERT_TRUE(cover_gone(lobby.world())) << "the lobby's cover never lifted";
    c.check("lobby", &lobby.ui().node());
    lobby.walk([&](const lobby_walk::Page& p) { c.check(p.path, p.root); });
}

TEST(UnavailableLook, ALevel99LobbyDrawsWhatCannotBePressedInTheOneLook) {
    lobby_walk::LobbyWalk lobby;
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    Checker c(lobby.world());
    walk_and_check(lobby, c);
    EXPECT_GT(c.pressable, 100);
    EXPECT_GT(c.unavailable, 20);
    EXPECT_TRUE(c.faults.empty()) << c.faults.size() << " faults:\n" << first(c.faults);
}

// A level-99 player short of everything: every price unaffordable, no stone
// for the weapon upgrade, no gem for a draw.
TEST(UnavailableLook, APennilessLevel99LobbyDrawsWhatCannotBePressedInTheOneLook) {
    lobby_walk::LobbyWalk lobby = walk_records::lobby_at(walk_records::kLevel99, true);
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    Checker c(lobby.world());
    walk_and_check(lobby, c);
    EXPECT_GT(c.unavailable, 40);
    EXPECT_TRUE(c.faults.empty()) << c.faults.size() << " faults:\n" << first(c.faults);
}

// A new player meets the locked menus and rows; at level 30 two mercenaries
// are hired.
class NewPlayerUnavailableLook : public ::testing::TestWithParam<int> {};

TEST_P(NewPlayerUnavailableLook, WhatCannotBePressedWearsTheOneLook) {
    const int level = GetParam();
    lobby_walk::LobbyWalk lobby = walk_records::lobby_at(level);
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    Checker c(lobby.world());
    walk_and_check(lobby, c);
    EXPECT_GT(c.pressable + c.unavailable, 10);
    EXPECT_TRUE(c.faults.empty()) << c.faults.size() << " faults:\n" << first(c.faults);
}

INSTANTIATE_TEST_SUITE_P(Levels, NewPlayerUnavailableLook, ::testing::Values(0, 3, 5, 9, 13, 20, 30));

}  // namespace
