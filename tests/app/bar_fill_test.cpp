// Every progress bar the lobby shows reads by its fill: its empty part is
// clearly darker than its filled part, so a bar at 0 % or at a sliver never
// looks full. Looked at on every page the lobby walk opens, with the pictures
// the renderer draws (the generated art, tinted as the bar tints it).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/art_atlas.hpp"
#include "engine/node.hpp"
#include "engine/render_image.hpp"
#include "engine/world.hpp"
#include "tests/support/lobby_walk.hpp"
#include "ui/color.hpp"
#include "ui/progress_bar.hpp"

namespace {

float linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

// Relative luminance of a sprite's opaque pixels, averaged, tinted by `tint`.
float luminance(const std::string& sprite, ui::Color tint) {
    const eng::Image im = eng::generate_art(sprite);
    double sum = 0.0;
    int n = 0;
    for (std::size_t i = 0; i + 3 < im.rgba.size(); i += 4) {
        if (im.rgba[i + 3] < 200) continue;
        const float r = im.rgba[i] / 255.0f * tint.r, g = im.rgba[i + 1] / 255.0f * tint.g,
                    b = im.rgba[i + 2] / 255.0f * tint.b;
        sum += 0.2126f * linear(r) + 0.7152f * linear(g) + 0.0722f * linear(b);
        ++n;
    }
    return n > 0 ? static_cast<float>(sum / n) : 0.0f;
}

std::string path_of(const eng::Node& n) {
    return n.parent() != nullptr ? path_of(*n.parent()) + "/" + n.name() : n.name();
}

void shown_bars(eng::Node* n, std::set<ui::ProgressBar*>& out) {
    if (n == nullptr || !n->active_in_hierarchy()) return;
    if (auto* b = n->get<ui::ProgressBar>(); b != nullptr && b->shown()) out.insert(b);
    for (eng::Node* c : n->children()) shown_bars(c, out);
}

TEST(BarFill, EveryShownBarsEmptyPartIsClearlyDarkerThanItsFill) {
    lobby_walk::LobbyWalk lobby;
    ASSERT_TRUE(lobby.ready());
    std::set<std::string> seen;
    int bars = 0;
    auto check = [&](const std::string& where, eng::Node* root) {
        std::set<ui::ProgressBar*> found;
        shown_bars(root, found);
        for (ui::ProgressBar* b : found) {
            const std::string key = path_of(b->node()) + " " + b->background() + "/" + b->foreground();
            if (!seen.insert(key).second) continue;
            ++bars;
            const float back = luminance(b->background(), b->color());
            const float fill = luminance(b->foreground(), b->foreground_color());
            // WCAG's contrast between the filled and the empty part.
            const float ratio = (std::max(fill, back) + 0.05f) / (std::min(fill, back) + 0.05f);
            EXPECT_GT(fill, back) << where << ": " << key;
            EXPECT_GE(ratio, 2.0f) << where << ": " << key << " back " << back << " fill " << fill;
        }
    };
    check("lobby", lobby.world().find_path("GameScript_UI"));
    lobby.walk([&](const lobby_walk::Page& p) { check(p.path, p.root); });
    // The header, the collections, the mastery rows, the quests, the shop's draws.
    EXPECT_GE(bars, 5) << lobby.report();
}

}  // namespace
