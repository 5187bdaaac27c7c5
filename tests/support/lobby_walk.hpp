#pragma once
// The lobby walk: the real lobby as the binary builds it (every scene and
// frame part of app/scenes.cpp, the long-lived managers, the silent audio
// back end), headless and in-process, on a prepared level-99 record with
// everything unlocked and plenty of every currency, material and spare skin,
// or on a new player's record raised to a level (what is locked there stays
// locked: the walk notes the menus and tabs it could not open).
//
// walk() opens, one at a time and only by tapping their real buttons as a
// player would (pointer down and up at the centre of the button's visible
// part, held down as long as set_tap_hold says; refused when another widget
// lies on top there), every menu: the ten
// bottom buttons and the four side shortcuts, each tab row of the menu, each
// tab, each sub-tab row inside a tab page and each of its tabs, and the
// popups the menus' buttons open (the weapon screen's sub-panels, the
// leaderboards and achievements of the options' information page); it closes
// each again the way it was opened. While each page is shown it calls
// visit(page) with a readable path such as "menu Weapon / tab 2 / sub 1".
// Rows of owner buttons (hero, mercenaries) read "owner n"; popups read
// "popup NAME". Tab numbers count from 1, as the captions do.
//
// Anything the walk could not do (a button missing, covered or locked, a
// menu or tab that did not open, a popup that did not close) is collected in
// problems(); a test asserts that it is empty. The walk steps whole frames of
// 1/60 s and never reads the clock, so it is as fast as the machine and the
// same every run.
//
//   lobby_walk::LobbyWalk lobby;                  // or LobbyWalk([](GameData& r) { ... })
//   ASSERT_TRUE(lobby.ready()) << lobby.report();
//   lobby.walk([&](const lobby_walk::Page& p) { ... p.path, p.root, p.pages ... });
//   EXPECT_TRUE(lobby.problems().empty()) << lobby.report();
//
// A test folder links it with idle_test_folder(test_NAME LIBS lobby_walk)
// (it brings every game library); tests/app/lobby_pages_test.cpp is the
// every-page test built on it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/vec2.hpp"
#include "lobby/GameScript_UI_Tabs.hpp"

namespace eng {
class Node;
class World;
struct Image;
}  // namespace eng
struct GameData;
class GameScript_UI;
class UI_Page;

namespace lobby_walk {

// The page being shown when visit() is called.
struct Page {
    std::string path;           // "menu Skin / tab 2 / sub 1 / sub 3", "menu Weapon / popup UI_2_BREAK_1"
    int menu = -1;              // the open menu (GameScript_UI::UI_1_STATE)
    eng::Node* root = nullptr;  // the open menu's panel (a popup's own node for a popup)
    // The frame's pages shown now under root, outermost first.
    std::vector<UI_Page*> pages;
};

struct Walk_Options {
    // Called with the path just before the press that opens it (for a measure
    // of what each opening costs: the press and its frame run between this
    // call and visit()).
    std::function<void(const std::string& path)> before_open;
    std::function<void(const Page&)> visit;
    // Called with the page's path just before the press that closes a menu
    // or a popup, and just after that press's frames (a tab is left by
    // opening another, which before_open measures).
    std::function<void(const std::string& path)> before_close;
    std::function<void(const std::string& path)> after_close;
    // The menus walked (empty: every one), for a test sharded by menu.
    std::function<bool(int menu)> menus;
};

// The first node of that name at or below n (depth first, shown or not), or nullptr.
eng::Node* find_below(eng::Node* n, const std::string& name);

class LobbyWalk {
public:
    // Builds the lobby; `prepare` edits the level-99 record before the lobby
    // scene is loaded, `loaded` sees the lobby right after it loaded, before
    // its first frame (where a test sets what the lobby's start asked for,
    // such as the device clock of the network time's fallback).
    explicit LobbyWalk(std::function<void(GameData&)> prepare = {}, std::function<void(eng::World&)> loaded = {});
    // A new game's record at `level`, with the stat point each level-up gave;
    // `also` edits it further (a skill learned) before the lobby loads.
    static LobbyWalk new_player(int level, std::function<void(GameData&)> also = {});
    ~LobbyWalk();
    LobbyWalk(const LobbyWalk&) = delete;
    LobbyWalk& operator=(const LobbyWalk&) = delete;

    // The lobby stood up with its frame and the gate open.
    bool ready() const;
    eng::World& world();
    GameData& record();
    GameScript_UI& ui();
    void frames(int n);
    // The frame as drawn now (720 x 1280), by an off-screen renderer the
    // walk keeps: a test that reads many frames pays only for what changed.
    bool capture(eng::Image& out);
    // Runs frames until the lobby's opening cover (black over everything
    // for its first seconds) is gone, as a test of the drawn frame needs;
    // false (with a problem noted) when it is still there after 10 s.
    bool wait_until_uncovered();

    // Taps the button on that node as a player (down at its centre, held for
    // the tap's hold, up there), then runs two frames (the release's, and the
    // one in which what it showed takes its first steps). False
    // (with a problem noted) when it is not shown, takes no taps, or another
    // widget lies over its centre.
    bool press(eng::Node* button, const std::string& what);
    // A player's tap at that point of the interface (down, held for the
    // tap's hold, up), with no frame after it.
    void tap_at(eng::Vec2 at);
    // Frames each tap holds the pointer down before it comes up (0, the
    // default: down and up in one frame; 6 is a tenth of a second, as a
    // player's tap; the pointer then rests over what it pressed, which
    // shows its hover look).
    void set_tap_hold(int frames);
    // The node at that path under the frame's root "GameScript_UI", shown or not.
    eng::Node* frame_node(const std::string& path);

    // Opens menu m through its button (closing an open one first); false when it did not open.
    bool open_menu(int m);
    bool close_menu();
    // Presses tab i of a group's row (its host must be shown); false when it was not selected.
    bool press_tab(Tab_Group g, int i);

    void walk(const std::function<void(const Page&)>& visit);
    void walk(const Walk_Options& options);

    // English names of the menus, for paths ("Weapon").
    static const char* menu_name(int m);

    const std::vector<std::string>& problems() const;
    void clear_problems();
    void note_problem(std::string problem);
    // The problems, one a line.
    std::string report() const;

private:
    LobbyWalk(std::function<void(GameData&)> prepare, std::function<void(eng::World&)> loaded, bool level_99);
    struct State;
    std::unique_ptr<State> s_;
};

}  // namespace lobby_walk
