// Saves off the frame: the frame that asks for saves only snapshots the
// record, once for all it asked; the cipher and the commit run on the
// store's writer; every end of a run finds what was asked for on disk.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "data/DataBoot.hpp"
#include "data/DataManager.hpp"
#include "data/PrefKeys.hpp"
#include "engine/behaviour.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "prefs_fixture.hpp"
#include "tests/platform/prefs_blocker.hpp"

namespace {

// Changes the record and asks for a save `times` times in its next update.
class AsksForSaves : public eng::Behaviour {
public:
    int times = 0;
    int gem = 0;
    void update() override {
        DataManager* keeper = world().services().get<DataManager>();
        for (int i = 0; i < times && keeper != nullptr; ++i) {
            keeper->gameData.gem = gem + i;
            keeper->SaveData();
        }
        times = 0;
    }
};

struct SaveWriter : PrefsFixture {
    std::unique_ptr<eng::World> world;
    DataManager* keeper = nullptr;
    AsksForSaves* asker = nullptr;

    void boot() {
        prefs->start_writer();
        world = std::make_unique<eng::World>();
        world->services().set<plat::PrefStore>(prefs.get());
        world->launch().content_dir = std::filesystem::path(IDLE_SOURCE_DIR) / "content";
        world->launch().profile_dir = dir;
        world->launch().start_scene = "0_Logo";
        world->register_scene("0_Logo", [](eng::World&) {});
        world->build(data_boot::create_data_managers);
        world->load_scene_now("0_Logo");
        keeper = world->services().get<DataManager>();
        ASSERT_NE(keeper, nullptr);
        ASSERT_TRUE(keeper->finish_saves());  // the new game
        eng::Node* n = world->create("Asker");
        n->set_persistent();
        asker = n->add<AsksForSaves>();
    }
    void TearDown() override {
        world.reset();
        PrefsFixture::TearDown();
    }
    // The record on disk once the world has gone (its end flushes the writer)
    // and the store is opened again; -1 when none is stored.
    int gem_after_reopening() {
        world.reset();
        if (!prefs->flush()) return -1;
        reopen();
        PlayerPrefsPro2 store(*prefs);
        store.Init("KODRAVELMU");
        const auto r = store.GetClass(pref_keys::kGameData);
        return r ? r->gem : -1;
    }
    // The record as committed: the store's copy in memory follows commits only.
    int stored_gem() {
        auto r = keeper->store().GetClass(pref_keys::kGameData);
        return r ? r->gem : -1;
    }
};

TEST_F(SaveWriter, SavesAskedForInAFrameAreOneSnapshotWhoseCipherAndCommitRunOnTheWriter) {
    ASSERT_NO_FATAL_FAILURE(boot());
    const int before = stored_gem();
    Blocker blocker;
    const std::uint64_t held = prefs->write_in_background(blocker.job());
    blocker.wait_started();

    asker->times = 3;
    asker->gem = 100;
    world->step(0.02f);
    // The frame is over, its save is not: the job that encrypts and commits
    // it waits behind the held writer, so the frame did neither.
    EXPECT_TRUE(prefs->background_busy());
    EXPECT_EQ(stored_gem(), before);
    EXPECT_EQ(keeper->gameData.gem, 102);

    blocker.release();
    EXPECT_TRUE(keeper->finish_saves());
    EXPECT_EQ(stored_gem(), 102);
    // The three saves made one job: the next job's number is the one after it.
    EXPECT_EQ(prefs->write_in_background({}), held + 2);
}

// Saves asked for in later frames while the writer is still busy: each newer
// one replaces the one that waits, so only the newest record is written, and
// a replaced save is no failure.
TEST_F(SaveWriter, ASaveAskedForWhileAnEarlierOneWaitsReplacesIt) {
    ASSERT_NO_FATAL_FAILURE(boot());
    const int before = stored_gem();
    Blocker blocker;
    const std::uint64_t held = prefs->write_in_background(blocker.job());
    blocker.wait_started();
    for (int frame = 0; frame < 3; ++frame) {
        asker->times = 1;
        asker->gem = 200 + frame;
        world->step(0.02f);
        EXPECT_TRUE(prefs->background_busy());
    }
    EXPECT_EQ(stored_gem(), before);
    blocker.release();
    EXPECT_TRUE(keeper->finish_saves());
    EXPECT_EQ(stored_gem(), 202);
    // One job a frame: the three saves were asked for apart.
    EXPECT_EQ(prefs->write_in_background({}), held + 4);
    EXPECT_EQ(gem_after_reopening(), 202);
}

// Nobody waits for a save the game asks for in play: the frame does not
// signal the writer, which finds the snapshot on its own and commits it.
TEST_F(SaveWriter, ASaveNobodyWaitsForIsCommittedByTheWriterOnItsOwnAndTheFrameSignalsNothing) {
    ASSERT_NO_FATAL_FAILURE(boot());
    const std::uint64_t wakes = prefs->writer_wakes();
    asker->times = 1;
    asker->gem = 4321;
    world->step(0.02f);
    EXPECT_EQ(prefs->writer_wakes(), wakes);
    // Ten seconds bound a hung writer; the save lands within the writer's longest wait between looks.
    bool landed = false;
    for (int i = 0; i < 2000 && !landed; ++i) {
        landed = stored_gem() == 4321;
        if (!landed) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(landed);
    world->step(0.02f);  // takes the writer's result
    EXPECT_FALSE(keeper->last_save_failed());
    EXPECT_EQ(prefs->writer_wakes(), wakes);
    EXPECT_EQ(gem_after_reopening(), 4321);
}

TEST_F(SaveWriter, AnEndRightAfterASaveRequestFindsTheSaveOnDisk) {
    ASSERT_NO_FATAL_FAILURE(boot());
    Blocker blocker;
    prefs->write_in_background(blocker.job());
    blocker.wait_started();
    asker->times = 1;
    asker->gem = 777;
    world->step(0.02f);
    std::thread release([&blocker] { blocker.release(); });
    // An end that saves nothing itself (a run that is not leaving) still
    // waits for the save asked for.
    EXPECT_TRUE(data_boot::finish_run(*world, false));
    release.join();
    EXPECT_FALSE(prefs->background_busy());
    EXPECT_EQ(stored_gem(), 777);
    EXPECT_EQ(gem_after_reopening(), 777);
}

// A save asked for in a frame whose end never comes (the keeper goes with
// the world first) is still written.
TEST_F(SaveWriter, ASaveAskedForAsTheKeeperGoesIsWritten) {
    ASSERT_NO_FATAL_FAILURE(boot());
    keeper->gameData.gem = 31;
    // Inside a frame, as a destroy step at the world's end would ask.
    eng::HookHandle in_frame = keeper->hooks().in_frame.fill([] { return true; });
    keeper->SaveData();
    EXPECT_NE(stored_gem(), 31);
    EXPECT_EQ(gem_after_reopening(), 31);
}

}  // namespace
