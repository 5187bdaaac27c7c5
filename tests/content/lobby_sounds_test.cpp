// Forty seconds of the lobby battle from a new game on auto fire, heard
// through the silent back end: the gun, the hits, the coins, the first
// level-up and the pickups each sound, with clips of their own.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "combat/GamePlay_Scene.hpp"
#include "engine/audio.hpp"
#include "engine/world.hpp"
#include "platform/prefs.hpp"
#include "tests/combat/game_world.hpp"

namespace {

TEST(LobbySounds, FortySecondsOfPlaySoundTheGunHitsCoinsAndTheLevelUp) {
    const auto dir = std::filesystem::temp_directory_path() / ("lobby_sounds_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string error;
    std::unique_ptr<plat::PrefStore> prefs = plat::PrefStore::open(dir / "prefs.sqlite", error);
    ASSERT_TRUE(prefs) << error;
    prefs->set_int("autooff", 1);
    prefs->set_int("Tutorial", 1);
    std::set<std::string> heard;
    std::uint64_t plays = 0;
    {
        game_world_test::GameWorld game(*prefs, dir);
        eng::World& world = game.world;
        std::unique_ptr<eng::Audio> audio = eng::make_audio(world, {.silent = true});
        ASSERT_TRUE(game.enter_first_scene());
        ASSERT_TRUE(world.load_scene_now(combat_scene::kSceneName));
        for (int frame = 0; frame < 40 * 60; ++frame) {
            world.step(1.0f / 60.0f);
            heard.insert(audio->recent().begin(), audio->recent().end());
        }
        plays = audio->play_count();
        for (eng::Node* r : world.roots()) r->destroy();
        world.step(0.0f);
    }
    std::filesystem::remove_all(dir);
    std::string all;
    for (const std::string& h : heard) all += h + " ";
    for (const char* clip : {"shot_0", "hit_0", "coin", "levelup"}) EXPECT_EQ(heard.count(clip), 1u) << all;
    EXPECT_GE(heard.size(), 5u) << all;
    EXPECT_GT(plays, 100u) << "a shot a flash, a hit a bullet";
}

}  // namespace
