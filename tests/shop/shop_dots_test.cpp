// The shop's red dots on the real lobby: each draw's dot on the draw tab's
// sub-tab whose page holds that draw, never on a sub-tab whose draws are all
// locked by level.

#include <gtest/gtest.h>

#include <string>

#include "combat/GameScript_GSM.hpp"
#include "data/DataStreamManager.hpp"
#include "lobby/Redon_Frame.hpp"
#include "lobby/Redon_Lobby.hpp"
#include "rules/RuleSettings.hpp"
#include "tests/shop/shop2_fixture.hpp"

namespace {

struct DotsLobby : screen_test::Screens {
    DotsLobby() : screen_test::Screens({lobby::build_red_dots_part, shop::build_shop_part, shop::build_draws_part}) {}

    // Which of the draw tab's sub-tabs carry a shown dot, as "0 1 ...".
    std::string lit_sub_tabs() {
        std::string out;
        const std::vector<NodeRef>& icons = *Redon_Lobby::instance->icons(RED_4_3);
        for (std::size_t i = 0; i < icons.size(); ++i) {
            if (active_self(icons[i])) out += (out.empty() ? "" : " ") + std::to_string(i);
        }
        return out;
    }
    // The draw tab's sub-tab whose page holds a node of that name (-1 none).
    int sub_tab_holding(const std::string& name) {
        const std::vector<NodeRef>& pages = ui().tab_pages(Tab_Group::UI_5_4_IN);
        for (std::size_t i = 0; i < pages.size(); ++i) {
            eng::Node* page = pages[i].get(*world);
            if (page != nullptr && holds(*page, name)) return static_cast<int>(i);
        }
        return -1;
    }
    static bool holds(const eng::Node& n, const std::string& name) {
        for (const eng::Node* c : n.children()) {
            if (c->name() == name || holds(*c, name)) return true;
        }
        return false;
    }
    void recheck() { GameScript_GSM::instance->PlayerData_Save(false); }
    void all_timed_draws_waiting() {
        auto* timers = world->services().get<DataStreamManager>();
        for (std::size_t slot = 4; slot <= 10; ++slot) timers->BuffBool[slot] = true;
    }
};

TEST(ShopDots, AHeldSkinTicketLightsTheTicketDrawsNotTheLockedGoldDraws) {
    DotsLobby l;
    // The shop is open, every timed gold draw still locked.
    l.record().playerLevel = shipped_rule_settings().unlock.LV_SHOP_BTN;
    l.record().Skin_Ticket = 3;
    GameScript_UI& ui = l.open();
    l.recheck();
    for (const NodeRef& lock : ui.BTN_LOCK_LOCKIMG_DRAWS_GOLD) EXPECT_TRUE(l.active_self(lock));
    const int tickets = l.sub_tab_holding("BTN_BUY_SKIN_TICKET");
    ASSERT_GE(tickets, 0);
    EXPECT_NE(tickets, l.sub_tab_holding("BTN_DRAWS_GOLD_0"));
    EXPECT_EQ(l.lit_sub_tabs(), std::to_string(tickets));
}

TEST(ShopDots, AReadyGoldStoneDrawLightsTheSubTabOfTheGoldDraws) {
    DotsLobby l;
    l.record().playerLevel = 30;
    l.record().Skin_Ticket = 0;
    l.open();
    l.all_timed_draws_waiting();
    auto* timers = l.world->services().get<DataStreamManager>();
    timers->BuffBool[8] = false;  // the 1x gold stone draw is ready
    l.recheck();
    const int gold = l.sub_tab_holding("BTN_DRAWS_GOLD_4");
    ASSERT_GE(gold, 0);
    EXPECT_EQ(l.lit_sub_tabs(), std::to_string(gold));
    // Waiting again: the dot goes.
    timers->BuffBool[8] = true;
    l.recheck();
    EXPECT_EQ(l.lit_sub_tabs(), "");
}

}  // namespace
