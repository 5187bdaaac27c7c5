// The cloud slot's answers reach the player in the running game: the
// long-lived managers fill the slot's result hooks, and the lobby shows
// each result as a system message.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "combat/GameScript_GSM.hpp"
#include "data/DataManager.hpp"
#include "data/GPC_SaveLoad.hpp"
#include "engine/node.hpp"
#include "lobby/BootObjects.hpp"
#include "lobby/Cloud_Results.hpp"
#include "lobby/StartupScenes.hpp"
#include "lobby/VideoAds_Second.hpp"
#include "startup_fixture.hpp"
#include "tests/combat/game_world.hpp"
#include "ui/label.hpp"

namespace {

struct CloudLobby {
    startup_test::TempProfile root;  // the profile and the shared cloud folder beside it
    std::unique_ptr<plat::PrefStore> prefs;
    std::unique_ptr<game_world_test::GameWorld> game;

    CloudLobby() {
        std::filesystem::create_directories(root.dir() / "profile");
        std::string error;
        prefs = plat::PrefStore::open(root.dir() / "profile" / "prefs.sqlite", error);
        game = std::make_unique<game_world_test::GameWorld>(*prefs, root.dir() / "profile");
        game->world.build(lobby::create_startup_managers);
    }
    ~CloudLobby() { game.reset(); }

    eng::World& world() { return game->world; }
    GPC_SaveLoad& cloud() { return *world().services().get<GPC_SaveLoad>(); }
    DataManager& keeper() { return *world().services().get<DataManager>(); }
    bool run_until(const std::function<bool()>& done, int frames = 300) {
        for (int i = 0; i < frames && !done(); ++i) world().step(1.0f / 60.0f);
        return done();
    }
    void pass(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) world().step(1.0f / 60.0f);
    }
    // The text of the live system message of that colour, empty when none.
    std::string message(int colour) {
        eng::Node* n = world().find_path("SysMsg_" + std::to_string(colour) + "/Label_This");
        return n != nullptr ? n->get<ui::Label>()->text() : std::string();
    }
};

TEST(CloudResults, ACopyAskedForAndItsLoadAreShownInTheLobby) {
    CloudLobby f;
    ASSERT_TRUE(f.game->enter_first_scene());
    ASSERT_TRUE(f.world().load_scene_now(scenes::kLobby));
    f.cloud().Init();
    ASSERT_TRUE(f.run_until([&] { return f.cloud().IsLogined(); }));
    f.cloud().OpenSavedGame_Auto();
    ASSERT_TRUE(f.run_until([&] { return f.cloud().Check_Bool_Opend(); }));

    ASSERT_NE(GameScript_GSM::instance, nullptr);
    GameScript_GSM::instance->GetGold(5000);
    GameScript_GSM::instance->PlayerData_Save(false);
    const double saved_gold = GameScript_GSM::instance->Now_Gold();
    f.keeper().SaveData_Cloud(1);
    ASSERT_TRUE(f.run_until([&] { return !f.message(1).empty(); }));
    EXPECT_EQ(f.message(1), "Data Save(Complete)");
    f.pass(3.0f);  // the message goes

    // Gold earned after the copy is given up by loading it back: the lobby
    // opens again on the copy's wallet.
    GameScript_GSM::instance->GetGold(12345);
    GameScript_GSM::instance->PlayerData_Save(false);
    int lobby_loads = 0;
    f.world().add_scene_loaded_listener([&](const std::string& name) { lobby_loads += name == scenes::kLobby; });
    f.cloud().Load_Cloud();
    ASSERT_TRUE(f.run_until([&] { return lobby_loads > 0; }));
    // The message waits for the new lobby: the old one's objects are gone.
    ASSERT_TRUE(f.run_until([&] { return !f.message(1).empty(); }, 10));
    EXPECT_EQ(f.message(1), "Data Load(Complete)");
    ASSERT_NE(GameScript_GSM::instance, nullptr);
    EXPECT_EQ(GameScript_GSM::instance->Now_Gold(), saved_gold);
}

// An empty slot or a text that is not a save is not reported as a load.
TEST(CloudResults, AnEmptyOrUnreadableSlotIsAFailureAndTheSaveStays) {
    CloudLobby f;
    ASSERT_TRUE(f.game->enter_first_scene());
    ASSERT_TRUE(f.world().load_scene_now(scenes::kLobby));
    f.world().step(1.0f / 60.0f);
    ASSERT_TRUE(f.cloud().hooks().loadend);
    f.keeper().gameData.gold = 777;
    for (const auto& [text, shown] : {std::pair<std::string, std::string>{"", "None_Data_Error"},
                                      std::pair<std::string, std::string>{"not a save", "Load_Error"}}) {
        f.cloud().hooks().loadend(text);
        f.world().step(1.0f / 60.0f);
        EXPECT_EQ(f.message(2), shown);
        EXPECT_EQ(f.message(1), "");
        EXPECT_EQ(f.world().scene_name(), scenes::kLobby);
        EXPECT_EQ(f.keeper().gameData.gold, 777);
        f.pass(3.0f);  // the message goes
    }
}

// The first screen after consent asks the video service to load its
// placement; the hook it calls is filled by the long-lived managers.
TEST(CloudResults, TheAdLoadHookIsFilledFromTheFirstScene) {
    CloudLobby f;
    ASSERT_TRUE(f.game->enter_first_scene());
    ASSERT_NE(VideoAds_Second::instance, nullptr);
    EXPECT_EQ(VideoAds_Second::instance->ad_unit_id(), "rewardedVideo");
    EXPECT_TRUE(static_cast<bool>(ReQuest_Datas_Main::load_ad));
    f.game.reset();
    EXPECT_FALSE(static_cast<bool>(ReQuest_Datas_Main::load_ad));
}

}  // namespace
