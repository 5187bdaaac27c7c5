// Both drones as a player meets them over the built lobby, a new player's
// and a level-99 one: a supply drone hovering at each of the five reward
// spots, box shut and open, clear of the drone of the next spot, and the gem drone across the middle of the field
// lie under no widget the frame draws; a tap on the gem drone there reaches
// its tap target, with nothing of the interface but the battlefield's touch
// field (which fires, as every tap on the field does) under the pointer, and
// a real tap at the middle stops it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "combat/Drone_Ob.hpp"
#include "combat/Drone_Ob_GEM.hpp"
#include "combat/GameScript_GSM.hpp"
#include "combat/Hero_HUD.hpp"
#include "combat/ItemManager.hpp"
#include "engine/camera.hpp"
#include "engine/node.hpp"
#include "engine/physics_world.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "tests/support/lobby_walk.hpp"
#include "ui/label.hpp"
#include "ui/ui_space.hpp"
#include "ui/ui_system.hpp"
#include "ui/widget.hpp"

namespace {

using lobby_walk::LobbyWalk;

constexpr int kSpots = 5;  // the reward spots the level rewards take in turn

template <class Visit>
void each_node(eng::Node* n, const Visit& visit) {
    if (n == nullptr || n->is_destroyed() || !n->active_in_hierarchy()) return;
    visit(n);
    for (eng::Node* c : n->children()) each_node(c, visit);
}

template <class Visit>
void each_shown_node(eng::World& world, const Visit& visit) {
    for (eng::Node* root : world.roots()) each_node(root, visit);
}

// Everything of the drone that is drawn (its world sprites), as one screen rectangle.
eng::Rect drawn_box(eng::Node* drone) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    each_node(drone, [&](eng::Node* n) {
        for (const eng::Sprite* s : n->get_all<eng::Sprite>()) {
            if (!s->active_and_enabled() || !s->draw_visible()) continue;
            const eng::Rect r = s->screen_rect();
            x0 = std::min(x0, r.x), y0 = std::min(y0, r.y);
            x1 = std::max(x1, r.x + r.w), y1 = std::max(y1, r.y + r.h);
        }
    });
    return x1 > x0 ? eng::Rect{x0, y0, x1 - x0, y1 - y0} : eng::Rect{};
}

std::string box_text(const eng::Rect& r) {
    char b[96];
    std::snprintf(b, sizeof b, "(%.0f..%.0f, %.0f..%.0f)", r.x, r.x + r.w, r.y, r.y + r.h);
    return b;
}

// Where a widget draws (ui space): its visible part, and for a label the
// block of its text too, which a label sized to nothing spreads about its
// anchor by its alignment.
ui::Rect drawn_part(const ui::Widget& w) {
    ui::Rect r = w.clipped_rect();
    const auto* l = dynamic_cast<const ui::Label*>(&w);
    if (l == nullptr) return r;
    const ui::Rect box = w.rect();
    const eng::Vec2 text = l->text_size();
    const float edge = l->outline_px();
    const float lead = l->alignment() == ui::Align::Left ? 0.0f : l->alignment() == ui::Align::Right ? 1.0f : 0.5f;
    const float anchor = box.x + box.w * lead;
    const ui::Rect block{anchor - text.x * lead - edge, box.y + (box.h - text.y) * 0.5f - edge, text.x + 2.0f * edge,
                         text.y + 2.0f * edge};
    if (!w.inside_clip({block.x + block.w * 0.5f, block.y + block.h * 0.5f})) return r;  // scrolled out of its list
    if (r.empty()) return block;
    const float x0 = std::min(r.x, block.x), y0 = std::min(r.y, block.y);
    r = {x0, y0, std::max(r.x + r.w, block.x + block.w) - x0, std::max(r.y + r.h, block.y + block.h) - y0};
    return r;
}

// The widgets drawn now whose drawn part meets r (screen space), named
// with their boxes; empty when none does.
std::string drawn_widgets_over(eng::World& world, const eng::Rect& r) {
    std::string over;
    each_shown_node(world, [&](eng::Node* n) {
        for (const ui::Widget* w : n->get_all<ui::Widget>()) {
            const auto* d = dynamic_cast<const eng::Drawable*>(w);
            if (d == nullptr || !w->shown() || !d->draw_visible()) continue;
            const eng::Rect s = ui::Widget::to_screen(drawn_part(*w));
            if (!eng::intersect(s, r).empty()) over += " " + n->name() + " " + box_text(s);
        }
    });
    return over;
}

// What the pointer would meet at p (screen): the widget a press goes to,
// unless it is the battlefield's touch field, which leaves the world's tap
// ray alone; empty when the press reaches the field.
std::string widget_taking(eng::World& world, eng::Vec2 p) {
    ui::Widget* top = ui::hit_test(world, ui::screen_to_ui(p));
    if (top == nullptr || dynamic_cast<Hero_Touch_Field*>(top) != nullptr) return {};
    return top->node().name();
}

struct Lobby_Case {
    const char* who;
    int level;  // 0: the prepared level-99 record
};

LobbyWalk lobby_of(const Lobby_Case& c) { return c.level > 0 ? LobbyWalk::new_player(c.level) : LobbyWalk(); }

constexpr Lobby_Case kLobbies[] = {{"new player, level 1", 1}, {"new player, level 10", 10}, {"level 99", 0}};

TEST(DroneClearView, ASupplyDroneAtEachRewardSpotHoversUnderNoWidget) {
    for (const Lobby_Case& c : kLobbies) {
        SCOPED_TRACE(c.who);
        LobbyWalk lobby = lobby_of(c);
        ASSERT_TRUE(lobby.ready()) << lobby.report();
        ItemManager* items = ItemManager::instance;
        ASSERT_NE(items, nullptr);
        // One level reward after another (pictures only: nothing is credited).
        for (int i = 0; i < kSpots; ++i) {
            items->Make_Weapon_Lobby(2 + i, true);
            lobby.frames(1);
        }
        std::vector<eng::Node*> drones;
        each_shown_node(lobby.world(), [&](eng::Node* n) {
            if (n->get<Drone_Ob>() != nullptr) drones.push_back(n);
        });
        ASSERT_EQ(drones.size(), static_cast<std::size_t>(kSpots));
        // Hovering from 4.5 s (came in) to 10 s (leaves); its box opens at 7 s.
        lobby.frames(270);
        int looks = 0;
        for (int f = 270; f < 600; f += 15, lobby.frames(15)) {
            for (std::size_t d = 0; d < drones.size(); ++d) {
                const eng::Rect box = drawn_box(drones[d]);
                ASSERT_FALSE(box.empty()) << "spot " << d;
                EXPECT_EQ(drawn_widgets_over(lobby.world(), box), "")
                    << "spot " << d << " at " << f / 60.0f << " s, drone " << box_text(box);
                // Two level-ups in a row send two drones at once: they never touch.
                const eng::Rect next = drawn_box(drones[(d + 1) % drones.size()]);
                EXPECT_TRUE(eng::intersect(box, next).empty())
                    << "spots " << d << " and " << (d + 1) % drones.size() << " at " << f / 60.0f
                    << " s: " << box_text(box) << " and " << box_text(next);
                ++looks;
            }
        }
        EXPECT_GT(looks, 0);
    }
}

// The gem drone's whole crossing, from where it first shows at the right
// edge until it is out of sight at the left, lies under no drawn widget (it
// once slid under the Mastery shortcut as it left).
TEST(DroneClearView, TheGemDronesWholeCrossingIsUnderNoWidget) {
    for (const Lobby_Case& c : kLobbies) {
        SCOPED_TRACE(c.who);
        LobbyWalk lobby = lobby_of(c);
        ASSERT_TRUE(lobby.ready()) << lobby.report();
        eng::World& world = lobby.world();
        lobby.frames(240);  // the cover the lobby opens under has faded
        eng::Node* drone = make_gem_drone(world);
        ASSERT_NE(drone, nullptr);
        const eng::Vec2 screen{eng::Input::kScreenWidth, eng::Input::kScreenHeight};
        int looks = 0;
        bool seen = false;
        for (int f = 0; f < 60 * 20 && !drone->is_destroyed(); f += 6) {
            lobby.frames(6);
            if (drone->is_destroyed()) break;
            const eng::Rect box = drawn_box(drone);
            const bool in_sight = !eng::intersect(box, {0.0f, 0.0f, screen.x, screen.y}).empty();
            if (!in_sight) {
                if (seen) break;  // gone past the left edge
                continue;
            }
            seen = true;
            ++looks;
            EXPECT_EQ(drawn_widgets_over(world, box), "") << "at " << f / 60.0f << " s, drone " << box_text(box);
        }
        EXPECT_GE(looks, 40) << "it crosses the whole field in sight";
    }
}

TEST(DroneClearView, TheGemDroneAcrossTheMiddleOfTheFieldIsUnderNoWidgetAndTakesTheTap) {
    for (const Lobby_Case& c : kLobbies) {
        SCOPED_TRACE(c.who);
        LobbyWalk lobby = lobby_of(c);
        ASSERT_TRUE(lobby.ready()) << lobby.report();
        eng::World& world = lobby.world();
        eng::Node* drone = make_gem_drone(world);
        ASSERT_NE(drone, nullptr);
        Drone_Ob_GEM* gem = drone->get<Drone_Ob_GEM>();
        eng::Node* body = gem->Drone_Object.get(world);
        eng::Node* target = lobby_walk::find_below(drone, "Drone_In");
        ASSERT_NE(body, nullptr);
        ASSERT_NE(target, nullptr);
        const eng::Camera* cam = eng::Camera::main(world);
        ASSERT_NE(cam, nullptr);
        eng::PhysicsWorld* physics = eng::PhysicsWorld::of(world);
        ASSERT_NE(physics, nullptr);
        // The middle of the field: three units of its flight (2.5 s) about the
        // centre, looked at every tenth of a second; a player taps it at the end.
        constexpr float kMiddle = 1.5f, kTapAt = -1.4f;
        int looks = 0;
        for (int f = 0; f < 60 * 12 && body->position().x > kTapAt; ++f) {
            lobby.frames(1);
            if (std::abs(body->position().x) > kMiddle || f % 6 != 0) continue;
            ++looks;
            const eng::Rect box = drawn_box(drone);
            EXPECT_EQ(drawn_widgets_over(world, box), "")
                << "at x " << body->position().x << ", drone " << box_text(box);
            const eng::Vec2 tap = cam->world_to_screen(target->position());
            EXPECT_EQ(widget_taking(world, tap), "") << "a tap on the drone at x " << body->position().x;
            EXPECT_EQ(physics->pick_screen(tap, {GameScript_GSM::kTagItem, GameScript_GSM::kTagDrone}), target)
                << "the tap ray at " << tap.x << ", " << tap.y;
        }
        EXPECT_GE(looks, 20) << "it crosses the middle in about 2.5 s";
        ASSERT_EQ(gem->State_This, 0);
        ASSERT_LE(std::abs(body->position().x), kMiddle);
        const eng::Vec2 tap = cam->world_to_screen(target->position());
        eng::Input& in = world.input();
        in.feed_pointer_move(tap);
        in.feed_pointer_down(tap);
        lobby.frames(1);
        in.feed_pointer_up(tap);
        lobby.frames(2);
        EXPECT_EQ(gem->State_This, 1) << "tapped at " << tap.x << ", " << tap.y;
    }
}

}  // namespace
