// The hero menu's upgrade rows in the real lobby: labels, the buttons each
// state shows, the number handed to the buttons, and the dimming that
// follows the wallet within a second.

#include <gtest/gtest.h>

#include <string>

#include "frame_fixture.hpp"
#include "lobby/UI_Message_Buttons.hpp"
#include "lobby/UI_Page.hpp"
#include "lobby/Upgrade_Frame.hpp"
#include "lobby/Upgrade_Lists.hpp"
#include "lobby/Upgrade_Rows_Hero.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace {

struct Rows : frame_test::Lobby {
    Rows() : frame_test::Lobby({upgrade_frame::build_upgrade_part}) {}
    template <class T>
    T* row(const std::string& page, const std::string& child) {
        UI_Page* p = ui().page(page);
        eng::Node* n = p != nullptr && p->content() != nullptr ? p->content()->find_child(child) : nullptr;
        return n != nullptr ? n->get<T>() : nullptr;
    }
    std::string text(const NodeRef& r) {
        eng::Node* n = r.get(*world);
        return n != nullptr && n->get<ui::Label>() != nullptr ? n->get<ui::Label>()->text() : "?";
    }
    float alpha(const NodeRef& r) { return r.get(*world)->get<ui::Sprite>()->alpha(); }
    int num(const NodeRef& r) { return r.get(*world)->get<BTN_MSG_INT>()->num; }
};

TEST(UpgradeRows, AbilityRowByLevelAndCap) {
    struct Case {
        int ability, level;
        bool max;
        std::string value;
    };
    const Case cases[] = {
        {2, 250, true, "[99ff00]+500%"},
        {2, 3, false, "+6% -> [99ff00]+8%"},
        {1, 0, false, "+0% -> [99ff00]+1%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ability);
        Rows s;
        s.record().Ability_Lv[static_cast<std::size_t>(c.ability)] = c.level;
        s.open();
        s.frames(2);
        auto* r = s.row<Btn_1_Ability>("UI_1_1_IN_0", "Ability_" + std::to_string(c.ability));
        ASSERT_NE(r, nullptr);
        r->SetUI();
        EXPECT_EQ(s.text(r->Label_Value), c.value);
        EXPECT_EQ(s.text(r->Label_Lv), "+" + std::to_string(c.level));
        EXPECT_EQ(s.active_self(r->Btn_Max), c.max);
        EXPECT_EQ(s.active_self(r->Btn_Upgrade), !c.max);
        EXPECT_FALSE(s.active_self(r->Btn_Locked));
        if (!c.max) {
            EXPECT_EQ(s.num(r->Btn_Upgrade), c.ability);
        }
    }
}

TEST(UpgradeRows, AbilityZeroAtItsCapGivesWayToAbility99) {
    for (int level : {29, 30}) {
        Rows s;
        s.record().Ability_Lv[0] = level;
        s.open();
        s.frames(2);
        Lobby_0_Upgrade_Manager* list = Lobby_0_Upgrade_Manager::instance;
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(s.active_self(list->BTN_STAT_0_DAMUP), level < 30);
        EXPECT_EQ(s.active_self(list->BTN_STATE_99_DAMUP2), level >= 30);
    }
}

TEST(UpgradeRows, DimmingFollowsTheWalletWithinASecond) {
    Rows s;
    s.record().Skill_Unlock[0] = true;
    s.record().Skill_Lv[0] = 0;  // 30 gold
    s.record().Gold_New = 29;
    s.open().selectbot(0);
    s.frames(1);
    s.world->send(&s.ui().node(), "SelectInven_1_in", 1);
    s.frames(2);
    auto* up = s.row<Btn_2_Ability_skillup>("UI_1_2_IN_0", "Skill_Up_0");
    ASSERT_NE(up, nullptr);
    EXPECT_FLOAT_EQ(s.alpha(up->Sprite_Upgrade), 0.35f);
    EXPECT_EQ(s.text(up->Label_UpgradePrice), "30");
    GameScript_GSM::instance->GetGold(1);
    s.frames(70);
    EXPECT_FLOAT_EQ(s.alpha(up->Sprite_Upgrade), 1.0f);
}

TEST(UpgradeRows, SkillRowsLockedUntilLearnedEvenWithTheGold) {
    Rows s;
    s.record().Gold_New = 1e9;
    s.record().playerLevel = 100;
    s.open().selectbot(0);
    s.frames(1);
    s.world->send(&s.ui().node(), "SelectInven_1_in", 1);
    s.frames(2);
    auto* learn = s.row<Btn_Skill_Learn>("UI_1_2_IN_0", "Skill_0");
    auto* up = s.row<Btn_2_Ability_skillup>("UI_1_2_IN_0", "Skill_Up_1");
    ASSERT_NE(learn, nullptr);
    ASSERT_NE(up, nullptr);
    EXPECT_TRUE(s.active_self(up->Btn_Locked));
    EXPECT_FALSE(s.active_self(up->Btn_Upgrade));
    EXPECT_EQ(s.text(up->Label_Value), "0%");
    EXPECT_TRUE(s.active_self(learn->Btn_Learn));
    EXPECT_EQ(s.text(learn->Label_BuyPrice), "50");

    // Learning through the row's button: the rows refill at once.
    s.world->send(&s.ui().node(), "tolearn_skill", 0);
    s.frames(1);
    EXPECT_TRUE(s.active_self(learn->Btn_Learned));
    EXPECT_FALSE(s.active_self(learn->Btn_Learn));
    EXPECT_TRUE(s.active_self(up->Btn_Upgrade));
    EXPECT_EQ(s.num(up->Btn_Upgrade), 1);
    EXPECT_EQ(s.text(up->Label_Value), "0% -> [99ff00]2%");
}

}  // namespace
