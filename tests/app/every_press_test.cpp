// Every button a player can press, pressed: on the lobby's own screen and on
// every page of the lobby walk (new players at levels 0 to 20, level 30,
// level 99, and level 99 with an empty wallet), and on every battle screen
// (the field, the pause panel, the results of a clear and of a failure, in
// each of the five modes). Each button shown, taking taps and on top at its
// centre is tapped once; no press may log an error, above all no message of
// a button without a receiver. What a press changes (a popup, a closed menu,
// another tab, another scene) is undone before the next press, by the back
// key and the walk's own buttons, or by reopening the screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameData.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/GameScript_UI_Tabs.hpp"
#include "lobby/Lobby_Tutorial.hpp"
#include "modes/Battle_Types.hpp"
#include "tests/support/battle_screens.hpp"
#include "tests/support/lobby_walk.hpp"
#include "tests/support/page_restore.hpp"
#include "tests/support/press_rule.hpp"
#include "tests/support/presser.hpp"
#include "tests/support/walk_records.hpp"
#include "ui/label.hpp"

namespace {

using lobby_walk::LobbyWalk;
using press_rule::reachable;
using press_rule::shown;
using presser::Errors;
using presser::first;
using presser::Presser;

// The walk's pages in parts of about equal cost: a battle's start builds
// the battle and then the lobby again, a language's button the lobby.
enum class Part { Menus, FirstBattles, LaterBattles, Options };

const char* part_name(Part p) {
    switch (p) {
        case Part::Menus: return "Menus";
        case Part::FirstBattles: return "Battle1To2";
        case Part::LaterBattles: return "Battle3To5";
        case Part::Options: return "Options";
    }
    return "?";
}

bool in_part(Part part, const std::string& path) {
    const bool battle = path.rfind("menu Battle", 0) == 0;
    const bool later = path.rfind("menu Battle / tab 3", 0) == 0 || path.rfind("menu Battle / tab 4", 0) == 0 ||
                       path.rfind("menu Battle / tab 5", 0) == 0;
    const bool options = path.rfind("menu Options", 0) == 0;
    switch (part) {
        case Part::Menus: return !battle && !options;
        case Part::FirstBattles: return battle && !later;
        case Part::LaterBattles: return later;
        case Part::Options: return options;
    }
    return false;
}

struct LobbyCase {
    std::string name;
    int level;  // -1: the walk's level-99 record
    bool penniless = false;
    Part part = Part::Menus;
};

void PrintTo(const LobbyCase& c, std::ostream* os) { *os << c.name; }

std::vector<LobbyCase> lobby_cases() {
    std::vector<LobbyCase> lobbies;
    for (int level = 0; level <= 20; ++level) lobbies.push_back({"NewPlayerAtLevel" + std::to_string(level), level});
    lobbies.push_back({"NewPlayerAtLevel30", 30});
    lobbies.push_back({"Level99", -1});
    lobbies.push_back({"Level99Penniless", -1, true});
    std::vector<LobbyCase> out;
    for (const LobbyCase& c : lobbies) {
        for (Part p : {Part::Menus, Part::FirstBattles, Part::LaterBattles, Part::Options}) {
            LobbyCase in = c;
            in.name += std::string("_") + part_name(p);
            in.part = p;
            out.push_back(in);
        }
    }
    return out;
}

LobbyWalk make_lobby(const LobbyCase& c) {
    return walk_records::lobby_at(c.level < 0 ? walk_records::kLevel99 : c.level, c.penniless);
}

class EveryLobbyPress : public ::testing::TestWithParam<LobbyCase> {};

TEST_P(EveryLobbyPress, NoButtonOfAnyPageLogsAnErrorWhenPressed) {
    Errors errors;
    LobbyWalk lobby = make_lobby(GetParam());
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    ASSERT_TRUE(lobby.wait_until_uncovered()) << lobby.report();
    errors.lines.clear();  // the start's own lines are other tests' business
    const Part part = GetParam().part;
    Presser p(lobby, errors);
    if (part == Part::Menus) p.press_page(page_restore::place_of(lobby), &lobby.ui().node());
    lobby.walk([&](const lobby_walk::Page& page) {
        if (in_part(part, page.path)) p.press_page(page_restore::place_of(lobby, &page), page.root);
    });
    EXPECT_TRUE(errors.lines.empty()) << errors.lines.size() << " error lines:\n" << first(errors.lines);
    if (part == Part::Options) {
        // The information page is open at every level: its buttons were pressed.
        EXPECT_EQ(p.pressed_paths.count("GameScript_UI/UI_0_NORMAL/UI_ON_OFF_1/UI_1_8/UI_9_IN_1/Content/BTN_TUTORIAL"),
                  1u);
    }
    // The battle menu and its later tabs open with the levels.
    if (part == Part::Menus || part == Part::Options || GetParam().level < 0) {
        EXPECT_GT(p.pressed, 10);
    }
    EXPECT_LT(p.unreached.size(), static_cast<std::size_t>(p.pressed / 10 + 1))
        << p.pressed << " pressed; not reached again:\n"
        << first(p.unreached) << "the walk's problems:\n"
        << lobby.report().substr(0, 4000);
}

INSTANTIATE_TEST_SUITE_P(Lobbies, EveryLobbyPress, ::testing::ValuesIn(lobby_cases()),
                         [](const ::testing::TestParamInfo<LobbyCase>& info) { return info.param.name; });

// The options' information page's "Tutorial" opens the lobby tutorial over
// everything (its first page, "1 / N"); its last page's end button brings
// the options back as they were.
TEST(OptionsTutorial, TheInfoPagesTutorialButtonOpensTheTutorialAndItsEndBringsTheOptionsBack) {
    Errors errors;
    LobbyWalk lobby = LobbyWalk::new_player(0);
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    ASSERT_TRUE(lobby.wait_until_uncovered()) << lobby.report();
    errors.lines.clear();
    eng::World& w = lobby.world();
    ASSERT_TRUE(lobby.open_menu(8)) << lobby.report();
    ASSERT_TRUE(lobby.press_tab(Tab_Group::UI_9_IN, 1)) << lobby.report();
    eng::Node* info = lobby.ui().tab_pages(Tab_Group::UI_9_IN)[1].get(w);
    eng::Node* button = lobby_walk::find_below(info, "BTN_TUTORIAL");
    ASSERT_TRUE(lobby.press(button, "BTN_TUTORIAL")) << lobby.report();

    Lobby_Tutorial* t = Lobby_Tutorial::instance;
    ASSERT_NE(t, nullptr);
    const int n = static_cast<int>(t->UI_INVEN_TUTORIAL.size());
    ASSERT_GT(n, 1);
    EXPECT_EQ(lobby.ui().UI_0_STATE, Lobby_Tutorial::kTutorialLayer);
    EXPECT_TRUE(shown(t->UI_INVEN_TUTORIAL[0].get(w)));
    ASSERT_NE(t->Label_Number.get(w), nullptr);
    EXPECT_EQ(t->Label_Number.get(w)->plain_text(), "1 / " + std::to_string(n));
    EXPECT_FALSE(reachable(w, button)) << "the options still lie open over the tutorial";
    for (int page = 1; page < n; ++page) ASSERT_TRUE(lobby.press(t->BTN_RIGHT.get(w), "BTN_RIGHT")) << lobby.report();
    EXPECT_TRUE(shown(t->UI_INVEN_TUTORIAL[static_cast<std::size_t>(n - 1)].get(w)));
    ASSERT_TRUE(lobby.press(t->BTN_END.get(w), "BTN_END")) << lobby.report();
    EXPECT_EQ(lobby.ui().UI_0_STATE, Lobby_Tutorial::kNormalLayer);
    EXPECT_TRUE(reachable(w, button)) << "the options did not come back";
    EXPECT_TRUE(errors.lines.empty()) << first(errors.lines);
}

// ---- the battle ----

struct BattleCase {
    int mode;
    battle_screens::Screen screen;
};

void PrintTo(const BattleCase& c, std::ostream* os) { *os << battle_screens::path(c.mode, c.screen); }

std::vector<BattleCase> battle_cases() {
    std::vector<BattleCase> out;
    for (int mode = 0; mode < battle::kModes; ++mode)
        for (battle_screens::Screen s : battle_screens::kScreens) out.push_back({mode, s});
    return out;
}

class EveryBattlePress : public ::testing::TestWithParam<BattleCase> {};

TEST_P(EveryBattlePress, NoButtonOfTheScreenLogsAnErrorWhenPressed) {
    const BattleCase& c = GetParam();
    Errors errors;
    LobbyWalk lobby;
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    eng::World& w = lobby.world();
    const std::string where = battle_screens::path(c.mode, c.screen);
    errors.context = where;
    ASSERT_TRUE(battle_screens::open(lobby, c.mode, c.screen)) << lobby.report();
    std::vector<std::string> buttons;
    for (eng::Node* r : w.roots()) press_rule::reachables(w, r, buttons);
    ASSERT_FALSE(buttons.empty()) << where << " shows no button";
    int pressed = 0;
    std::vector<std::string> unreached;
    for (const std::string& b : buttons) {
        eng::Node* n = w.find_path(b);
        if (!reachable(w, n)) {
            // The last press moved on (a panel closed, the lobby loaded): the screen afresh.
            errors.context = "reopening " + where;
            ASSERT_TRUE(battle_screens::open(lobby, c.mode, c.screen)) << lobby.report();
            n = w.find_path(b);
            if (!reachable(w, n)) {
                unreached.push_back(b);
                continue;
            }
        }
        errors.context = where + " | " + b;
        ++pressed;
        lobby.press(n, b);
        lobby.frames(10);
    }
    EXPECT_TRUE(errors.lines.empty()) << errors.lines.size() << " error lines:\n" << first(errors.lines);
    EXPECT_TRUE(unreached.empty()) << pressed << " pressed; not reached again:\n" << first(unreached);
}

INSTANTIATE_TEST_SUITE_P(Battles, EveryBattlePress, ::testing::ValuesIn(battle_cases()),
                         [](const ::testing::TestParamInfo<BattleCase>& info) {
                             return "Mode" + std::to_string(info.param.mode) + "_" +
                                    battle_screens::name(info.param.screen);
                         });

}  // namespace
