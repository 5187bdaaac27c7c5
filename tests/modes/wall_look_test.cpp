// The wall reads as whole in every walled mode while it takes hits: on the
// drawn frame, through the whole blink of a landing hit, the fence stands out
// from the field behind it nearly as much as it does unhit (its
// ink measured as the frame with the fence against the same frame without
// it), in the hunt, the boss raid and the adventure alike.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/node.hpp"
#include "engine/render_image.hpp"
#include "engine/screenshot.hpp"
#include "engine/sprite.hpp"
#include "modes/Battle_Actors_Part.hpp"
#include "modes/Battle_Types.hpp"
#include "modes/Wall_Ob.hpp"
#include "scene_fixture.hpp"
#include "tests/support/figures.hpp"

namespace {

using scene_test::Battle;

Wall_Ob* find_wall(eng::World& w) {
    std::vector<eng::Node*> stack(w.roots().begin(), w.roots().end());
    while (!stack.empty()) {
        eng::Node* n = stack.back();
        stack.pop_back();
        if (n->is_destroyed()) continue;
        if (auto* wall = n->get<Wall_Ob>()) return wall;
        for (eng::Node* c : n->children()) stack.push_back(c);
    }
    return nullptr;
}

// How much the fence's pictures change the drawn frame inside their box:
// the sum of every channel's difference between the frame with them and
// the frame without them.
double fence_ink(eng::World& w, const Wall_Ob& wall) {
    eng::Rect box{};
    for (const eng::Sprite* s : wall.WallOb) box = figures::join(box, s->screen_rect());
    eng::Image with, without;
    if (!eng::capture_world(w, with)) return -1.0;
    for (eng::Sprite* s : wall.WallOb) s->set_enabled(false);
    const bool ok = eng::capture_world(w, without);
    for (eng::Sprite* s : wall.WallOb) s->set_enabled(true);
    if (!ok) return -1.0;
    double sum = 0.0;
    const int x0 = std::max(0, static_cast<int>(box.x)), y0 = std::max(0, static_cast<int>(box.y));
    const int x1 = std::min(with.width, static_cast<int>(box.x + box.w)),
              y1 = std::min(with.height, static_cast<int>(box.y + box.h));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const eng::Rgba a = with.pixel(x, y), b = without.pixel(x, y);
            sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
        }
    }
    return sum;
}

TEST(WallLook, TheWallReadsAsWholeThroughEveryHitsBlinkInEveryWalledMode) {
    const struct {
        int mode;
        const char* name;
    } modes[] = {{battle::M0, "hunting"}, {battle::M1_BOSSRAID, "boss raid"}, {battle::M4_ADV, "adventure"}};
    for (const auto& m : modes) {
        SCOPED_TRACE(m.name);
        Battle t({modes::battle_actors_part()});  // the real field, wall and all
        t.enter(m.mode, 1);
        t.play();
        Wall_Ob* wall = find_wall(*t.world);
        ASSERT_NE(wall, nullptr);
        ASSERT_FALSE(wall->WallOb.empty());
        const double whole = fence_ink(*t.world, *wall);
        ASSERT_GT(whole, 0.0) << "the fence is not drawn";
        // A hit that lands (no miss, no block), then its blink frame by frame.
        wall->Player_Miss = -1.0f;
        wall->Player_Block = -1.0f;
        wall->getdamage(1);
        ASSERT_TRUE(wall->Invincibility) << "the hit did not land";
        double faintest = whole;
        for (int frame = 0; frame < 24; ++frame) {
            faintest = std::min(faintest, fence_ink(*t.world, *wall));
            t.seconds(0.05f);
        }
        // A fence faded to a quarter of its colours keeps about a quarter of its ink.
        EXPECT_GE(faintest, whole * 0.6) << "the fence fades to " << faintest / whole << " of its unhit ink";
    }
}

}  // namespace
