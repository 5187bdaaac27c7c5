// The lobby as the game builds it, with a battle drone and a skin: the hero
// wears the skin's six parts and the gun, the drone bursts after the hero's
// shots, and a picture of it is written for the notes.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "combat/Ally_Templates.hpp"
#include "combat/GamePlay_Scene.hpp"
#include "combat/GameScript_GSM.hpp"
#include "combat/Set_Drone_Ob_Start.hpp"
#include "data/DataManager.hpp"
#include "engine/node.hpp"
#include "engine/screenshot.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "platform/prefs.hpp"
#include "tests/combat/game_world.hpp"

namespace {

// A fresh profile folder with its preference store, gone after the test.
class LobbyAllies : public ::testing::Test {
protected:
    void SetUp() override {
        dir =
            std::filesystem::temp_directory_path() / ("lobby_allies_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::string error;
        prefs = plat::PrefStore::open(dir / "prefs.sqlite", error);
        ASSERT_TRUE(prefs) << error;
    }
    void TearDown() override {
        prefs.reset();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    std::unique_ptr<plat::PrefStore> prefs;
};

TEST_F(LobbyAllies, HeroWearsItsSkinAndItsDroneBurstsAfterItsShots) {
    std::string error;
    prefs->set_int("autooff", 1);
    {
        game_world_test::GameWorld game(*prefs, dir);
        eng::World& world = game.world;
        ASSERT_TRUE(game.enter_first_scene());
        DataManager* keeper = world.services().get<DataManager>();
        ASSERT_NE(keeper, nullptr);
        keeper->gameData.Skin_Equiped = 5;
        keeper->gameData.Weapon_Equiped[0] = 12;
        keeper->gameData.Artipact_Lv[0] = 3;
        keeper->gameData.playerLevel = 20;  // no level-up popup over the field
        ASSERT_TRUE(world.load_scene_now(combat_scene::kSceneName));

        GameScript_GSM* gsm = GameScript_GSM::instance;
        ASSERT_NE(gsm, nullptr);
        eng::Node* drone_node = gsm->DroneOb.get(world);
        ASSERT_NE(drone_node, nullptr);
        Set_Drone_Ob_Start* drone = drone_node->get<Set_Drone_Ob_Start>();
        ASSERT_TRUE(drone->has_drone());
        EXPECT_EQ(drone->Drone_This.get(world)->name(), "Drone_3");

        // Every part shows skin 5, the gun weapon 12.
        eng::Node* looks = gsm->PlayerOb.get(world)->find_child("Player_HR");
        ASSERT_NE(looks, nullptr);
        for (const char* part : {"Head", "Body", "Arm_Right", "Arm_Left", "Foot_Right", "Foot_Left"}) {
            eng::Node* shown = looks->find_child(std::string(part) + "/" + part + "_5");
            ASSERT_NE(shown, nullptr) << part;
            EXPECT_TRUE(shown->active_self()) << part;
            EXPECT_TRUE(looks->find_child(std::string(part) + "/" + part + "_4")->active_self() == false) << part;
        }
        EXPECT_TRUE(looks->find_child("Guns/Gun_12")->active_self());
        EXPECT_EQ(looks->find_child("Head/Head_5")->get<eng::Sprite>()->sprite_name(),
                  ally_templates::part_sprite("head", 5));

        // The drone is ready a quarter of its cooldown in and the hero's next
        // shot starts its burst; the second burst comes a cooldown later, once
        // the opening cover is long gone.
        int bursts = 0;
        bool burst = false;
        bool was_attacking = false;
        for (int frame = 0; frame < 12 * 60 && !burst; ++frame) {
            world.step(1.0f / 60.0f);
            if (drone->attacking() && !was_attacking) ++bursts;
            was_attacking = drone->attacking();
            burst = bursts == 2 && drone->volleys_fired() >= 2;
        }
        ASSERT_TRUE(burst);
        EXPECT_GE(drone->packet()[0], 1);

        const auto shots = std::filesystem::path(IDLE_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(shots);
        EXPECT_TRUE(eng::save_screenshot(world, shots / "lobby_battle_drone.png", &error)) << error;
    }
}

// The first mercenary stands behind the hero's back: its gun never lies over
// the hero's gun.
TEST_F(LobbyAllies, TheFirstMercenaryStandsClearOfTheHerosGun) {
    {
        game_world_test::GameWorld game(*prefs, dir);
        eng::World& world = game.world;
        ASSERT_TRUE(game.enter_first_scene());
        ASSERT_TRUE(world.load_scene_now(combat_scene::kSceneName));
        eng::Node* hero_guns = GameScript_GSM::instance->PlayerOb.get(world)->find_child("Player_HR/Guns");
        eng::Node* friend_guns = nullptr;
        for (eng::Node* r : world.roots()) {
            if (r->name() == "Friend_0") friend_guns = r->find_child("Player_HR/Guns");
        }
        ASSERT_NE(hero_guns, nullptr);
        ASSERT_NE(friend_guns, nullptr);
        // A gun picture is 0.8 x 0.4 about its node: the two never meet
        // (behind the hero's back, or a step lower than the hero's gun).
        constexpr float kHalfGun = 0.4f, kHalfGunHeight = 0.2f;
        const eng::Vec2 f = friend_guns->position(), h = hero_guns->position();
        const bool apart_x = f.x + kHalfGun <= h.x - kHalfGun;
        const bool apart_y =
            f.y + kHalfGunHeight <= h.y - kHalfGunHeight || f.y - kHalfGunHeight >= h.y + kHalfGunHeight;
        EXPECT_TRUE(apart_x || apart_y) << "mercenary gun at " << f.x << ", " << f.y << "; hero's at " << h.x << ", "
                                        << h.y;
    }
}

}  // namespace
