// The older lobby "3_Lobby" and the reward log: the panel states with the
// back key, the review panel beside a cloud confirmation, the delayed quit,
// the cloud load told by the keeper's result, and the ten-line log.

#include <gtest/gtest.h>

#include "data/DataManager.hpp"
#include "data/PlayerPrefsPro2.hpp"
#include "data/PrefKeys.hpp"
#include "frame_fixture.hpp"
#include "lobby/Legacy_Scenes.hpp"
#include "lobby/Lobby_Script.hpp"
#include "lobby/RewardManager.hpp"
#include "platform/prefs.hpp"
#include "ui/label.hpp"

namespace {

// Drives the older lobby and the reward log through a lobby fixture, with their scenes registered
// before each test. A test loads a scene, calls the screen's methods or sends it a message, runs
// frames so the panels catch up, then reads back the state, the shown panels, the preferences or
// the last message. The reference from open() belongs to the screen of that load, so a test that
// makes the scene load again must look the node up afresh.
struct Legacy : ::testing::Test {
    frame_test::Lobby f;
    void SetUp() override { lobby::register_legacy_scenes(*f.world); }
    Lobby_Script& open() {
        f.world->load_scene_now(Lobby_Script::kScene);
        f.frames(1);
        return *f.world->find_path("Lobby_Script")->get<Lobby_Script>();
    }
    // Which panels are shown, by state number.
    std::string shown(Lobby_Script& s) {
        // The position in this array is the state number passed to Btn_Lobby_, so the order must
        // match it. One digit per panel is enough for states 0 to 8.
        const NodeRef* panels[] = {&s.UI_NORMAL,  &s.UI_OPTION, &s.UI_GPC,    &s.UI_REVIEW, &s.UI_EXIT,
                                   &s.UI_Loading, &s.UI_R_SAVE, &s.UI_R_LOAD, &s.UI_INFOR};
        std::string out;
        for (int i = 0; i < 9; ++i) {
            if (f.active_self(*panels[i])) out += std::to_string(i);
        }
        return out;
    }
};

TEST_F(Legacy, TheBackKeyOpensAndClosesTheQuitQuestionAndLeavesTheWaitingStatesAlone) {
    Lobby_Script& s = open();
    EXPECT_EQ(shown(s), "0");
    f.back_key();
    EXPECT_EQ(shown(s), "4");
    f.back_key();
    EXPECT_EQ(shown(s), "0");
    for (int st : {1, 2, 3, 8}) {
        s.Btn_Lobby_(st);
        f.back_key();
        EXPECT_EQ(s.state(), 0) << st;
    }
    // The loading panel and the save and load confirmations: the back key must not dismiss them.
    for (int st : {5, 6, 7}) {
        s.Btn_Lobby_(st);
        f.back_key();
        EXPECT_EQ(s.state(), st) << st;
    }
    // From the save confirmation to the review: both stay shown.
    s.Btn_Lobby_(6);
    f.frames(1);
    s.Btn_Lobby_(3);
    f.frames(1);
    // Digits come in panel order, not in the order of opening: 6 was opened first, yet the text is
    // "36".
    EXPECT_EQ(shown(s), "36");
    s.Btn_Lobby_(42);  // no such state: nothing changes
    f.frames(1);
    EXPECT_EQ(shown(s), "36");
}

TEST_F(Legacy, QuitComesATenthOfASecondLaterAndTogglesFlipTheirPreference) {
    Lobby_Script& s = open();
    s.BTN_EFFECT();
    EXPECT_EQ(f.prefs->get_int("effectoff"), 1);
    EXPECT_EQ(s.SPRITE_EFFECT.get(*f.world)->sprite_name(), "BTN_OFF");
    s.BTN_EFFECT();
    EXPECT_EQ(f.prefs->get_int("effectoff"), 0);
    s.toexit();
    // At 60 frames a second, 3 frames are 0.05 s, before the quit is due; the 6 below bring it to
    // 0.15 s, past it.
    f.frames(3);
    EXPECT_FALSE(f.world->quit_requested());
    f.frames(6);
    EXPECT_TRUE(f.world->quit_requested());
}

TEST_F(Legacy, ACloudLoadIsToldByTheKeepersResult) {
    Lobby_Script& s = open();
    const int level = f.record().playerLevel;
    // Starts from the load confirmation, so that the return to state 0 can be seen.
    s.Btn_Lobby_(7);
    s.loadend("");
    EXPECT_EQ(f.message(2), "None_Data_Error");
    EXPECT_EQ(s.state(), 0);
    s.loadend("bm90IGEgc2F2ZQ==");
    EXPECT_EQ(f.message(2), "Load_Error");
    s.loadend_error();
    EXPECT_EQ(f.message(2), "Load_Error");
    // Longer than the 100 frames the successful load gets below, so a reload started by mistake
    // would show here.
    f.frames(120);
    EXPECT_EQ(f.world->scene_name(), Lobby_Script::kScene);
    EXPECT_EQ(f.record().playerLevel, level);
    EXPECT_NE(f.world->find_path("Lobby_Script"), nullptr);

    // A real save text: told, then the screen opens again on it.
    GameData other = f.record();
    // Only the copy changes, so the record can reach 33 only through the load.
    other.playerLevel = 33;
    DataManager& keeper = *DataManager::Instance();
    const std::string text = keeper.store().GetStringData(pref_keys::kGameData, other);
    ASSERT_FALSE(text.empty());
    // Taken before the load, because the reopened screen is a different node.
    eng::Node* before = f.world->find_path("Lobby_Script");
    s.loadend(text);
    EXPECT_EQ(f.message(1), "Data Load(Complete)");
    EXPECT_EQ(f.record().playerLevel, 33);
    f.frames(100);
    EXPECT_NE(f.world->find_path("Lobby_Script"), before);
}

TEST_F(Legacy, TheLogKeepsTenLinesNewestFirstAndItsScreenListsThem) {
    for (int i = 0; i < 10; ++i) f.prefs->set_string(RewardManager::key(i), "line " + std::to_string(i + 1));
    f.world->load_scene_now(lobby::kRewardLogScene);
    f.frames(1);
    RewardManager* m = RewardManager::instance;
    ASSERT_NE(m, nullptr);
    m->GetData("[FF0000]gems +5");
    EXPECT_EQ(f.prefs->get_string("RM_02"), "line 1");
    EXPECT_EQ(f.prefs->get_string("RM_10"), "line 9");
    const std::string newest = f.prefs->get_string("RM_01");
    // The entry gets a prefix in parentheses; only its brackets and the text after it are checked.
    EXPECT_EQ(newest.front(), '(');
    EXPECT_NE(newest.find(") [FF0000]gems +5"), std::string::npos) << newest;
    int kept = 0;
    for (int i = 0; i < 10; ++i) kept += f.prefs->get_string(RewardManager::key(i)).empty() ? 0 : 1;
    EXPECT_EQ(kept, 10);

    m->ShowText = true;
    f.frames(1);
    ui::Label* first = m->overlay_line(0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->node().active_in_hierarchy());
    EXPECT_FALSE(first->markup());  // shown as typed
    EXPECT_EQ(first->plain_text(), newest);

    f.world->load_scene_now(lobby::kRewardLogScene);
    f.frames(1);
    ui::Label* row = f.world->find_path("RewardScene/Label_Reard_1")->get<ui::Label>();
    // Rows count from 0, so row 1 holds the second newest line.
    EXPECT_EQ(row->text(), "line 1");
    f.world->send(f.world->find_path("RewardScene"), "Toback");
    EXPECT_FALSE(RewardManager::instance->ShowText);
    f.back_key();
    f.frames(1);
    EXPECT_EQ(f.world->scene_name(), Lobby_Script::kScene);
}

}  // namespace
