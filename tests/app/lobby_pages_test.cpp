// Every page of a level-99 lobby, opened through its buttons, shows what its
// screen built: no "not built yet" line, and at least one shown widget under
// the content of every page that would otherwise show that line.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/input.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/UI_Page.hpp"
#include "tests/support/lobby_walk.hpp"
#include "ui/widget.hpp"

namespace {

using lobby_walk::LobbyWalk;
using lobby_walk::Page;

bool shows_a_widget(const eng::Node* n) {
    if (n == nullptr || !n->active_in_hierarchy()) return false;
    for (const auto& b : n->behaviours()) {
        const auto* w = dynamic_cast<const ui::Widget*>(b.get());
        if (w != nullptr && w->shown() && w->final_alpha() > 0.0f) return true;
    }
    for (const eng::Node* c : n->children())
        if (shows_a_widget(c)) return true;
    return false;
}

// What is wrong with a shown page, or "". A page without the not-built line
// hosts a tab row, which must show, unless it is the weapon screen's "no
// sub-panel".
std::string fault_of(UI_Page& p) {
    eng::Node* line = p.Not_Built.get(p.world());
    if (line != nullptr && line->active_in_hierarchy()) return "shows the not-built line";
    if (line == nullptr && p.node().name() == "UI_2_BREAK_0") return "";
    if (!shows_a_widget(line != nullptr ? p.content() : &p.node())) return "shows nothing";
    return "";
}

// The menu pages the walk must reach: every page under a menu panel.
std::set<std::string> menu_pages(LobbyWalk& lobby) {
    std::set<std::string> out;
    std::vector<eng::Node*> todo;
    for (const NodeRef& panel : lobby.ui().UI_1)
        if (eng::Node* n = panel.get(lobby.world())) todo.push_back(n);
    while (!todo.empty()) {
        eng::Node* n = todo.back();
        todo.pop_back();
        if (n->get<UI_Page>() != nullptr) out.insert(n->name());
        for (eng::Node* c : n->children()) todo.push_back(c);
    }
    return out;
}

TEST(LobbyPages, EveryMenuTabAndSubTabOfALevel99LobbyShowsBuiltContent) {
    LobbyWalk lobby;
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    std::vector<std::string> faults;
    std::set<std::string> seen;
    std::vector<std::string> paths;
    lobby.walk([&](const Page& page) {
        paths.push_back(page.path);
        if (!shows_a_widget(page.root)) faults.push_back(page.path + ": shows nothing");
        for (UI_Page* p : page.pages) {
            seen.insert(p->node().name());
            const std::string f = fault_of(*p);
            if (!f.empty()) faults.push_back(page.path + ": " + p->node().name() + " " + f);
        }
    });
    EXPECT_TRUE(lobby.problems().empty()) << lobby.report();
    EXPECT_THAT(faults, ::testing::IsEmpty());
    std::vector<std::string> missed;
    for (const std::string& name : menu_pages(lobby))
        if (seen.count(name) == 0) missed.push_back(name);
    EXPECT_THAT(missed, ::testing::IsEmpty()) << "pages the walk never showed";
    // Nested rows and popups are reached too.
    EXPECT_THAT(paths, ::testing::IsSupersetOf({"menu Skin / tab 2 / sub 4 / sub 4", "menu Weapon / popup UI_2_BREAK_3",
                                                "menu Options / tab 2 / popup Achievements"}));
}

}  // namespace

namespace {

// The walk taps like a player: the weapon list under an open sub-panel's
// backdrop is not reached, and the refusal is told.
TEST(LobbyWalk, RefusesToTapAButtonThatAnotherWidgetCovers) {
    LobbyWalk lobby;
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    ASSERT_TRUE(lobby.open_menu(1)) << lobby.report();
    eng::Node* grid = lobby.frame_node("UI_0_NORMAL/UI_ON_OFF_1/UI_1_1/UI_1_1_Body/Content/Invens_Eq");
    ASSERT_NE(grid, nullptr);
    eng::Node* first = grid->find_child("Grid/Cell_1");
    eng::Node* cell = grid->find_child("Grid/Cell_2");
    ASSERT_NE(cell, nullptr) << "the grid's cells moved";
    ASSERT_TRUE(lobby.press(cell, "Cell_2")) << lobby.report();
    ASSERT_TRUE(lobby.press(first, "Cell_1")) << lobby.report();
    ASSERT_TRUE(
        lobby.press(lobby.frame_node("UI_0_NORMAL/UI_ON_OFF_1/UI_1_1/UI_1_1_Body/Content/BTN_UPGRADE"), "BTN_UPGRADE"))
        << lobby.report();
    ASSERT_EQ(lobby.ui().UI_2_IN_STATE_BREAK, 2);
    EXPECT_FALSE(lobby.press(cell, "Cell_2"));
    EXPECT_THAT(lobby.problems(), ::testing::ElementsAre("Cell_2: another widget lies over the button (Back)"));
}

}  // namespace
