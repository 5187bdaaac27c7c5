/*
 * Tests the lobby's tutorial pages, the labels that name a needed level, and the bar that shows
 * the saved wallet. The tutorial is driven by messages sent to its node or by direct calls, and
 * its buttons, pages and counter are read back as one line of text. The other tests build their
 * own nodes in the same world and compare them with the rule table or the saved game data.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "data/DataManager.hpp"
#include "data/DataTableManager.hpp"
#include "engine/node.hpp"
#include "lobby/Label_NeedLv.hpp"
#include "lobby/Lobby_Tutorial.hpp"
#include "lobby/UI_TOPFORM.hpp"
#include "lobby_fixture.hpp"
#include "rules/Unlock_Lv_Manager.hpp"
#include "ui/label.hpp"

namespace {

using Strings = std::vector<std::string>;

struct LobbyTutorial : ::testing::Test {
    lobby_test::LobbyWorld lobby;
    Lobby_Tutorial* tutorial = nullptr;
    void SetUp() override {
        ASSERT_TRUE(lobby.enter_lobby());
        // Read after the lobby has loaded and then checked, because both helpers below go through
        // this pointer.
        tutorial = Lobby_Tutorial::instance;
        ASSERT_NE(tutorial, nullptr);
    }
    // "label | buttons shown | page shown", e.g. "2 / 3 | <> | 1".
    std::string state() {
        // Reads the node's own switch and ignores its parents, so a page counts as shown even
        // while the layer around it is hidden.
        auto shown = [&](const NodeRef& r) { return r.get(lobby.world())->active_self(); };
        std::string s = tutorial->Label_Number.get(lobby.world())->text() + " | ";
        s += shown(tutorial->BTN_LEFT) ? "<" : "";
        s += shown(tutorial->BTN_RIGHT) ? ">" : "";
        s += shown(tutorial->BTN_END) ? "E" : "";
        s += " |";
        // Lists each page that is on, so two pages left showing would read "| 0 1" and fail the
        // comparison.
        for (std::size_t i = 0; i < tutorial->UI_INVEN_TUTORIAL.size(); ++i) {
            if (shown(tutorial->UI_INVEN_TUTORIAL[i])) s += " " + std::to_string(i);
        }
        return s;
    }
    void send(const char* message) {
        lobby.world().send(&tutorial->node(), message);
        lobby.frame();
    }
};

TEST_F(LobbyTutorial, ThreePagesCountOneToThreeEndShowsOnTheLastAndReopeningStartsAtOne) {
    const auto plays = lobby.audio->play_count();
    send("totutorial");
    EXPECT_EQ(state(), "1 / 3 | > | 0");
    send("toright");
    EXPECT_EQ(state(), "2 / 3 | <> | 1");
    send("toright");
    EXPECT_EQ(state(), "3 / 3 | <E | 2");
    send("toend");
    send("totutorial");
    EXPECT_EQ(state(), "1 / 3 | > | 0");
    // Opening asks for layer 1 and ending for layer 0; the two page turns ask for nothing.
    EXPECT_EQ(lobby.asked, (Strings{"top_layer 1", "top_layer 0", "top_layer 1"}));
    EXPECT_EQ(lobby.audio->play_count(), plays + 5);  // a click each
    // Each page says one of the lobby tips, in the player's language, once the frame shows the layer.
    lobby.live("UI_1_TUTORIAL").at(0)->set_active(true);
    lobby.frame();
    const std::string first = DataTableManager::Instance->GetLanguageData(110);
    EXPECT_EQ(tutorial->UI_INVEN_TUTORIAL[0].get(lobby.world())->find_child("Label_Text")->get<ui::Label>()->text(),
              first);
}

TEST_F(LobbyTutorial, ArrowsStopAtTheFirstAndLastPage) {
    send("totutorial");
    const auto plays = lobby.audio->play_count();
    // Called directly, with no frame between: from page 1 of 3, two calls turn the page and three
    // find the last one. The way back does the same, which gives the four clicks counted below.
    for (int i = 0; i < 5; ++i) tutorial->toright();
    lobby.frame();
    EXPECT_EQ(state(), "3 / 3 | <E | 2");
    for (int i = 0; i < 5; ++i) tutorial->toleft();
    lobby.frame();
    EXPECT_EQ(state(), "1 / 3 | > | 0");
    EXPECT_EQ(lobby.audio->play_count(), plays + 4);  // only the four real turns click
}

TEST_F(LobbyTutorial, LevelNeededLabelShowsOnlyTheBattleModeTabsLevelWhenEnabled) {
    const UnlockLevels& u = *Unlock_Lv_Manager::instance;
    using T = Label_NeedLv::Type_State;
    const std::vector<std::pair<T, std::string>> cases = {
        {T::SURVIVOR_BTN, ""},
        {T::SHOP_BTN, ""},
        {T::TAP_BOSSRAID, "Lv." + std::to_string(u.LV_HUNTING_2_TAP_BOSS)},
        {T::TAP_BASEDEFENSE, "Lv." + std::to_string(u.LV_HUNTING_3_TAP_BASEDEFENSE)},
        {T::TAP_EVENT, "Lv." + std::to_string(u.LV_HUNTING_4_TAP_EVENT)},
        {T::TAP_M5_RANKUP, "Lv." + std::to_string(u.LV_HUNTING_5_TAP_RANKUP)},
    };
    for (const auto& [type, text] : cases) {
        eng::Node* n = lobby.world().create("Need");
        // Kept off until the type and label are set, because the component uses both at the moment
        // it is enabled.
        n->set_active(false);
        // Starts with a text so that the types expecting an empty one prove that the label is
        // cleared, not just left alone.
        auto* label = n->add<ui::Label>("old");
        auto* need = n->add<Label_NeedLv>();
        need->Type_This = type;
        need->Label_This = label;
        n->set_active(true);  // acts as soon as it is enabled
        EXPECT_EQ(label->text(), text) << static_cast<int>(type);
    }
}

TEST_F(LobbyTutorial, SavedWalletBarShowsTheRecordInPlainDigits) {
    eng::Node* n = lobby.world().create("TopForm");
    auto* bar = n->add<UI_TOPFORM>();
    auto* gold = n->add<ui::Label>();
    eng::Node* gem_node = lobby.world().create("Gem", n);
    auto* gem = gem_node->add<ui::Label>();
    bar->LABEL_GOLD = gold;
    bar->LABEL_GEM = gem;
    GameData& gd = DataManager::Instance()->gameData;
    // Written straight into the saved record with no call on the bar, so the next frame alone must
    // bring the new value to the labels.
    gd.Gold_New = 2500000.0;
    gd.gem = 120;
    lobby.frame();
    EXPECT_EQ(gold->text(), "2500000");
    EXPECT_EQ(gem->text(), "120");
    gd.Gold_New = 12.5;
    lobby.frame();
    EXPECT_EQ(gold->text(), "12.5");

    // Values that common number formatting would spoil: 1e16 must give all 17 digits and no
    // exponent, and NaN and infinity must read as 0.
    for (const auto& [value, text] :
         std::vector<std::pair<double, std::string>>{{0.0, "0"},
                                                     {1e16, "10000000000000000"},
                                                     {std::numeric_limits<double>::quiet_NaN(), "0"},
                                                     {std::numeric_limits<double>::infinity(), "0"}}) {
        EXPECT_EQ(lobby::plain_number(value), text) << value;
    }
}

}  // namespace
