// Every caption of the built lobby's buttons, on every page the lobby walk
// opens: drawn in the middle of its plate (ink box against plate box, within
// 2 px up and down, 3 px across) and readable on it (WCAG contrast of at least 4.5 to 1 between the
// caption's fill and the plate's median colour under the caption's ink).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// The pixels that differ between the frames inside `in`.
Box ink(const eng::Image& with, const eng::Image& without, Box in) {
    Box b{in.x1, in.y1, in.x0, in.y0};
    for (int y = in.y0; y < in.y1; ++y) {
        for (int x = in.x0; x < in.x1; ++x) {
            const std::uint8_t *a = px(with, x, y), *c = px(without, x, y);
            if (std::abs(a[0] - c[0]) + std::abs(a[1] - c[1]) + std::abs(a[2] - c[2]) < 24) continue;
            b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y), b.x1 = std::max(b.x1, x + 1), b.y1 = std::max(b.y1, y + 1);
        }
    }
    return b;
}

ui::Color median(const eng::Image& im, Box in) {
    std::vector<int> ch[3];
    for (int y = in.y0; y < in.y1; ++y)
        for (int x = in.x0; x < in.x1; ++x)
            for (int k = 0; k < 3; ++k) ch[k].push_back(px(im, x, y)[k]);
    float out[3];
    for (int k = 0; k < 3; ++k) {
        auto mid = ch[k].begin() + static_cast<std::ptrdiff_t>(ch[k].size() / 2);
        std::nth_element(ch[k].begin(), mid, ch[k].end());
        out[k] = static_cast<float>(*mid) / 255.0f;
    }
    return {out[0], out[1], out[2], 1.0f};
}

void shown_captions(eng::Node* n, std::vector<ui::Label*>& out) {
    if (n == nullptr || !n->active_in_hierarchy()) return;
    if (ui::Label* l = n->get<ui::Label>(); l != nullptr && l->shown() && !l->plain_text().empty() &&
                                            l->plate() != nullptr && l->final_alpha() > 0.5f)
        out.push_back(l);
    for (eng::Node* c : n->children()) shown_captions(c, out);
}

struct Checker {
    explicit Checker(eng::World& w) : world(w) {}
    eng::World& world;
    std::set<std::uint64_t> seen;
    std::vector<std::string> off_centre, unreadable;
    int centred_checked = 0, contrast_checked = 0;

    void check(const std::string& where, eng::Node* root) {
        std::vector<ui::Label*> all, labels;
        shown_captions(root, all);
        for (ui::Label* l : all)
            if (seen.insert(l->node().id()).second) labels.push_back(l);
        if (labels.empty()) return;
        eng::Image with, without;
        ASSERT_TRUE(eng::capture_world(world, with));
        for (ui::Label* l : labels) l->set_enabled(false);
        ASSERT_TRUE(eng::capture_world(world, without));
        for (ui::Label* l : labels) l->set_enabled(true);
        for (ui::Label* l : labels) {
            const ui::Sprite* plate = l->plate();
            const Box pb = screen_box(plate->clipped_rect());
            // Where the text lies: a label sized to nothing (the builder's
            // default) spreads its text about its anchor by its alignment.
            ui::Rect tr = l->clipped_rect();
            if (tr.w <= 0.0f) {
                const float w = l->text_size().x + 8.0f;
                const float lead = l->alignment() == ui::Align::Left ? 0.0f : l->alignment() == ui::Align::Right ? 1.0f : 0.5f;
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
            if (l->outline_px() > 0.0f) continue;  // an outlined caption reads by its edge
            ++contrast_checked;
            const ui::Color fill = l->drawn_color(l->color());
            const float ratio = ui::contrast_ratio(fill, median(without, b));
            if (ratio < ui::kMinContrast) {
                std::ostringstream o;
                o << name << ": contrast " << ratio;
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

}  // namespace
