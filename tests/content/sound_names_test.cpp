// The sounds of the shipped game: every clip that the lobby's sound players,
// its buttons and the music player ask for by name exists, is not silent and
// peaks below full scale.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "combat/BGM_MANAGER.hpp"
#include "combat/EffectManager.hpp"
#include "combat/EffectManager_Sound.hpp"
#include "combat/GamePlay_Scene.hpp"
#include "data/DataManager.hpp"
#include "engine/audio_clip.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "platform/prefs.hpp"
#include "tests/combat/game_world.hpp"
#include "ui/button.hpp"

namespace {

// Builds the lobby once, gathers the clip names it asks for into one set, then measures the
// samples behind each name in the default clip bank. Sound lists pass through add, while
// collect_clicks walks the node trees for the sounds that buttons carry. The set holds copies of
// the strings, so the second half runs after the world is gone.
void collect_clicks(const eng::Node* n, std::set<std::string>& names) {
    if (const auto* b = n->get<ui::Button>(); b != nullptr && !b->click_sound().empty()) names.insert(b->click_sound());
    for (const eng::Node* c : n->children()) collect_clicks(c, names);
}

// Blank slots are dropped, because a name the bank can't find ends the test at its null check. The
// set folds repeats, so a clip shared by two lists is measured once.
void add(std::set<std::string>& names, const std::vector<std::string>& list) {
    for (const std::string& s : list) {
        if (!s.empty()) names.insert(s);
    }
}

TEST(SoundNames, EveryClipTheGameAsksForExistsIsAudibleAndPeaksBelowFullScale) {
    const auto dir = std::filesystem::temp_directory_path() / ("sound_names_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string error;
    std::unique_ptr<plat::PrefStore> prefs = plat::PrefStore::open(dir / "prefs.sqlite", error);
    ASSERT_TRUE(prefs) << error;
    std::set<std::string> names;
    {
        game_world_test::GameWorld game(*prefs, dir);
        eng::World& world = game.world;
        ASSERT_TRUE(game.enter_first_scene());
        // Set between the two scene loads: DataManager is there once the first scene is entered,
        // and the lobby then starts with a level 20 player.
        world.services().get<DataManager>()->gameData.playerLevel = 20;
        ASSERT_TRUE(world.load_scene_now(combat_scene::kSceneName));
        BGM_MANAGER* music = BGM_MANAGER::create_persistent(world);
        world.step(1.0f / 60.0f);

        ASSERT_NE(EffectManager_Gunfire::instance, nullptr);
        add(names, EffectManager_Gunfire::instance->AudioSound_);
        ASSERT_NE(EffectManager_Hit::instance, nullptr);
        add(names, EffectManager_Hit::instance->AudioSound_);
        ASSERT_NE(EffectManager_GamePlay::instance, nullptr);
        add(names, EffectManager_GamePlay::instance->AudioSound_);
        add(names, {EffectManager_GamePlay::instance->AudioSound_Get_Item});
        const EffectManager* hub = EffectManager::instance;
        ASSERT_NE(hub, nullptr);
        for (const auto* list : {&hub->AudioSound_, &hub->SFX_Button_Click, &hub->SFX_Success, &hub->SFX_Equip,
                                 &hub->SFX_Upgrade, &hub->SFX_Sell, &hub->SFX_Error, &hub->SFX_Fail}) {
            // Adding an empty list would change nothing and go unnoticed, so the emptiness check
            // has to come first.
            EXPECT_FALSE(list->empty());
            add(names, *list);
        }
        add(names, music->BGM_BOSS);
        for (const eng::Node* r : world.roots()) collect_clicks(r, names);
    }
    std::filesystem::remove_all(dir);

    // Each gun look, each hit kind, the pickups, the events and the music.
    for (const char* expected : {"shot_0", "shot_5", "hit_1", "hit_3", "coin", "gem", "item", "chest", "levelup",
                                 "draw", "success_0", "failure_0", "click_0", "error_0", "bgm_0", "bgm_6"}) {
        // Guards the loop below, which can only judge the names that were gathered.
        EXPECT_EQ(names.count(expected), 1u) << expected << " is asked for";
    }
    eng::ClipBankPtr bank = eng::make_default_clip_bank();
    for (const std::string& name : names) {
        const eng::AudioClip* clip = bank->find(name);
        ASSERT_NE(clip, nullptr) << name;
        int peak = 0;
        double sum = 0.0;
        for (std::int16_t s : clip->samples) {
            // Widening to int lets the lowest sample, -32768, count as 32768, which breaks both
            // peak limits.
            peak = std::max(peak, std::abs(static_cast<int>(s)));
            sum += static_cast<double>(s) * static_cast<double>(s);
        }
        // Root mean square as a share of full scale: a clip held at 3277 gives about 0.1, and the
        // 0.02 floor is about 655. A clip without samples gives 0/0, which is not a number, so the
        // floor check fails for it too.
        const double rms = std::sqrt(sum / static_cast<double>(clip->samples.size())) / 32767.0;
        EXPECT_GT(rms, 0.02) << name << " is nearly silent";
        EXPECT_LT(peak, 32767) << name << " reaches full scale";
        EXPECT_LT(peak, 30000) << name << " leaves no headroom";
    }
}

}  // namespace
