// The quest screen on the real lobby frame: each list's rows (progress, the
// claim buttons, the all-clear and claimed looks), the claims and doubled
// claims with their re-tests (no quest pays twice or past its cap, also
// through the rewarded-video reward), the red dots on the menu button, the
// tabs and the gifts' heading, and the level-reward rows.

#include <gtest/gtest.h>

#include "combat/GameScript_GSM.hpp"
#include "data/DataTableManager.hpp"
#include "data/text_ids.hpp"
#include "engine/node.hpp"
#include "lobby/FullAD_Ingame.hpp"
#include "lobby/Game_Option_Frame.hpp"
#include "lobby/State_Manager.hpp"
#include "lobby/UI_Page.hpp"
#include "progression/Quest_Frame.hpp"
#include "progression/Quest_Rows.hpp"
#include "progression/Quest_Script.hpp"
#include "rules/DataBaseScript.hpp"
#include "screen_fixture.hpp"
#include "ui/label.hpp"
#include "ui/progress_bar.hpp"
#include "ui/sprite.hpp"

namespace {

namespace t = text_ids::lang;

struct QuestLobby : screen_test::Screens {
    QuestLobby() : screen_test::Screens({lobby::build_options_part, progression::build_quest_part}) {}
    Quest_Script& qs() { return *Quest_Script::instance; }
    std::string plain(const ui::WidgetRef<ui::Label>& l) { return l.get(*world)->plain_text(); }
    std::string raw(const ui::WidgetRef<ui::Label>& l) { return l.get(*world)->text(); }
    float bar(const ui::WidgetRef<ui::ProgressBar>& b) { return b.get(*world)->value(); }
    float alpha(const ui::WidgetRef<ui::Sprite>& s) { return s.get(*world)->color().a; }
    std::string lang(int id) { return DataTableManager::Instance->GetLanguageData(id); }
    Btn_Quest& row(int q) { return *qs().Invens_Quests[static_cast<std::size_t>(q)].get(*world); }
    Btn_Quest_Daily& daily(int d) { return *qs().Invens_Quest_Daily[static_cast<std::size_t>(d - 1)].get(*world); }
    Btn_Quest_Gift& gift(int i) { return *qs().Invens_Quest_Gift[static_cast<std::size_t>(i)].get(*world); }
    int gems() { return GameScript_GSM::instance->Now_Gem(); }
    void refresh() { qs().SetUI_Invens_Quest(); }
    bool dot(const NodeRef& r) { return active_self(r); }
    GameScript_UI& open_quests() {
        GameScript_UI& ui = open();
        record().playerLevel = 20;
        GameScript_GSM::instance->LV = 20;
        return ui;
    }
};

TEST(QuestScreen, ThePagesAreClaimedAndEveryListHasItsRows) {
    QuestLobby lobby;
    lobby.open_quests();
    for (const char* p : {"Inven_8_0_Setting_0", "Inven_8_0_Setting_1", "UI_8_IN_1", "UI_8_IN_2"})
        EXPECT_TRUE(lobby.ui().page(p)->claimed()) << p;
    for (int q = 0; q < Quest_Script::kAchievementQuests; ++q)
        EXPECT_NE(lobby.qs().Invens_Quests[q].get(*lobby.world), nullptr);
    ASSERT_EQ(lobby.qs().Invens_Quest_Gift.size(), 3u);
    // The gifts pay quests 1, 2 and 4; the player reads them counted in order.
    for (int i = 0; i < 3; ++i) {
        eng::Node* title = lobby.gift(i).node().find_child("Label_Title");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->get<ui::Label>()->plain_text(), lobby.lang(t::UI_QUEST_GIFT) + " " + std::to_string(i + 1));
    }
    EXPECT_EQ(lobby.qs().Invens_Quest_Daily.size(), 7u);
    EXPECT_EQ(lobby.qs().Invens_Quest_Lv.size(), GameScript_GSM::Level_Rewards().size());
    EXPECT_EQ(lobby.qs().Red_Icon_Tap_Quest.size(), 4u);
    EXPECT_EQ(lobby.qs().Red_Icon_Tap_2.size(), 1u);
}

TEST(QuestScreen, AchievementRowsShowGoalProgressGemsAndCap) {
    QuestLobby lobby;
    lobby.open_quests();
    GameData& gd = lobby.record();
    struct Case {
        int quest, level;
        void (*set)(GameData&);
        std::string value;  // plain text of Label_Value
        float bar;
        bool met;
        std::string gems;
    };
    const Case cases[] = {
        {2, 0, [](GameData& g) { g.Score_BaseDefense = 30; }, "30 / 50", 0.6f, false, "20"},
        {3, 2, [](GameData& g) { g.Infor_KillMonster = 90; }, "90 / 90", 1.0f, true, "5"},
        {3, 10, [](GameData& g) { g.Infor_KillMonster = 1005; }, "1,005 / 2,010", 0.5f, false, "5"},
        {1, 0, [](GameData& g) { g.Maxstageclear[1] = 0; }, "0 / 1", 0.0f, false, "50"},
        {10, 1, [](GameData& g) { g.Infor_ViewVideo = 40; }, "40 / 40", 1.0f, true, "5"},
        {13, 4, [](GameData& g) { g.Maxstageclear[4] = 9; }, "9 / 5", 1.0f, true, "50"},
    };
    for (const Case& c : cases) {
        gd.QuestLv[static_cast<std::size_t>(c.quest)] = c.level;
        c.set(gd);
        lobby.refresh();
        Btn_Quest& r = lobby.row(c.quest);
        EXPECT_EQ(lobby.plain(r.Label_Value), c.value) << c.quest;
        EXPECT_FLOAT_EQ(lobby.bar(r.Bar_Value), c.bar) << c.quest;
        // A claim that cannot be taken yet is grey at half alpha, not a
        // dimmed green, and cannot be pressed.
        const auto look = [&](ui::Color ready) {
            ui::Color grey = kNotReadyGrey;
            grey.a = kNotReadyAlpha;
            return c.met ? ready : grey;
        };
        EXPECT_EQ(r.Sprite_Btn_Reward.get(*lobby.world)->color(), look(kClaimGreen)) << c.quest;
        EXPECT_EQ(r.Sprite_Btn_Video.get(*lobby.world)->color(), look(kVideoOrange)) << c.quest;
        EXPECT_EQ(r.Sprite_Btn_Reward.get(*lobby.world)->shows_unavailable(), !c.met) << c.quest;
        EXPECT_EQ(lobby.plain(r.Label_GetGem), c.gems) << c.quest;
        EXPECT_TRUE(lobby.active_self(r.Btn_Reward));
        EXPECT_FALSE(lobby.active_self(r.Btn_AllClear));
        EXPECT_EQ(lobby.raw(r.Label_Name),
                  DataBaseScript::instance->Quest_Text(c.quest) + "-([00D6F8]" + std::to_string(c.level + 1) + "[-]) ")
            << c.quest;
    }
    // At its cap (quest 2: 50 levels) the row shows the all-clear, a full bar and the last level.
    gd.QuestLv[2] = 50;
    gd.Score_BaseDefense = 99999;
    lobby.refresh();
    Btn_Quest& capped = lobby.row(2);
    EXPECT_FALSE(lobby.active_self(capped.Btn_Reward));
    EXPECT_FALSE(lobby.active_self(capped.Btn_Video));
    EXPECT_TRUE(lobby.active_self(capped.Btn_AllClear));
    EXPECT_FLOAT_EQ(lobby.bar(capped.Bar_Value), 1.0f);
    EXPECT_EQ(lobby.plain(capped.Label_Value), lobby.lang(t::COMPLETED));
    EXPECT_EQ(lobby.raw(capped.Label_Name), DataBaseScript::instance->Quest_Text(2) + "-([00D6F8]50[-]) ");
}

TEST(QuestScreen, AchievementClaimAndDoubledClaimPayOncePerLevel) {
    QuestLobby lobby;
    lobby.open_quests();
    GameData& gd = lobby.record();
    gd.Maxstageclear[1] = 1;  // boss raid: level 0 needs stage 1, pays 50 gems
    const int g0 = lobby.gems();
    lobby.row(1).QuestEnd();
    EXPECT_EQ(lobby.gems(), g0 + 50);
    EXPECT_EQ(gd.QuestLv[1], 1);
    EXPECT_EQ(gd.gem, g0 + 50);  // the claim saved
    lobby.row(1).QuestEnd();     // level 1 needs stage 2: nothing more
    lobby.row(1).QuestEnd_Video();
    EXPECT_EQ(lobby.gems(), g0 + 50);
    EXPECT_EQ(gd.QuestLv[1], 1);

    gd.Maxstageclear[1] = 2;
    lobby.row(1).QuestEnd_Video();  // doubled: 100 gems and one level, like the plain claim otherwise
    EXPECT_EQ(lobby.gems(), g0 + 150);
    EXPECT_EQ(gd.QuestLv[1], 2);
    // The doubled reward itself judges the quest again: unmet, it pays nothing.
    lobby.qs().Quest_End_VideoView(1);
    EXPECT_EQ(lobby.gems(), g0 + 150);
    EXPECT_EQ(gd.QuestLv[1], 2);

    // A closed gate stops the row's buttons.
    gd.Maxstageclear[1] = 3;
    State_Manager::set_gate(false);
    lobby.row(1).QuestEnd();
    lobby.row(1).QuestEnd_Video();
    EXPECT_EQ(gd.QuestLv[1], 2);
    State_Manager::set_gate(true);

    // At the cap nothing pays, whatever the progress.
    gd.QuestLv[2] = 50;
    gd.Score_BaseDefense = 999999;
    const int g1 = lobby.gems();
    lobby.qs().QuestEnd(2);
    lobby.qs().QuestEnd_Video(2);
    lobby.qs().Quest_End_VideoView(2);
    EXPECT_EQ(lobby.gems(), g1);
    EXPECT_EQ(gd.QuestLv[2], 50);
    // Quest numbers the rule book has no quest for pay nothing.
    for (int q : {-1, 14, 99}) lobby.qs().Quest_End_VideoView(q);
    EXPECT_EQ(lobby.gems(), g1);
}

TEST(QuestScreen, TheVideoRewardPaysTheDoubledClaimOnlyWhileTheQuestIsOpen) {
    QuestLobby lobby;
    lobby.open_quests();
    GameData& gd = lobby.record();
    FullAD_Ingame& ads = *FullAD_Ingame::instance;
    EXPECT_EQ(ads.empty_reward_hooks().find("Quest_End_VideoView"), std::string::npos);
    gd.Score_BaseDefense = 50;  // quest 2, level 0: 20 gems
    const int g0 = lobby.gems();
    ads.Show_Video_Ads_Reward(FullAD_Ingame::kQuestVideo, 2);
    EXPECT_EQ(lobby.gems(), g0 + 40);
    EXPECT_EQ(gd.QuestLv[2], 1);
    // The same reward a second time (a replayed or late video): level 1 needs 100, nothing paid.
    ads.Show_Video_Ads_Reward(FullAD_Ingame::kQuestVideo, 2);
    EXPECT_EQ(lobby.gems(), g0 + 40);
    EXPECT_EQ(gd.QuestLv[2], 1);
}

TEST(QuestScreen, GiftsPayOnceAndShowClaimed) {
    QuestLobby lobby;
    lobby.open_quests();
    GameData& gd = lobby.record();
    Btn_Quest_Gift& first = lobby.gift(0);
    ASSERT_EQ(first.Numb, 1);
    lobby.refresh();  // as after any save; the page itself is not shown yet
    EXPECT_TRUE(lobby.active_self(first.Btn_Reward));
    EXPECT_FALSE(lobby.active_self(first.Btn_Rewarded));
    EXPECT_FALSE(lobby.active_self(first.Btn_Locked));
    EXPECT_EQ(lobby.plain(first.Label_Value), "1 / 1");
    const int g0 = lobby.gems();
    State_Manager::set_gate(false);
    first.QuestEnd();
    EXPECT_FALSE(gd.Quest_Gift[1]);
    State_Manager::set_gate(true);
    first.QuestEnd();
    EXPECT_TRUE(gd.Quest_Gift[1]);
    EXPECT_EQ(lobby.gems(), g0 + 100);
    // A second claim (the button shown a moment longer, or a repeated message) pays nothing,
    // with the gate open again after the grant's popup.
    State_Manager::set_gate(true);
    first.QuestEnd();
    lobby.qs().QuestEnd_Gift(1);
    EXPECT_EQ(lobby.gems(), g0 + 100);
    lobby.refresh();
    EXPECT_FALSE(lobby.active_self(first.Btn_Reward));
    EXPECT_TRUE(lobby.active_self(first.Btn_Rewarded));
    EXPECT_TRUE(lobby.active_self(first.UI_GETTED_REWARD));
    EXPECT_EQ(lobby.plain(first.Label_Value), lobby.lang(t::COMPLETED));
    // A gift without a flag in the save is never paid.
    lobby.qs().QuestEnd_Gift(200);
    lobby.qs().QuestEnd_Gift(-1);
    EXPECT_EQ(lobby.gems(), g0 + 100);
}

TEST(QuestScreen, DailyQuestsPayTheirTicketsOnceADay) {
    QuestLobby lobby;
    lobby.open_quests();
    GameData& gd = lobby.record();
    struct Case {
        int quest, goal, tickets;
    };
    const Case cases[] = {{1, 300, 3}, {2, 20, 3}, {3, 25, 3}, {4, 30, 3}, {5, 5, 3}, {6, 4, 3}, {7, 10, 5}};
    for (const Case& c : cases) {
        const auto k = static_cast<std::size_t>(c.quest);
        gd.Quest_Daily_Value[k] = c.goal - 1;
        lobby.refresh();
        Btn_Quest_Daily& r = lobby.daily(c.quest);
        EXPECT_EQ(lobby.plain(r.Label_Value), DataBaseScript::instance->Get_String_Number_Gold(c.goal - 1) + " / " +
                                                  DataBaseScript::instance->Get_String_Number_Gold(c.goal))
            << c.quest;
        EXPECT_EQ(lobby.plain(r.Label_Get_Item), "+" + std::to_string(c.tickets));
        EXPECT_EQ(r.Sprite_Get_Item.get(*lobby.world)->sprite_name(), "Icon_Skinbox");
        EXPECT_EQ(r.Sprite_Btn_Reward.get(*lobby.world)->color(), ui::Color::from_bytes(109, 109, 109));
        EXPECT_EQ(lobby.raw(r.Label_Name), DataBaseScript::instance->Quest_Text_Daily(c.quest));
        const int t0 = gd.Skin_Ticket;
        r.QuestEnd_Daily();  // not done: nothing
        EXPECT_EQ(gd.Skin_Ticket, t0) << c.quest;
        gd.Quest_Daily_Value[k] = c.goal;
        lobby.refresh();
        EXPECT_EQ(r.Sprite_Btn_Reward.get(*lobby.world)->color(), ui::Color::from_bytes(0, 219, 74));
        r.QuestEnd_Daily();
        EXPECT_EQ(gd.Skin_Ticket, t0 + c.tickets) << c.quest;
        EXPECT_TRUE(gd.Quest_Daily_End[k]);
        State_Manager::set_gate(true);  // the grant's popup closes
        r.QuestEnd_Daily();             // once a day: the second claim pays nothing
        lobby.qs().QuestEnd_Daily(c.quest);
        EXPECT_EQ(gd.Skin_Ticket, t0 + c.tickets) << c.quest;
        lobby.refresh();
        EXPECT_FALSE(lobby.active_self(r.Btn_Reward));
        EXPECT_TRUE(lobby.active_self(r.Btn_AllClear));
        EXPECT_FLOAT_EQ(lobby.bar(r.Bar_Value), 1.0f);
        EXPECT_EQ(lobby.plain(r.Label_Value), lobby.lang(t::COMPLETED));
    }
    // After the daily reset each is claimable again once its counter reaches the goal.
    DataManager::Instance()->Reset_All_Daily_Quest();
    const int t1 = gd.Skin_Ticket;
    lobby.daily(7).QuestEnd_Daily();
    EXPECT_EQ(gd.Skin_Ticket, t1);
    gd.Quest_Daily_Value[7] = 10;
    lobby.daily(7).QuestEnd_Daily();
    EXPECT_EQ(gd.Skin_Ticket, t1 + 5);
}

TEST(QuestScreen, RedDotsFollowTheClaimableQuestsByTab) {
    QuestLobby lobby;
    lobby.open();
    GameData& gd = lobby.record();
    Quest_Script& qs = lobby.qs();
    // Gifts 1 and 2 are claimable from the start, but not below the quest button's level.
    gd.playerLevel = GameScript_UI::unlock_levels().LV_QUEST_BTN - 1;
    qs.Check_Red_Icon();
    EXPECT_FALSE(qs.Bool_On_Quest);
    EXPECT_FALSE(lobby.dot(qs.Red_Icon));
    gd.playerLevel = GameScript_UI::unlock_levels().LV_QUEST_BTN;
    qs.Check_Red_Icon();
    EXPECT_TRUE(lobby.dot(qs.Red_Icon));
    EXPECT_TRUE(lobby.dot(qs.Red_Icon_Tap_Quest[2]));
    EXPECT_TRUE(lobby.dot(qs.Red_Icon_Tap_2[0]));
    EXPECT_FALSE(lobby.dot(qs.Red_Icon_Tap_Quest[0]));
    EXPECT_FALSE(lobby.dot(qs.Red_Icon_Tap_Quest[1]));
    EXPECT_FALSE(lobby.dot(qs.Red_Icon_Tap_Quest[3]));
    gd.Quest_Gift[1] = gd.Quest_Gift[2] = true;
    qs.Check_Red_Icon();
    // Gift 4 is claimable on its row but lies past Max_Quest_Gift_Inven (2): no dot.
    EXPECT_TRUE(DataBaseScript::instance->Quest_Bool_Gift(4));
    EXPECT_FALSE(qs.Bool_On_Quest);
    EXPECT_FALSE(lobby.dot(qs.Red_Icon));
    EXPECT_FALSE(lobby.dot(qs.Red_Icon_Tap_2[0]));
    // Quests 11 to 13 are claimable on their rows but lie past Max_Quest_Inven (10).
    gd.Clear_Event[1] = 5;
    gd.Maxstageclear[4] = 5;
    EXPECT_TRUE(DataBaseScript::instance->Quest_Bool(11));
    qs.Check_Red_Icon();
    EXPECT_FALSE(qs.Bool_On_Quest);
    struct Case {
        void (*set)(GameData&);
        int tab;
    };
    const Case cases[] = {
        {[](GameData& g) { g.Infor_KillMonster = 10; }, 0},     // quest 3: records tab
        {[](GameData& g) { g.Infor_Upgrade_Weapon = 10; }, 1},  // quest 5: growth tab
        {[](GameData& g) { g.Quest_Daily_Value[5] = 5; }, 3},   // daily quest 5 done, not taken
    };
    for (const Case& c : cases) {
        GameData saved = gd;
        c.set(gd);
        qs.Check_Red_Icon();
        EXPECT_TRUE(lobby.dot(qs.Red_Icon)) << c.tab;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(lobby.dot(qs.Red_Icon_Tap_Quest[static_cast<std::size_t>(i)]), i == c.tab) << c.tab;
        gd = saved;
    }
    gd.Quest_Daily_Value[5] = 5;
    gd.Quest_Daily_End[5] = true;  // taken today: no dot
    qs.Check_Red_Icon();
    EXPECT_FALSE(lobby.dot(qs.Red_Icon_Tap_Quest[3]));
}

TEST(QuestScreen, LevelRewardRowsShowTheLevelStillToGo) {
    QuestLobby lobby;
    GameScript_UI& ui = lobby.open_quests();
    ui.selectbot(7);
    ui.select_tab(Tab_Group::UI_8_IN, 1);
    lobby.frames(1);
    GameScript_GSM& gsm = *GameScript_GSM::instance;
    const auto rewards = GameScript_GSM::Level_Rewards();
    ASSERT_FALSE(rewards.empty());
    std::size_t weapon = 0, material = 0;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        if (rewards[i].weapon > 0 && weapon == 0) weapon = i + 1;
        if (rewards[i].weapon == 0 && material == 0) material = i + 1;
    }
    ASSERT_TRUE(weapon > 0 && material > 0);
    auto* w = dynamic_cast<Btn_Quest_Lv*>(lobby.qs().Invens_Quest_Lv[weapon - 1].get(*lobby.world));
    auto* m = dynamic_cast<Btn_Quest_Lv_Mat*>(lobby.qs().Invens_Quest_Lv[material - 1].get(*lobby.world));
    ASSERT_NE(w, nullptr);
    ASSERT_NE(m, nullptr);
    const GSM_Level_Reward& wr = rewards[weapon - 1];
    const GSM_Level_Reward& mr = rewards[material - 1];
    EXPECT_EQ(w->Need_Lv, wr.level + 1);  // handed out by the level-up from wr.level
    gsm.LV = w->Need_Lv - 1;
    w->SetUI();
    const std::string goal = std::to_string(w->Need_Lv);
    EXPECT_EQ(lobby.plain(w->Label_Lv), "LV." + goal);
    EXPECT_EQ(lobby.plain(w->Label_Value), std::to_string(gsm.LV) + " / " + goal);
    EXPECT_EQ(lobby.raw(w->Label_Name), lobby.lang(t::LEVEL_REWARD) + " (Lv." + goal + ")");
    EXPECT_EQ(w->Sprite_Get_Weapon.get(*lobby.world)->sprite_name(), "g" + std::to_string(wr.weapon));
    const DataBaseScript& book = *DataBaseScript::instance;
    EXPECT_EQ(w->Sprite_Flame_Reward[0].get(*lobby.world)->color(),
              book.Get_Color_Star(book.eq().Get_Rare_Weapon(wr.weapon)));
    EXPECT_TRUE(lobby.active_self(w->Reward_Yet));
    EXPECT_FALSE(lobby.active_self(w->Reward_End));
    gsm.LV = w->Need_Lv;
    lobby.frames(70);  // refills itself about every second while shown
    EXPECT_EQ(lobby.plain(w->Label_Value), lobby.lang(t::COMPLETED));
    EXPECT_FALSE(lobby.active_self(w->Reward_Yet));
    EXPECT_TRUE(lobby.active_self(w->Reward_End));
    m->SetUI();
    EXPECT_EQ(lobby.raw(m->Label_Name), lobby.lang(t::LEVEL_REWARD) + " (LV." + std::to_string(m->Need_Lv) + ")");
    EXPECT_EQ(m->Sprite_Get_Material.get(*lobby.world)->sprite_name(), "m_" + std::to_string(mr.material));
    EXPECT_EQ(lobby.plain(m->Label_Mat_Number), std::to_string(mr.count));
}

}  // namespace
