// Skin merges of every rarity from the real tabs of the built lobby: each
// rarity page holds the size tabs and the panels, whose fill takes that
// rarity's copies, shows its odds, and whose merge spends them and shows the
// result.

#include <gtest/gtest.h>

#include <string>

#include "data/GameData.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/UI_Page.hpp"
#include "progression/Draw_Templates.hpp"
#include "progression/GameScript_UI_Skin.hpp"
#include "progression/Skin_Mix_Frame.hpp"
#include "tests/support/lobby_walk.hpp"
#include "ui/label.hpp"

namespace {

using lobby_walk::find_below;
using lobby_walk::LobbyWalk;

// Copies held in total: owned skins plus spare copies.
int skins_held(const GameData& r) {
    int n = 0;
    for (std::size_t i = 1; i < r.Skin_Have.size(); ++i) n += (r.Skin_Bool[i] ? 1 : 0) + r.Skin_Have[i];
    return n;
}

int live_roots_starting(eng::World& w, const std::string& prefix) {
    int n = 0;
    for (eng::Node* r : w.roots()) n += !r->is_destroyed() && r->name().rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
}

TEST(SkinMergePages, EveryRarityPageFillsShowsItsOddsAndMergesFromItsOwnTabs) {
    const struct {
        int rarity_tab;  // stars - 1
        int size_tab;    // one, five, eleven or fifty-five merges
        int skin;        // the lowest-numbered skin of that rarity
        const char* odds;
        int inputs, merges;
        const char* popup;
    } cases[] = {
        {1, 0, 8, "30%", 4, 1, draw_templates::kSkin},    {2, 0, 14, "7%", 4, 1, draw_templates::kSkin},
        {3, 0, 19, "3%", 4, 1, draw_templates::kSkin},    {1, 1, 8, "30%", 20, 5, draw_templates::kMix5},
        {2, 2, 14, "7%", 44, 11, draw_templates::kMix11}, {3, 3, 19, "3%", 220, 55, draw_templates::kMix55},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("rarity tab " + std::to_string(c.rarity_tab) + ", size tab " + std::to_string(c.size_tab));
        constexpr int kCopies = 300;
        LobbyWalk lobby([&](GameData& r) {
            r.Skin_Have.fill(0);
            r.Skin_Have[static_cast<std::size_t>(c.skin)] = kCopies;
            r.Skin_Have[1] = kCopies;  // one-star copies, which no other rarity takes
        });
        ASSERT_TRUE(lobby.ready()) << lobby.report();
        ASSERT_TRUE(lobby.open_menu(2)) << lobby.report();
        ASSERT_TRUE(lobby.press_tab(Tab_Group::UI_3_1_IN, 1)) << lobby.report();
        ASSERT_TRUE(lobby.press_tab(Tab_Group::UI_3_1_2_IN, c.rarity_tab)) << lobby.report();
        ASSERT_TRUE(lobby.press_tab(Tab_Group::UI_3_1_2_1_IN, c.size_tab)) << lobby.report();

        UI_Page* panel = lobby.ui().page(progression::kMixPages[c.size_tab]);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->node().active_in_hierarchy());
        const std::string rarity_page = "UI_3_1_2_IN_" + std::to_string(c.rarity_tab);
        ASSERT_TRUE(panel->node().parent() != nullptr && panel->node().parent()->name() == rarity_page);

        ASSERT_TRUE(lobby.press(find_below(panel->content(), "BTN_MIX_FILL"), "fill")) << lobby.report();
        GameScript_UI_Skin& skin = *GameScript_UI_Skin::instance;
        EXPECT_EQ(skin.mix_inputs(c.size_tab), std::vector<int>(static_cast<std::size_t>(c.inputs), c.skin));
        EXPECT_TRUE(skin.mix_ready(c.size_tab));
        const ui::Label* odds = skin.Label_Mix_Chance[static_cast<std::size_t>(c.size_tab)].get(lobby.world());
        ASSERT_NE(odds, nullptr);
        EXPECT_TRUE(odds->node().active_in_hierarchy());
        EXPECT_TRUE(odds->text().ends_with(std::string(": ") + c.odds)) << odds->text();

        const int held = skins_held(lobby.record());
        const int rolls = lobby.record().MERGE_NUM;
        ASSERT_TRUE(lobby.press(find_below(panel->content(), "BTN_MIX"), "merge")) << lobby.report();
        // The inputs go, one skin of that rarity or the next comes per merge.
        EXPECT_EQ(skins_held(lobby.record()), held - c.inputs + c.merges);
        EXPECT_EQ(lobby.record().MERGE_NUM, rolls + c.merges);
        EXPECT_EQ(lobby.record().Skin_Have[1], kCopies);
        EXPECT_EQ(live_roots_starting(lobby.world(), c.popup), 1) << "the result popup";
        EXPECT_FALSE(skin.mix_ready(c.size_tab));
    }
}

}  // namespace
