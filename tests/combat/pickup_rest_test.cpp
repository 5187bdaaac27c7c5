// Pickups on the lobby's ground: a kill's loot dropped on one spot lands
// apart, each coin, material and chest its own pickup on its own delay; at
// rest they leave the physics' broad phase, yet a tap still takes one, and
// the wallet gets exactly what was dropped.

#include <gtest/gtest.h>

#include "combat/GamePlay_Scene.hpp"
#include "engine/input.hpp"
#include "engine/node.hpp"
#include "engine/physics_collider.hpp"
#include "engine/render_types.hpp"
#include "tests/combat/field_fixture.hpp"

namespace {

using field_fixture::Field;

class RestingPickups : public Field {
protected:
    void SetUp() override {
        Field::SetUp();
        make_field_gsm();
        step_seconds(0.05f);
        physics = eng::PhysicsWorld::of(world);
        // The lobby's ground, away from the field's zombie; the default camera
        // shows it (one world unit per screen unit).
        eng::Node* ground = world.create("Ground");
        ground->set_position({kDrop.x, kGroundTop - 0.25f});
        ground->add<eng::BoxCollider>(eng::Vec2{40.0f, 0.5f}, false);
    }
    int pickups() const {
        int n = 0;
        for (eng::Node* r : world.roots()) n += !r->is_destroyed() && r->tag() == "ITEM_LOBBY" ? 1 : 0;
        return n;
    }
    // A tap on the screen over a world point, as a finger gives it.
    void tap(eng::Vec2 at) {
        const eng::Vec2 screen{at.x + static_cast<float>(eng::kVirtualWidth) * 0.5f,
                               static_cast<float>(eng::kVirtualHeight) * 0.5f - at.y};
        world.input().feed_pointer_down(screen);
        world.step(1.0f / 60.0f);
        world.input().feed_pointer_up(screen);
        world.step(1.0f / 60.0f);
    }

    static constexpr eng::Vec2 kDrop{-200.0f, 0.0f};
    static constexpr float kGroundTop = -1.0f;
    eng::PhysicsWorld* physics = nullptr;
};

TEST_F(RestingPickups, AKillsLootLandsApartEachOnItsOwnDelayAndCreditsWhatWasDropped) {
    const double gold = gsm->Now_Gold();
    const int mat3 = gsm->Now_Material(3), mat5 = gsm->Now_Material(5), mat7 = gsm->Now_Material(7);
    // Six coins (210 gold), four materials (3 of #3, 2 of #5) and a chest of #7, all on one spot.
    for (int i = 1; i <= 6; ++i) items->Make_Gold_Lobby_Drop(10 * i, kDrop);
    items->Make_Drop_Item_Material(3, 2, kDrop, true);
    items->Make_Drop_Item_Material(3, 1, kDrop, true);
    items->Make_Drop_Item_Material(5, 1, kDrop, true);
    items->Make_Drop_Item_Material(5, 1, kDrop, true);
    items->Make_Drop_Item_Chest(0, 7, kDrop, true);
    world.step(1.0f / 60.0f);
    EXPECT_EQ(pickups(), 11) << "each drop stays its own pickup";

    step_seconds(0.9f);
    EXPECT_EQ(gsm->Now_Gold(), gold);
    step_seconds(0.2f);  // coins collect themselves after 1 s
    EXPECT_EQ(gsm->Now_Gold(), gold + 210);
    EXPECT_EQ(pickups(), 5);

    // The rest lie on the ground, none on another, and cost the step nothing.
    step_seconds(4.0f);
    std::vector<eng::Node*> lying;
    for (eng::Node* r : world.roots())
        if (!r->is_destroyed() && r->tag() == "ITEM_LOBBY") lying.push_back(r);
    ASSERT_EQ(lying.size(), 5u);
    for (eng::Node* p : lying) {
        const float radius = p->get<eng::CircleCollider>()->radius();
        EXPECT_NEAR(p->position().y, kGroundTop + radius, 0.02f) << p->name();
    }
    EXPECT_EQ(physics->resting_body_count(), 5u);
    EXPECT_EQ(gsm->Now_Material(3), mat3);

    // A tap takes a resting one at once: the chest opens into two pickups of #7.
    eng::Node* chest = live("Chest_0").front();
    world.random().script_ints({2, 10000});  // two materials, no gem
    tap(chest->position());
    EXPECT_EQ(count_live("Chest_0"), 0);
    EXPECT_EQ(count_live(combat_templates::material(7)), 2);

    // Materials collect themselves 10 s after they dropped, the chest's 10 s after it opened.
    step_seconds(5.0f);
    EXPECT_EQ(gsm->Now_Material(3), mat3 + 3);
    EXPECT_EQ(gsm->Now_Material(5), mat5 + 2);
    EXPECT_EQ(gsm->Now_Material(7), mat7);
    step_seconds(5.5f);
    EXPECT_EQ(gsm->Now_Material(7), mat7 + 2);
    EXPECT_EQ(pickups(), 0);
    EXPECT_EQ(physics->resting_body_count(), 0u) << "collected ones leave the resting tree";
    EXPECT_EQ(gsm->Now_Gold(), gold + 210);
}

}  // namespace
