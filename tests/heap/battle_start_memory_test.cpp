// What a battle's start holds at once. Its music is made when the battle
// starts; a minute of samples made whole in doubles (and grown into a
// buffer twice its size by the last bar's drums) took more than the lobby
// and the battle hold each, for a moment at every battle's start.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/PrefKeys.hpp"
#include "engine/audio_clip.hpp"
#include "engine/render_software.hpp"
#include "engine/world.hpp"
#include "heap_count.hpp"
#include "lobby/StartupScenes.hpp"
#include "platform/prefs.hpp"
#include "tests/support/lobby_walk.hpp"

namespace {

// Making a music loop holds little beside the clip it makes: the lobby's
// track and every battle mode's.
TEST(BattleStartMemory, MakingAMusicLoopHoldsLittleBesideTheClip) {
    const eng::ClipBankPtr bank = eng::make_default_clip_bank();
    for (int i = 0; i < 7; ++i) {
        const std::string name = "bgm_" + std::to_string(i);
        const std::size_t before = heap_count::live();
        heap_count::reset_peak();
        const eng::AudioClip* clip = bank->find(name);
        ASSERT_NE(clip, nullptr) << name;
        const std::size_t clip_bytes = clip->samples.size() * sizeof(std::int16_t);
        ASSERT_GT(clip->samples.size(), std::size_t(eng::kAudioRate) * 50) << name << ": a loop of about a minute";
        const std::size_t beside = heap_count::peak() - before - clip_bytes;
        EXPECT_LT(beside, clip_bytes / 4) << name << ": " << beside << " bytes held beside a clip of " << clip_bytes;
    }
}

std::vector<std::uint64_t> scene_ids(eng::World& w) {
    std::vector<std::uint64_t> ids;
    const auto walk = [&ids](eng::Node& n, const auto& self) -> void {
        ids.push_back(n.id());
        for (eng::Node* c : n.children()) self(*c, self);
    };
    for (eng::Node* root : w.roots()) {
        if (!root->persistent()) walk(*root, walk);
    }
    return ids;
}

// A battle started from the lobby: by its first frame none of the lobby's
// scene objects is left, and the heap never held much more during the load
// than the lobby or the battle hold when playing.
TEST(BattleStartMemory, TheLobbyIsGoneBeforeTheBattlesFirstFrameAndTheLoadHoldsNoMore) {
    lobby_walk::LobbyWalk lobby;
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    eng::World& w = lobby.world();
    lobby.frames(300);  // its music plays, its menus warm up
    ASSERT_EQ(w.scene_name(), scenes::kLobby);
    const std::vector<std::uint64_t> lobby_ids = scene_ids(w);
    ASSERT_GT(lobby_ids.size(), 1000u) << "the lobby with every menu";
    const std::size_t lobby_live = heap_count::live();

    auto* prefs = w.services().get<plat::PrefStore>();
    ASSERT_NE(prefs, nullptr);
    ASSERT_TRUE(prefs->set_int(pref_keys::kMode, 0) && prefs->set_int(pref_keys::kStage, 1));
    heap_count::reset_peak();
    w.load_scene(scenes::kToBattle);
    for (int i = 0; i < 600 && w.scene_name() != scenes::kBattle; ++i) lobby.frames(1);
    ASSERT_EQ(w.scene_name(), scenes::kBattle);
    // Built, not yet stepped: the battle's first frame is next.
    const std::size_t load_peak = heap_count::peak();
    std::size_t left = 0;
    for (std::uint64_t id : lobby_ids) left += w.by_id(id) != nullptr ? 1 : 0;
    EXPECT_EQ(left, 0u) << "of the lobby's " << lobby_ids.size() << " scene objects";

    heap_count::reset_peak();
    lobby.frames(300);
    const std::size_t battle_peak = heap_count::peak();
    const std::size_t larger = std::max(lobby_live, battle_peak);
    EXPECT_LE(double(load_peak), 1.1 * double(larger))
        << "load " << load_peak << " bytes, lobby " << lobby_live << ", battle " << battle_peak;
}

// A battle started from the lobby drawn in software: once it has played a
// while, the renderer holds what the battle draws and not the lobby's art
// and texts (its menus' pictures, made ahead): no more than a renderer that
// drew only the battle.
TEST(BattleStartMemory, ABattleAfterTheLobbyKeepsOnlyTheBattlesPictures) {
    lobby_walk::LobbyWalk lobby;
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    eng::World& w = lobby.world();
    w.set_renderer(std::make_unique<eng::SoftwareRenderer>());
    lobby.frames(400);  // its menus' pictures warm up
    auto* prefs = w.services().get<plat::PrefStore>();
    ASSERT_NE(prefs, nullptr);
    ASSERT_TRUE(prefs->set_int(pref_keys::kMode, 0) && prefs->set_int(pref_keys::kStage, 1));
    w.load_scene(scenes::kToBattle);
    for (int i = 0; i < 600 && w.scene_name() != scenes::kBattle; ++i) lobby.frames(1);
    ASSERT_EQ(w.scene_name(), scenes::kBattle);
    lobby.frames(300);
    const std::size_t kept = heap_count::live();
    // The same battle from here drawn by a renderer that has seen only it.
    w.set_renderer(std::make_unique<eng::SoftwareRenderer>());
    lobby.frames(300);
    const std::size_t fresh = heap_count::live();
    EXPECT_LE(double(kept), 1.02 * double(fresh)) << "kept " << kept << " bytes, fresh " << fresh;
}

}  // namespace
