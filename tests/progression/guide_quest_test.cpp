// The guide quest on the real lobby with the shipped chain: which quest is
// current, the progress and text of every quest type, the red and green
// goal line with its claim button and red dot, the light refresh on kills,
// the claim (pays, resets the guide counters only, moves on; refused on a
// closed gate or an unmet goal), the fold kept in the preference, and the
// popup gone for good after the last claim.

#include <gtest/gtest.h>

#include <utility>

#include "combat/GameScript_GSM.hpp"
#include "combat/TrackingManager.hpp"
#include "data/DataTableManager.hpp"
#include "data/PrefKeys.hpp"
#include "data/text_ids.hpp"
#include "lobby/State_Manager.hpp"
#include "platform/prefs.hpp"
#include "progression/FastQuest.hpp"
#include "progression/Quest_Frame.hpp"
#include "screen_fixture.hpp"
#include "tests/lobby/drawn_boxes.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace {

namespace t = text_ids::lang;

struct GuideLobby : screen_test::Screens {
    GuideLobby() : screen_test::Screens({progression::build_guide_quest_part}) {}
    FastQuest& fq() { return *FastQuest::instance; }
    std::string name() { return fq().Label_Quest_Name.get(*world)->text(); }
    std::string lang(int id) { return DataTableManager::Instance->GetLanguageData(id); }
    std::string info(int id) { return DataTableManager::Instance->GetInfortextData(id); }
    void claim_through(int q) {
        for (int i = 1; i <= q; ++i) record().Fast_Quest[static_cast<std::size_t>(i)] = true;
    }
    plat::PrefStore& prefs() { return *world->services().get<plat::PrefStore>(); }
};

TEST(GuideQuest, CurrentQuestIsTheFirstUnclaimed) {
    GuideLobby lobby;
    lobby.claim_through(4);
    lobby.record().Fast_Quest[7] = true;
    lobby.open();
    EXPECT_EQ(lobby.fq().Now_Quest_Index(), 5);
    EXPECT_EQ(lobby.fq().now_quest, 5);
    EXPECT_EQ(lobby.record().Fast_Quest_Now_index, 5);
    lobby.claim_through(99);
    EXPECT_EQ(lobby.fq().Now_Quest_Index(), 100);
}

TEST(GuideQuest, ProgressAndTextOfEachType) {
    GuideLobby lobby;
    lobby.open();
    GameData& gd = lobby.record();
    gd.Fast_Quest_Now_Value = {};
    gd.Fast_Quest_Now_Value[1] = 11;
    gd.Fast_Quest_Now_Value[2] = 12;
    gd.Fast_Quest_Now_Value[3] = 13;
    gd.Fast_Quest_Now_Value[4] = 14;
    gd.Fast_Quest_Now_Value[8] = 18;
    gd.Maxstageclear[0] = 21;
    gd.Maxstageclear[1] = 22;
    gd.playerLevel = 23;
    gd.Ability_Lv[0] = 30;
    gd.Ability_Lv[3] = 33;
    struct Case {
        int type, sub, progress;
        std::string text;
    };
    const Case cases[] = {
        {1, 0, 11, lobby.lang(t::DEFEAT_ZOMBIES)},
        {2, 0, 12, lobby.lang(t::DEFEAT_ZOMBIES) + " [" + lobby.lang(t::BOSS) + "]"},
        {3, 0, 13, lobby.lang(t::DRAW) + " [" + lobby.lang(t::HERO) + "]"},
        {4, 0, 14, lobby.lang(t::WATCH_VIDEOS)},
        {5, 0, 21, lobby.lang(t::DUNGEON) + "[" + lobby.lang(t::MODE_HUNTING) + "]"},
        {5, 1, 22, lobby.lang(t::DUNGEON) + "[" + lobby.lang(t::BOSS_RAID) + "]"},
        {6, 0, 23, lobby.lang(t::REACH_LEVEL) + " Lv."},
        {7, 0, 30, lobby.lang(t::UPGRADE) + "[" + lobby.info(1) + "] Lv."},
        {7, 3, 33, lobby.lang(t::UPGRADE) + "[" + lobby.info(4) + "] Lv."},
        // A sub-type outside the list, or another type, reads the counter of that type and has no text.
        {5, 2, 0, ""},
        {7, 4, 0, ""},
        {8, 0, 18, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lobby.fq().Get_Data_Quest_Now_Value(c.type, c.sub), c.progress) << c.type << "/" << c.sub;
        EXPECT_EQ(lobby.fq().Get_String_Quest_Name(c.type, c.sub), c.text) << c.type << "/" << c.sub;
    }
    const std::pair<int, const char*> icons[] = {
        {1, "Icon_Gold"}, {2, "Icon_Gem"}, {3, "Icon_Gem"}, {4, "Icon_Bcoin"}, {5, "Icon_Blackgem"}, {0, ""}, {6, ""}};
    for (const auto& [type, icon] : icons) EXPECT_EQ(FastQuest::Get_Sprite_Reward(type), icon) << type;
}

// Quest 1 of the shipped chain: defeat 10 zombies for 200 gold.
TEST(GuideQuest, KillGoalTurnsGreenOnTheKillThatMeetsIt) {
    GuideLobby lobby;
    lobby.record().Fast_Quest_Now_Value[1] = 8;
    lobby.open();
    FastQuest& fq = lobby.fq();
    const RefFastquest& row = DataTableManager::Instance->refFastquest.at(1);
    ASSERT_EQ(row.Q_QUEST_TYPE_1, 1);
    ASSERT_EQ(row.Q_QUEST_VALUE, 10);
    const std::string text = lobby.lang(t::DEFEAT_ZOMBIES);
    EXPECT_EQ(lobby.name(), text + " ([FF0000]8[-] / 10)");
    EXPECT_EQ(fq.Label_Quest_Reward.get(*lobby.world)->text(), "+200");
    EXPECT_EQ(fq.Sprite_Icon_Quest.get(*lobby.world)->sprite_name(), "Icon_Gold");
    EXPECT_FALSE(lobby.active_self(fq.OB_RED_ICON));
    EXPECT_FALSE(lobby.active_self(fq.BTN_REWARD_ON));
    EXPECT_TRUE(lobby.active_self(fq.BTN_REWARD_OFF));

    TrackingManager::instance->TRK_KILL_ENEMY(1);
    fq.Check_Fast_Quest_Clear_Enemy_Kill();
    EXPECT_EQ(lobby.name(), text + " ([FF0000]9[-] / 10)");
    EXPECT_FALSE(fq.Bool_Clear_This_Quest);
    TrackingManager::instance->TRK_KILL_ENEMY(1);
    fq.Check_Fast_Quest_Clear_Enemy_Kill();  // the 10th: green and claimable, no save needed
    EXPECT_EQ(lobby.name(), text + " ([99FF66]10[-] / 10)");
    EXPECT_TRUE(lobby.active_self(fq.OB_RED_ICON));
    EXPECT_TRUE(lobby.active_self(fq.BTN_REWARD_ON));
    EXPECT_FALSE(lobby.active_self(fq.BTN_REWARD_OFF));
    TrackingManager::instance->TRK_KILL_ENEMY(1);
    fq.Check_Fast_Quest_Clear_Enemy_Kill();  // the 11th changes nothing
    EXPECT_EQ(lobby.name(), text + " ([99FF66]10[-] / 10)");
}

// The met goal's red dot lies clear of the goal line, however the line
// wraps: every quest type's text, in every language, with a long count.
TEST(GuideQuest, TheRedDotLiesClearOfTheGoalLineInEveryLanguage) {
    GuideLobby lobby;
    lobby.open();
    FastQuest& fq = lobby.fq();
    eng::Node* dot_node = fq.OB_RED_ICON.get(*lobby.world);
    ASSERT_NE(dot_node, nullptr);
    eng::Node* dot_sprite = dot_node->find_child("Dot");
    ASSERT_NE(dot_sprite, nullptr);
    const ui::Sprite* dot = dot_sprite->get<ui::Sprite>();
    ui::Label* line = fq.Label_Quest_Name.get(*lobby.world);
    ASSERT_NE(dot, nullptr);
    ASSERT_NE(line, nullptr);
    const std::pair<int, int> kinds[] = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {5, 1}, {6, 0}, {7, 0}, {7, 3}};
    int wrapped = 0;
    for (int language = 0; language < 10; ++language) {
        ASSERT_TRUE(lobby.prefs().set_int(pref_keys::kLanguage, language));
        for (const auto& [type, sub] : kinds) {
            line->set_text(fq.Get_String_Quest_Name(type, sub) + " ([99FF66]12,345[-] / 12,345)");
            if (line->lines().size() > 1) ++wrapped;
            EXPECT_FALSE(drawn_boxes::overlap(*dot, *line))
                << "language " << language << ": " << drawn_boxes::describe(*line);
        }
    }
    EXPECT_GT(wrapped, 0) << "some goal lines wrap";
}

TEST(GuideQuest, ClaimPaysResetsGuideCountersAndMovesOn) {
    GuideLobby lobby;
    GameData& gd = lobby.record();
    gd.Fast_Quest_Now_Value[1] = 500;
    gd.Fast_Quest_Now_Value[3] = 7;
    gd.Fast_Quest_Now_Value[4] = 2;
    gd.Quest_Daily_Value[1] = 500;
    lobby.open();
    GameScript_GSM& gsm = *GameScript_GSM::instance;
    const double gold = gsm.Now_Gold();

    State_Manager::set_gate(false);  // a closed gate takes no claim
    lobby.fq().toget_reward();
    EXPECT_FALSE(gd.Fast_Quest[1]);
    State_Manager::set_gate(true);

    lobby.fq().toget_reward();
    EXPECT_TRUE(gd.Fast_Quest[1]);
    EXPECT_DOUBLE_EQ(gsm.Now_Gold(), gold + 200.0);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(gd.Fast_Quest_Now_Value[static_cast<std::size_t>(i)], 0) << i;
    EXPECT_EQ(gd.Quest_Daily_Value[1], 500);  // the daily counters keep counting
    EXPECT_EQ(lobby.fq().now_quest, 2);

    // Quest 2: reach level 2, already met by a level-3 player: claimable at once.
    ASSERT_EQ(DataTableManager::Instance->refFastquest.at(2).Q_QUEST_TYPE_1, 6);
    gd.playerLevel = 3;
    lobby.fq().Check_Fast_Quest_Clear();
    EXPECT_TRUE(lobby.fq().Bool_Clear_This_Quest);
    lobby.fq().toget_reward();
    EXPECT_TRUE(gd.Fast_Quest[2]);

    // Quest 3 pays 10 gems; unmet (attack ability at 0), a press pays nothing.
    const RefFastquest& q3 = DataTableManager::Instance->refFastquest.at(3);
    ASSERT_EQ(q3.Q_QUEST_TYPE_1, 7);
    ASSERT_EQ(q3.Q_REWARD_TYPE_1, 2);
    gd.Ability_Lv[0] = 0;
    const int gems = gsm.Now_Gem();
    lobby.fq().Bool_Clear_This_Quest = true;  // a stale refresh is not trusted
    lobby.fq().toget_reward();
    EXPECT_FALSE(gd.Fast_Quest[3]);
    EXPECT_EQ(gsm.Now_Gem(), gems);
    gd.Ability_Lv[0] = q3.Q_QUEST_VALUE;
    lobby.fq().toget_reward();
    EXPECT_TRUE(gd.Fast_Quest[3]);
    EXPECT_EQ(gsm.Now_Gem(), gems + q3.Q_REWARD_VALUE);
    // The claim saved: the stored wallet holds the gems.
    EXPECT_EQ(gd.gem, gems + q3.Q_REWARD_VALUE);
}

TEST(GuideQuest, FoldIsKeptAndTheLastClaimHidesThePopupForGood) {
    {
        GuideLobby lobby;
        lobby.open();
        FastQuest& fq = lobby.fq();
        EXPECT_TRUE(lobby.active_self(fq.UI_INVENS_OPEN));
        EXPECT_FALSE(lobby.active_self(fq.UI_INVENS_CLOSE));
        fq.toopenclose(1);
        EXPECT_FALSE(lobby.active_self(fq.UI_INVENS_OPEN));
        EXPECT_TRUE(lobby.active_self(fq.UI_INVENS_CLOSE));
        EXPECT_EQ(lobby.prefs().get_int(pref_keys::kLobbyFastQuestPopup, -1), 1);
        // The lobby loads again: still folded.
        lobby.open();
        EXPECT_EQ(lobby.fq().State_Open_FQ, 1);
        EXPECT_TRUE(lobby.active_self(lobby.fq().UI_INVENS_CLOSE));
        lobby.fq().toopenclose(0);
        EXPECT_TRUE(lobby.active_self(lobby.fq().UI_INVENS_OPEN));
    }
    GuideLobby lobby;
    lobby.claim_through(98);
    lobby.record().playerLevel = 999;
    lobby.record().Fast_Quest_Now_Value.fill(100000);
    lobby.record().Maxstageclear[0] = lobby.record().Maxstageclear[1] = 999;
    lobby.record().Ability_Lv[0] = lobby.record().Ability_Lv[1] = 999;
    lobby.record().Ability_Lv[2] = lobby.record().Ability_Lv[3] = 999;
    lobby.open();
    ASSERT_EQ(lobby.fq().now_quest, 99);
    ASSERT_TRUE(lobby.fq().Bool_Clear_This_Quest);
    lobby.fq().toget_reward();
    EXPECT_TRUE(lobby.fq().Bool_All_Clear);
    EXPECT_EQ(lobby.fq().State_Open_FQ, 2);
    EXPECT_FALSE(lobby.active_self(lobby.fq().UI_INVENS_OPEN));
    EXPECT_FALSE(lobby.active_self(lobby.fq().UI_INVENS_CLOSE));
    // Whatever the preference says, and a press of the claim pays nothing more.
    lobby.prefs().set_int(pref_keys::kLobbyFastQuestPopup, 0);
    const int gems = GameScript_GSM::instance->Now_Gem();
    const double gold = GameScript_GSM::instance->Now_Gold();
    lobby.open();
    lobby.fq().toopenclose(0);
    lobby.fq().toget_reward();
    EXPECT_EQ(lobby.fq().State_Open_FQ, 2);
    EXPECT_FALSE(lobby.active_self(lobby.fq().UI_INVENS_OPEN));
    EXPECT_EQ(GameScript_GSM::instance->Now_Gem(), gems);
    EXPECT_DOUBLE_EQ(GameScript_GSM::instance->Now_Gold(), gold);
}

}  // namespace
