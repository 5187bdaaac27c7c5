// Every caption of the built lobby's buttons, on every page the lobby walk
// opens, for a level-99 player and a new one at each of levels 0 to 10:
// drawn in the middle of its plate (ink box against plate box, within 2 px
// up and down, 3 px across) and readable on it, as drawn: the WCAG contrast
// of the glyphs' colour read off the frame against the plate's median colour
// under them, at least 4.5 to 1 (outlined captions too, by their fill).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/node.hpp"
#include "engine/render_image.hpp"
#include "engine/screenshot.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "tests/support/lobby_walk.hpp"
#include "ui/button.hpp"
#include "ui/caption_contrast.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"
#include "ui/ui_space.hpp"
#include "ui/ui_system.hpp"

namespace {

struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels, x1 and y1 one past
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    float cx() const { return (x0 + x1) * 0.5f; }
    float cy() const { return (y0 + y1) * 0.5f; }
};

Box screen_box(const ui::Rect& r) {
    const eng::Vec2 tl = ui::ui_to_screen({r.x, r.top()});
    Box b{static_cast<int>(std::floor(tl.x)), static_cast<int>(std::floor(tl.y)),
          static_cast<int>(std::ceil(tl.x + r.w)), static_cast<int>(std::ceil(tl.y + r.h))};
    b.x0 = std::max(b.x0, 0), b.y0 = std::max(b.y0, 0), b.x1 = std::min(b.x1, 720), b.y1 = std::min(b.y1, 1280);
    return b;
}

const std::uint8_t* px(const eng::Image& im, int x, int y) {
    return im.rgba.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(im.width) + x) * 4u;
}

std::string hex(ui::Color c) {
    char out[8];
    std::snprintf(out, sizeof out, "#%02X%02X%02X", static_cast<int>(std::lround(c.r * 255.0f)),
                  static_cast<int>(std::lround(c.g * 255.0f)), static_cast<int>(std::lround(c.b * 255.0f)));
    return out;
}

// The pixels that differ between the frames inside `in` (a faint caption
// too: a low threshold, so that a caption nearly the plate's colour is found
// and measured rather than passed over).
Box ink(const eng::Image& with, const eng::Image& without, Box in) {
    Box b{in.x1, in.y1, in.x0, in.y0};
    for (int y = in.y0; y < in.y1; ++y) {
        for (int x = in.x0; x < in.x1; ++x) {
            const std::uint8_t *a = px(with, x, y), *c = px(without, x, y);
            if (std::abs(a[0] - c[0]) + std::abs(a[1] - c[1]) + std::abs(a[2] - c[2]) < 12) continue;
            b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y), b.x1 = std::max(b.x1, x + 1),
            b.y1 = std::max(b.y1, y + 1);
        }
    }
    return b;
}

// Each channel's median over the pixels of `in` that `keep(x, y)` takes.
template <class Keep>
ui::Color median(const eng::Image& im, Box in, Keep keep) {
    std::vector<int> ch[3];
    for (int y = in.y0; y < in.y1; ++y)
        for (int x = in.x0; x < in.x1; ++x) {
            if (!keep(x, y)) continue;
            for (int k = 0; k < 3; ++k) ch[k].push_back(px(im, x, y)[k]);
        }
    float out[3] = {0.0f, 0.0f, 0.0f};
    for (int k = 0; k < 3 && !ch[k].empty(); ++k) {
        auto mid = ch[k].begin() + static_cast<std::ptrdiff_t>(ch[k].size() / 2);
        std::nth_element(ch[k].begin(), mid, ch[k].end());
        out[k] = static_cast<float>(*mid) / 255.0f;
    }
    return {out[0], out[1], out[2], 1.0f};
}

ui::Color median(const eng::Image& im, Box in) {
    return median(im, in, [](int, int) { return true; });
}

// The colour the caption's glyphs are drawn in, read off the frame: the
// pixels the glyphs cover wholly are those that differ most from the frame
// without them, and their median is the ink (the softened edges lie between
// ink and plate, and say nothing of either).
ui::Color drawn_ink(const eng::Image& with, const eng::Image& without, Box b) {
    const auto diff = [&](int x, int y) {
        const std::uint8_t *a = px(with, x, y), *c = px(without, x, y);
        return std::abs(a[0] - c[0]) + std::abs(a[1] - c[1]) + std::abs(a[2] - c[2]);
    };
    int most = 0;
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) most = std::max(most, diff(x, y));
    return median(with, b, [&](int x, int y) { return diff(x, y) * 4 >= most * 3; });
}

// What a caption lies on: the plate the label found, else the picture of the
// pressable node it is on (found here, so that a caption the label does not
// know as one is measured too).
const ui::Sprite* plate_of(const ui::Label& l) {
    if (const ui::Sprite* p = l.plate()) return p;
    const eng::Node* parent = l.node().parent();
    if (parent == nullptr) return nullptr;
    bool pressable = false;
    for (const ui::Widget* w : parent->get_all<ui::Widget>()) pressable = pressable || w->hit_target();
    return pressable ? parent->get<ui::Sprite>() : nullptr;
}

void shown_captions(eng::Node* n, std::vector<ui::Label*>& out) {
    if (n == nullptr || !n->active_in_hierarchy()) return;
    if (ui::Label* l = n->get<ui::Label>();
        l != nullptr && l->shown() && !l->plain_text().empty() && plate_of(*l) != nullptr && l->final_alpha() > 0.5f)
        out.push_back(l);
    for (eng::Node* c : n->children()) shown_captions(c, out);
}

struct Checker {
    explicit Checker(eng::World& w) : world(w) {}
    eng::World& world;
    std::set<std::uint64_t> seen;
    std::vector<std::string> off_centre, unreadable;
    int centred_checked = 0, contrast_checked = 0;
    // Check each caption once (a page shown again adds nothing), or at every call.
    bool once = true;

    void check(const std::string& where, eng::Node* root) {
        std::vector<ui::Label*> all, labels;
        shown_captions(root, all);
        for (ui::Label* l : all)
            if (!once || seen.insert(l->node().id()).second) labels.push_back(l);
        if (labels.empty()) return;
        // The frame as drawn, the frame without the captions (their plates),
        // and, where a caption is outlined, the frame with its edge lifted
        // off (the fill's own pixels, found as for any other caption).
        eng::Image with, without, filled;
        ASSERT_TRUE(eng::capture_world(world, with));
        std::vector<std::pair<ui::Label*, ui::Color>> edged;
        for (ui::Label* l : labels)
            if (l->outline_px() > 0.0f) edged.emplace_back(l, l->outline_color());
        for (auto& [l, c] : edged) l->set_outline({c.r, c.g, c.b, 0.0f}, l->outline_px());
        if (!edged.empty()) {
            ASSERT_TRUE(eng::capture_world(world, filled));
        }
        for (auto& [l, c] : edged) l->set_outline(c, l->outline_px());
        for (ui::Label* l : labels) l->set_enabled(false);
        ASSERT_TRUE(eng::capture_world(world, without));
        for (ui::Label* l : labels) l->set_enabled(true);
        for (ui::Label* l : labels) {
            const ui::Sprite* plate = plate_of(*l);
            const Box pb = screen_box(plate->clipped_rect());
            // Where the text lies: a label sized to nothing (the builder's
            // default) spreads its text about its anchor by its alignment.
            ui::Rect tr = l->clipped_rect();
            if (tr.w <= 0.0f) {
                const float w = l->text_size().x + 8.0f;
                const float lead = l->alignment() == ui::Align::Left    ? 0.0f
                                   : l->alignment() == ui::Align::Right ? 1.0f
                                                                        : 0.5f;
                tr.x -= w * lead;
                tr.w = w;
            }
            Box lb = screen_box(tr);
            lb = {std::max(lb.x0, pb.x0) - 4, std::max(lb.y0, pb.y0) - 4, std::min(lb.x1, pb.x1) + 4,
                  std::min(lb.y1, pb.y1) + 4};
            lb = {std::max(lb.x0, 0), std::max(lb.y0, 0), std::min(lb.x1, 720), std::min(lb.y1, 1280)};
            if (lb.empty()) continue;
            const Box b = ink(with, without, lb);
            if (b.empty()) continue;  // covered, or clipped away
            const std::string name = where + " " + l->node().parent()->name() + " \"" + l->plain_text() + "\"";
            // Laid out in the plate's middle: the drawn ink must be there too.
            const ui::Rect lr = l->rect(), pr = plate->rect();
            const bool meant_centred = std::fabs(lr.x + lr.w * 0.5f - (pr.x + pr.w * 0.5f)) < 0.5f &&
                                       std::fabs(lr.y + lr.h * 0.5f - (pr.y + pr.h * 0.5f)) < 0.5f &&
                                       l->alignment() == ui::Align::Center && l->lines().size() == 1 &&
                                       plate->clipped_rect() == pr;
            if (meant_centred) {
                ++centred_checked;
                const Box full = screen_box(pr);
                const float dx = b.cx() - full.cx(), dy = b.cy() - full.cy();
                // Across, the glyphs' side bearings are the font's: a pixel more.
                if (std::fabs(dx) > 3.0f || std::fabs(dy) > 2.0f) {
                    std::ostringstream o;
                    o << name << ": ink off the plate's middle by " << dx << ", " << dy;
                    off_centre.push_back(o.str());
                }
            }
            // The glyphs' drawn colour against the plate's drawn colour under them.
            const bool outlined = l->outline_px() > 0.0f;
            const eng::Image& fill = outlined ? filled : with;
            const Box fb = outlined ? ink(fill, without, lb) : b;
            if (fb.empty()) continue;
            ++contrast_checked;
            const ui::Color text = drawn_ink(fill, without, fb), back = median(without, fb);
            const float ratio = ui::contrast_ratio(text, back);
            if (ratio < ui::kMinContrast) {
                std::ostringstream o;
                o << name << ": contrast " << ratio << " (ink " << hex(text) << " on " << hex(back) << ")";
                unreadable.push_back(o.str());
            }
        }
    }
};

std::string first(const std::vector<std::string>& v, std::size_t n = 40) {
    std::string s;
    for (std::size_t i = 0; i < v.size() && i < n; ++i) s += v[i] + "\n";
    return s;
}

TEST(CaptionReadability, EveryButtonCaptionOfTheLobbySitsInItsPlatesMiddleAndReads) {
    lobby_walk::LobbyWalk lobby;
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    Checker c(lobby.world());
    c.check("lobby", &lobby.ui().node());  // the bottom bar, the shortcuts, the header
    lobby.walk([&](const lobby_walk::Page& p) { c.check(p.path, p.root); });
    // The quit question and the gem drone's choice are lobby buttons too.
    lobby.ui().UI_0_STATE = 2;
    lobby.ui().SetUI_1();
    lobby.frames(2);
    c.check("quit", &lobby.ui().node());
    lobby.ui().UI_0_STATE = 6;
    lobby.ui().SetUI_1();
    lobby.frames(2);
    c.check("gem choice", &lobby.ui().node());
    EXPECT_GT(c.centred_checked, 100);
    EXPECT_GT(c.contrast_checked, 150);
    EXPECT_TRUE(c.off_centre.empty()) << c.off_centre.size() << " off centre:\n" << first(c.off_centre);
    EXPECT_TRUE(c.unreadable.empty()) << c.unreadable.size() << " unreadable:\n" << first(c.unreadable);
}

// A new player meets the locked menus, the unaffordable rows and the first
// battle's Start: the lobby at each of the first ten levels, with the stat
// point each level-up gave, reads the same as a level-99 one.
class NewPlayerCaptions : public ::testing::TestWithParam<int> {};

TEST_P(NewPlayerCaptions, EveryButtonCaptionOfTheLobbyReads) {
    lobby_walk::LobbyWalk lobby = lobby_walk::LobbyWalk::new_player(GetParam());
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    Checker c(lobby.world());
    c.check("lobby", &lobby.ui().node());
    lobby.walk([&](const lobby_walk::Page& p) { c.check(p.path, p.root); });
    EXPECT_GT(c.contrast_checked, 10);  // a level-0 lobby opens few menus
    EXPECT_TRUE(c.unreadable.empty()) << c.unreadable.size() << " unreadable:\n" << first(c.unreadable);
}

INSTANTIATE_TEST_SUITE_P(Levels, NewPlayerCaptions, ::testing::Range(0, 11));

// The first battle's Start glows under its caption: once the menu has
// settled (a fresh lobby draws this menu's texts some frames after it
// opens), it reads at every step of a second, a tenth apart.
TEST(CaptionReadability, TheBattleMenusGlowingStartReadsAtEveryStep) {
    lobby_walk::LobbyWalk lobby = lobby_walk::LobbyWalk::new_player(9);  // the menu opens at level 9
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    ASSERT_TRUE(lobby.open_menu(5)) << lobby.report();
    eng::Node* root = lobby.ui().UI_1[5].get(lobby.world());
    eng::Node* start = lobby_walk::find_below(root, "BTN_ENTER");
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(start->active_in_hierarchy()) << "the first stage offers no Start";
    lobby.frames(120);
    Checker c(lobby.world());
    c.once = false;
    std::vector<std::string> unseen;
    for (int step = 0; step < 10; ++step) {
        const int before = c.contrast_checked;
        c.check("battle menu step " + std::to_string(step), start);
        if (c.contrast_checked == before) {
            eng::Node* n = start->find_child("Label");
            const ui::Label* l = n != nullptr ? n->get<ui::Label>() : nullptr;
            std::ostringstream o;
            o << "step " << step << ": not measured";
            if (l != nullptr) {
                const ui::Rect r = l->rect();
                const ui::Widget* top = ui::hit_test(lobby.world(), {r.x + r.w * 0.5f, r.y + r.h * 0.5f});
                o << " (alpha " << l->final_alpha() << ", shown " << l->shown() << ", plate "
                  << (plate_of(*l) != nullptr) << ", on top "
                  << (top != nullptr ? top->node().name() : std::string("nothing")) << ")";
            }
            unseen.push_back(o.str());
        }
        lobby.frames(6);
    }
    EXPECT_TRUE(unseen.empty()) << first(unseen);
    EXPECT_TRUE(c.unreadable.empty()) << c.unreadable.size() << " unreadable:\n" << first(c.unreadable);
}

}  // namespace
