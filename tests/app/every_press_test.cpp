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

#include <array>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "combat/GamePlay_Scene.hpp"
#include "data/GameData.hpp"
#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/GameScript_UI_Tabs.hpp"
#include "lobby/Lobby_Tutorial.hpp"
#include "lobby/Social_View.hpp"
#include "lobby/State_Manager.hpp"
#include "modes/Battle_Types.hpp"
#include "platform/link_opener.hpp"
#include "tests/app/battle_screens.hpp"
#include "tests/support/lobby_walk.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"
#include "ui/ui_space.hpp"
#include "ui/ui_system.hpp"
#include "ui/widget.hpp"

namespace {

using lobby_walk::LobbyWalk;

bool shown(const eng::Node* n) { return n != nullptr && !n->is_destroyed() && n->active_in_hierarchy(); }

std::string path_of(const eng::Node& n) {
    std::string path = n.name();
    for (const eng::Node* p = n.parent(); p != nullptr; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

// The widget of a node that takes its taps, as the walk's press finds it.
ui::Widget* tap_target(eng::Node* n) {
    for (ui::Widget* w : n->get_all<ui::Widget>())
        if (w->hit_target()) return w;
    return nullptr;
}

// A player could tap it now: shown, taking taps, with its centre in view and
// nothing over it there.
bool pressable(eng::World& world, eng::Node* n) {
    ui::Widget* b = shown(n) ? tap_target(n) : nullptr;
    if (b == nullptr || !b->shown() || !b->interactive()) return false;
    const ui::Rect r = b->clipped_rect();
    if (r.empty()) return false;
    return ui::hit_test(world, {r.x + r.w * 0.5f, r.y + r.h * 0.5f}) == b;
}

void pressables(eng::World& world, eng::Node* n, std::vector<std::string>& out) {
    if (!shown(n)) return;
    if (pressable(world, n)) out.push_back(path_of(*n));
    for (eng::Node* c : n->children()) pressables(world, c, out);
}

// Error lines logged while it lives, each with the press it followed; links
// are taken without starting the desktop's opener.
class Errors {
public:
    Errors() {
        previous_ = eng::set_log_sink([this](eng::LogLevel level, std::string_view text) {
            if (level == eng::LogLevel::Error) lines.push_back(context + ": " + std::string(text));
        });
        previous_spawner_ = plat::set_link_spawner([](const std::vector<std::string>&) { return true; });
    }
    ~Errors() {
        eng::set_log_sink(previous_);
        plat::set_link_spawner(previous_spawner_);
    }
    Errors(const Errors&) = delete;
    Errors& operator=(const Errors&) = delete;

    std::string context = "the lobby's start";
    std::vector<std::string> lines;

private:
    eng::LogSink previous_;
    plat::LinkSpawner previous_spawner_;
};

std::string first(const std::vector<std::string>& v, std::size_t n = 30) {
    std::string s;
    for (std::size_t i = 0; i < v.size() && i < n; ++i) s += v[i] + "\n";
    return s;
}

// Where a page of the walk is: its menu, every tab row's state, and the
// popup it is (the weapon screen's sub-panel, a social popup), if any.
struct Spot {
    std::string path;
    int menu = -1;
    std::array<int, kTabGroups> tabs{};
    int sub_panel = 0;
    std::string popup;              // "", "UI_2_BREAK_k", "Leaderboards", "Achievements"
    std::set<std::uint64_t> roots;  // the shown top-level objects
    std::uint64_t frame = 0;        // the lobby frame's object
};

// The shown objects at the top of the world and under "UI Root", where popups appear.
std::set<std::uint64_t> top_objects(eng::World& w) {
    std::set<std::uint64_t> out;
    for (eng::Node* n : w.roots()) {
        if (!shown(n)) continue;
        out.insert(n->id());
        if (n->name() == "UI Root")
            for (eng::Node* c : n->children())
                if (shown(c)) out.insert(c->id());
    }
    return out;
}

class Presser {
public:
    Presser(LobbyWalk& lobby, Errors& errors) : lobby_(lobby), errors_(errors) {}

    int pressed = 0;
    std::set<std::string> pressed_paths;
    std::vector<std::string> unreached;

    Spot spot_of(const lobby_walk::Page* p) {
        GameScript_UI& f = lobby_.ui();
        Spot s;
        s.path = p != nullptr ? p->path : "lobby";
        s.menu = p != nullptr ? p->menu : -1;
        for (const Tab_Def& d : tab_defs()) s.tabs[static_cast<std::size_t>(d.group)] = f.tab_state(d.group);
        s.sub_panel = f.UI_2_IN_STATE_BREAK;
        const std::size_t at = s.path.find("/ popup ");
        if (at != std::string::npos) s.popup = s.path.substr(at + 8);
        s.roots = top_objects(lobby_.world());
        s.frame = f.node().id();
        return s;
    }

    // Presses every button of the page under root not pressed before.
    void press_page(Spot spot, eng::Node* root) {
        std::vector<std::string> buttons;
        pressables(lobby_.world(), root, buttons);
        for (const std::string& b : buttons) {
            if (pressed_paths.count(b) != 0) continue;
            eng::Node* n = lobby_.world().find_path(b);
            if (!pressable(lobby_.world(), n)) {
                back_to(spot);
                n = lobby_.world().find_path(b);
                if (!pressable(lobby_.world(), n)) {
                    unreached.push_back(spot.path + ": " + b);
                    continue;
                }
            }
            pressed_paths.insert(b);
            press(spot, b, n);
            back_to(spot);
        }
    }

    void press(const Spot& spot, const std::string& button, eng::Node* n) {
        errors_.context = spot.path + " | " + button;
        ++pressed;
        lobby_.press(n, button);
        lobby_.frames(2);
        errors_.context = "after " + spot.path + " | " + button;
        // What the press set going with the gate closed (a battle's start,
        // a loading screen) runs its course, unless a popup waits for a tap.
        eng::World& w = lobby_.world();
        for (int i = 0; i < 600 && w.scene_name() == combat_scene::kSceneName && GameScript_UI::instance != nullptr &&
                        (!State_Manager::gate_open() || !w.pending_scene().empty() ||
                         GameScript_UI::instance->UI_0_STATE == GameScript_UI::LAYER_LOADING) &&
                        !popup_over(spot);
             ++i)
            lobby_.frames(1);
    }

    // Undoes what a press changed, back to the page at `s`.
    void back_to(Spot& s) {
        eng::World& w = lobby_.world();
        if (GameScript_UI::instance == nullptr || w.scene_name() != combat_scene::kSceneName) {
            w.load_scene_now(combat_scene::kSceneName);
            lobby_.frames(30);
        }
        if (GameScript_UI::instance != nullptr && GameScript_UI::instance->node().id() != s.frame) {
            // A new lobby (another scene and back, a language switched): its own objects.
            lobby_.wait_until_uncovered();
            s.roots = top_objects(w);
            s.frame = GameScript_UI::instance->node().id();
        }
        tidy(s);
        GameScript_UI& f = lobby_.ui();
        if (f.UI_0_STATE != 0) {  // the tutorial's and the other top layers
            f.UI_0_STATE = 0;
            f.SetUI_1();
            lobby_.frames(1);
        }
        if (s.menu < 0) {
            if (f.UI_1_STATE_BOOL) lobby_.close_menu();
        } else if (!f.UI_1_STATE_BOOL || f.UI_1_STATE != s.menu) {
            lobby_.open_menu(s.menu);
        }
        // The rows, outer ones first: a row inside a tab shows once its tab is selected.
        for (int pass = 0; pass < 3; ++pass) {
            for (const Tab_Def& d : tab_defs()) {
                const int want = s.tabs[static_cast<std::size_t>(d.group)];
                if (d.buttons == nullptr || d.group == Tab_Group::UI_2_IN_STATE_BREAK || f.tab_state(d.group) == want)
                    continue;
                auto& row = f.tab_buttons(d.group);
                if (want < 0 || want >= static_cast<int>(row.size())) continue;
                ui::Sprite* b = row[static_cast<std::size_t>(want)].get(w);
                if (b != nullptr && pressable(w, &b->node())) lobby_.press_tab(d.group, want);
            }
        }
        reopen_popup(s);
        tidy(s);
    }

    // A new object at the top that takes taps: a popup (not a flying
    // number or an effect).
    bool popup_over(const Spot& s) {
        eng::World& w = lobby_.world();
        for (eng::Node* n : w.roots()) {
            std::vector<eng::Node*> tops{n};
            if (n->name() == "UI Root") tops.assign(n->children().begin(), n->children().end());
            for (eng::Node* t : tops) {
                if (!shown(t) || s.roots.count(t->id()) != 0) continue;
                std::vector<std::string> taps;
                pressables(w, t, taps);
                if (!taps.empty()) return true;
            }
        }
        return false;
    }

    // Closes what lies over the page: popups by their close button or the
    // back key, the quit question by the back key.
    void tidy(const Spot& s) {
        eng::World& w = lobby_.world();
        const auto extra = [&] { return popup_over(s); };
        for (int i = 0; i < 6; ++i) {
            eng::Node* probe = probe_of(s);
            const bool covered = shown(probe) && !pressable(w, probe);
            if (!covered && !extra() && State_Manager::gate_open() && !shown(lobby_.frame_node("UI_2_EXIT"))) return;
            if (covered && close_cover(probe)) continue;
            w.input().feed_back();
            lobby_.frames(3);
        }
    }

    // A button that shows whether the page at s is uncovered: the open
    // popup's close, the menu's close, or the options' bottom button.
    eng::Node* probe_of(const Spot& s) {
        GameScript_UI& f = lobby_.ui();
        eng::World& w = lobby_.world();
        if (s.popup.rfind("UI_2_BREAK_", 0) == 0) {
            const auto& panels = f.tab_pages(Tab_Group::UI_2_IN_STATE_BREAK);
            const auto k = static_cast<std::size_t>(s.sub_panel);
            eng::Node* panel = k < panels.size() ? panels[k].get(w) : nullptr;
            if (shown(panel)) return lobby_walk::find_below(panel, "BTN_CLOSE_BREAK");
        } else if (!s.popup.empty() && Social_View::instance != nullptr) {
            Social_View& view = *Social_View::instance;
            eng::Node* panel = (s.popup == "Leaderboards" ? view.Panel_Boards : view.Panel_Achievements).get(w);
            if (shown(panel)) return lobby_walk::find_below(panel, "BTN_CLOSE");
        }
        if (s.menu >= 0) {
            eng::Node* panel = f.UI_1[static_cast<std::size_t>(s.menu)].get(w);
            return panel != nullptr ? panel->find_child("BTN_CLOSE") : nullptr;
        }
        return lobby_.frame_node("UI_0_NORMAL/Bottom_Bar/BTN_BOT_8");
    }

    // Presses the close button of whatever lies over `probe`: the nearest
    // one below the covering widget's ancestors, or the covering widget when
    // it is a closing backdrop itself.
    bool close_cover(eng::Node* probe) {
        eng::World& w = lobby_.world();
        ui::Widget* b = tap_target(probe);
        if (b == nullptr) return false;
        const ui::Rect r = b->clipped_rect();
        ui::Widget* top = ui::hit_test(w, {r.x + r.w * 0.5f, r.y + r.h * 0.5f});
        if (top == nullptr) return false;
        for (eng::Node* a = &top->node(); a != nullptr; a = a->parent()) {
            if (eng::Node* close = closing_below(a)) return lobby_.press(close, "close " + path_of(*close));
        }
        return false;
    }

    eng::Node* closing_below(eng::Node* n) {
        if (!shown(n)) return nullptr;
        std::string low = n->name();
        for (char& c : low) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (low.find("close") != std::string::npos && pressable(lobby_.world(), n)) return n;
        for (eng::Node* c : n->children())
            if (eng::Node* f = closing_below(c)) return f;
        return nullptr;
    }

    void reopen_popup(const Spot& s) {
        GameScript_UI& f = lobby_.ui();
        eng::World& w = lobby_.world();
        // A weapon sub-panel a press opened closes by its own X.
        if (f.UI_2_IN_STATE_BREAK != 0 && f.UI_2_IN_STATE_BREAK != s.sub_panel) {
            const auto& panels = f.tab_pages(Tab_Group::UI_2_IN_STATE_BREAK);
            const auto k = static_cast<std::size_t>(f.UI_2_IN_STATE_BREAK);
            eng::Node* panel = k < panels.size() ? panels[k].get(w) : nullptr;
            lobby_.press(lobby_walk::find_below(panel, "BTN_CLOSE_BREAK"), s.path + ": sub-panel close");
        }
        if (s.popup.empty()) return;
        if (s.popup.rfind("UI_2_BREAK_", 0) == 0) {
            if (f.UI_2_IN_STATE_BREAK == s.sub_panel) return;
            eng::Node* body = lobby_.frame_node("UI_0_NORMAL/UI_ON_OFF_1/UI_1_1/UI_1_1_Body/Content");
            eng::Node* grid = lobby_walk::find_below(body, "Invens_Eq");
            const char* cell = s.sub_panel == 3 ? "Cell_2" : "Cell_1";
            const char* button = s.sub_panel == 1 ? "BTN_SELL" : s.sub_panel == 2 ? "BTN_UPGRADE" : "BTN_CHANGESP";
            if (lobby_.press(lobby_walk::find_below(grid, cell), s.path + ": weapon " + cell))
                lobby_.press(lobby_walk::find_below(body, button), s.path);
            return;
        }
        Social_View* view = Social_View::instance;
        if (view == nullptr) return;
        const bool boards = s.popup == "Leaderboards";
        eng::Node* panel = (boards ? view->Panel_Boards : view->Panel_Achievements).get(w);
        if (shown(panel)) return;
        const auto& pages = f.tab_pages(Tab_Group::UI_9_IN);
        eng::Node* page = pages.size() > 1 ? pages[1].get(w) : nullptr;
        lobby_.press(lobby_walk::find_below(page, boards ? "BTN_LEADER" : "BTN_ACHIEVE"), s.path);
    }

private:
    LobbyWalk& lobby_;
    Errors& errors_;
};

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
    if (c.level >= 0) {
        return LobbyWalk::new_player(c.level, [level = c.level](GameData& r) {
            if (level < 30) return;
            r.Friend_Unlock = {true, true, false};
            r.Friend_Active = {true, true, false};
        });
    }
    if (!c.penniless) return LobbyWalk();
    return LobbyWalk([](GameData& r) {
        r.gem = 0;
        r.gold = 0;
        r.Added_Gold = 0.0;
        r.Gold_New = 0.0;
        for (auto& m : r.Item_Material) m = 0;
    });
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
    if (part == Part::Menus) p.press_page(p.spot_of(nullptr), &lobby.ui().node());
    lobby.walk([&](const lobby_walk::Page& page) {
        if (in_part(part, page.path)) p.press_page(p.spot_of(&page), page.root);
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
    EXPECT_FALSE(pressable(w, button)) << "the options still lie open over the tutorial";
    for (int page = 1; page < n; ++page) ASSERT_TRUE(lobby.press(t->BTN_RIGHT.get(w), "BTN_RIGHT")) << lobby.report();
    EXPECT_TRUE(shown(t->UI_INVEN_TUTORIAL[static_cast<std::size_t>(n - 1)].get(w)));
    ASSERT_TRUE(lobby.press(t->BTN_END.get(w), "BTN_END")) << lobby.report();
    EXPECT_EQ(lobby.ui().UI_0_STATE, Lobby_Tutorial::kNormalLayer);
    EXPECT_TRUE(pressable(w, button)) << "the options did not come back";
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
    for (eng::Node* r : w.roots()) pressables(w, r, buttons);
    ASSERT_FALSE(buttons.empty()) << where << " shows no button";
    int pressed = 0;
    std::vector<std::string> unreached;
    for (const std::string& b : buttons) {
        eng::Node* n = w.find_path(b);
        if (!pressable(w, n)) {
            // The last press moved on (a panel closed, the lobby loaded): the screen afresh.
            errors.context = "reopening " + where;
            ASSERT_TRUE(battle_screens::open(lobby, c.mode, c.screen)) << lobby.report();
            n = w.find_path(b);
            if (!pressable(w, n)) {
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
