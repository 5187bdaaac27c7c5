/*
 * Stands up the lobby without a window, in a temporary profile, and drives it by taps at screen
 * positions. The constructor builds the world, makes a new game, changes its record and only then
 * loads the lobby. After that the menu and tab methods go through press, which checks that a tap
 * would reach the button, and then confirm the state the tap should have changed. walk hands its
 * options to Walker, which opens menus, tabs and popups in turn and calls back at each. Failures
 * gather as text in State, so one bad page does not stop the walk.
 */
#include "tests/support/lobby_walk.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "app/scenes.hpp"
#include "combat/GamePlay_Scene.hpp"
#include "combat/GameScript_GSM.hpp"
#include "data/DataBoot.hpp"
#include "data/DataManager.hpp"
#include "data/PrefKeys.hpp"
#include "engine/audio.hpp"
#include "engine/font_library.hpp"
#include "engine/physics_world.hpp"
#include "engine/render_software.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/Social_View.hpp"
#include "lobby/State_Manager.hpp"
#include "lobby/UI_Page.hpp"
#include "platform/prefs.hpp"
#include "tests/lobby/startup_fixture.hpp"
#include "ui/button.hpp"
#include "ui/sprite.hpp"
#include "ui/ui_space.hpp"
#include "ui/ui_system.hpp"
#include "ui/widget.hpp"

namespace lobby_walk {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kLevel = 99;
// Half a second at kFrame.
constexpr int kSettleFrames = 30;  // the lobby's opening cover and entry popups

// The menus without a bottom button open from the side shortcuts.
const char* shortcut_of(int m) {
    // The numbers are GameScript_UI's menu numbers. For one with no shortcut the nullptr leaves
    // open_menu without a button, which press reports.
    switch (m) {
        case 10: return "BTN_STATUS";
        case 11: return "BTN_COLLECTION";
        case 12: return "BTN_EVENT";
        case 13: return "BTN_PROFICIENCY";
        default: return nullptr;
    }
}

// Everything unlocked and enough of everything to open every page.
void level_99(GameData& r) {
    r.playerLevel = kLevel;
    r.gold = 2'000'000'000;
    // Close to the top of a signed 32-bit integer, 2,147,483,647, so adding much to it would
    // overflow one.
    r.Gold_New = 1.0e15;
    r.gem = 1'000'000;
    for (auto& m : r.Item_Material) m = 1000;
    for (auto& f : r.Friend_Unlock) f = true;
    for (auto& s : r.Skill_Unlock) s = true;
    for (auto& t : r.Maxstageclear) t = 99;
    // Starts at 1, as skin 0 stands for an empty merge slot. 300 copies are more than the 220 the
    // largest merge takes.
    for (std::size_t i = 1; i < r.Skin_Have.size(); ++i) r.Skin_Have[i] = 300;
    // Two weapons in the inventory for the weapon screen's panels: one to
    // upgrade and break, one past the level of the special option.
    r.Weapon_Inven[1] = r.Weapon_Inven[2] = 5;
    // weapon_popups presses Cell_1 for the upgrade and break panels and Cell_2 for the special
    // option, so these two slots and that table have to change together.
    r.Weapon_Inven_Plus[1] = 1;
    r.Weapon_Inven_Plus[2] = 10;
    r.Weapon_Inven_Sp[2] = 1;
    r.Unlock_Weapon[5] = r.Weapon_Book[5] = true;
    r.OccupationTicket = r.DefenseTicket = r.EventTicket = r.RaidTicket = r.Skin_Ticket = 10;
}

}  // namespace

// Depth first, with n itself included: of several nodes of one name the first in child order wins.
// Hidden nodes are found too, so callers check what is shown.
eng::Node* find_below(eng::Node* n, const std::string& name) {
    if (n == nullptr) return nullptr;
    if (n->name() == name) return n;
    for (eng::Node* c : n->children())
        if (eng::Node* f = find_below(c, name)) return f;
    return nullptr;
}

namespace {

bool shown(const eng::Node* n) { return n != nullptr && !n->is_destroyed() && n->active_in_hierarchy(); }

// The frame's pages shown under n, outermost first.
void shown_pages(eng::Node* n, std::vector<UI_Page*>& out) {
    // A hidden node ends the search, as nothing below it can be on screen.
    if (!shown(n)) return;
    if (auto* p = n->get<UI_Page>()) out.push_back(p);
    for (eng::Node* c : n->children()) shown_pages(c, out);
}

}  // namespace

// The order of the members matters, as they are destroyed from last to first. The world keeps
// plain pointers to the fonts and the preference store, so both stand above it, and the profile
// comes first so that its directory outlives the open store.
struct LobbyWalk::State {
    startup_test::TempProfile profile;  // removed with the walk
    std::unique_ptr<plat::PrefStore> prefs;
    eng::FontLibrary fonts;
    std::unique_ptr<eng::World> world;
    std::unique_ptr<eng::Audio> audio;              // after the world, so it goes first
    std::unique_ptr<eng::SoftwareRenderer> camera;  // made at the first capture
    std::vector<std::string> problems;
    bool ready = false;
    int tap_hold = 0;  // frames a tap holds the pointer down

    void problem(std::string p) { problems.push_back(std::move(p)); }
};

LobbyWalk::LobbyWalk(std::function<void(GameData&)> prepare, std::function<void(eng::World&)> loaded)
    : LobbyWalk(std::move(prepare), std::move(loaded), true) {}

// Passes false for the level 99 record, so the new game keeps its own values but for playerLevel
// and sp. The caller's changes come last and may override both.
LobbyWalk LobbyWalk::new_player(int level, std::function<void(GameData&)> also) {
    return LobbyWalk(
        [level, also = std::move(also)](GameData& r) {
            r.playerLevel = level;
            r.sp = level;
            if (also) also(r);
        },
        {}, false);
}

// A step that fails notes its problem and returns, which leaves ready() false. After a failed
// preference store there is no world at all, so callers have to ask ready() before world().
LobbyWalk::LobbyWalk(std::function<void(GameData&)> prepare, std::function<void(eng::World&)> loaded,
                     bool level_99_record)
    : s_(std::make_unique<State>()) {
    State& s = *s_;
    std::string error;
    s.prefs = plat::PrefStore::open(s.profile.dir() / "prefs.sqlite", error);
    if (!s.prefs) {
        s.problem("no preference store: " + error);
        return;
    }
    // No outside network: the time server is a closed local port.
    {
        // The inner block closes the file, so that the settings are on disk before anything is
        // built that may read them.
        std::ofstream settings(s.profile.dir() / "settings.json");
        settings << R"({"sntp_host": "127.0.0.1", "sntp_port": 9})";
    }
    // The start-up screens are passed, as for a player who came back.
    s.prefs->set_int(pref_keys::kGdprCountyAgree, 1);
    s.prefs->set_int(pref_keys::kTutorial, 1);
    s.prefs->set_int(pref_keys::kReviewView, 1);

    s.world = std::make_unique<eng::World>();
    eng::World& w = *s.world;
    // The services get bare pointers; State stays the owner. They are set before the managers are
    // built, which may ask for them.
    w.services().set<eng::FontLibrary>(&s.fonts);
    w.services().set<plat::PrefStore>(s.prefs.get());
    // A fixed seed, so that a walk meets the same rolls each time.
    w.random().seed(1);
    ui::UiSystem& ui_system = ui::UiSystem::install(w);
    eng::install_physics(w);
    eng::LaunchOptions& launch = w.launch();
    // Taken from the source tree and not the working directory, so the tests can be started from
    // anywhere.
    launch.content_dir = std::filesystem::path(IDLE_SOURCE_DIR) / "content";
    launch.profile_dir = s.profile.dir();
    launch.headless = true;
    launch.seed = 1;
    app::register_scenes(w);
    // The keeper makes the new game when the first scene loads; the logo's
    // own chain of screens is not part of the walk.
    w.register_scene(data_boot::kNewGameScene, [](eng::World&) {});
    s.audio = eng::make_audio(w, {.silent = true});
    ui_system.play_sound = [a = s.audio.get()](std::string_view clip) { a->play(clip); };

    w.build(app::create_long_lived_managers);
    if (w.quit_requested() || DataManager::Instance() == nullptr) {
        s.problem("the long-lived managers did not stand up");
        return;
    }
    // The record is changed after this load and step, because the new game would overwrite earlier
    // changes, and before the lobby loads, so that its pages come up with the changed values.
    w.load_scene_now(data_boot::kNewGameScene);
    w.step(kFrame);
    GameData& r = DataManager::Instance()->gameData;
    if (level_99_record) level_99(r);
    // Runs after level_99 and so has the last word: a gem count of 0 set here replaces the
    // 1,000,000.
    if (prepare) prepare(r);
    if (!w.load_scene_now(combat_scene::kSceneName) || GameScript_UI::instance == nullptr) {
        s.problem("the lobby scene did not load");
        return;
    }
    // Called before the lobby's first frame, for what has to be in place when its opening starts.
    if (loaded) loaded(w);
    frames(kSettleFrames);
    // With the gate closed the walk could not go on by taps. The message lists the active roots,
    // as one of them may be what holds it.
    if (!State_Manager::gate_open()) {
        std::string roots;
        for (eng::Node* n : w.roots())
            if (!n->is_destroyed() && n->active_self()) roots += " " + n->name();
        s.problem("the input gate is closed after entering the lobby; roots:" + roots);
    }
    // Set once, here. Problems noted later in a walk show in report() but leave ready() true.
    s.ready = s.problems.empty();
}

LobbyWalk::~LobbyWalk() = default;

bool LobbyWalk::ready() const { return s_->ready; }
eng::World& LobbyWalk::world() { return *s_->world; }
// record() and ui() go through the singletons and not through s_, so they need managers and a
// lobby that stand.
GameData& LobbyWalk::record() { return DataManager::Instance()->gameData; }
GameScript_UI& LobbyWalk::ui() { return *GameScript_UI::instance; }
void LobbyWalk::set_tap_hold(int frames) { s_->tap_hold = frames > 0 ? frames : 0; }
void LobbyWalk::frames(int n) {
    for (int i = 0; i < n; ++i) s_->world->step(kFrame);
}
bool LobbyWalk::capture(eng::Image& out) {
    // Kept for later captures; a walk that takes no picture never makes one.
    if (!s_->camera) s_->camera = std::make_unique<eng::SoftwareRenderer>();
    if (!s_->camera->ok()) return false;
    s_->camera->render(*s_->world);
    return s_->camera->capture_frame(out);
}
bool LobbyWalk::wait_until_uncovered() {
    // Looked up anew each time, so a cover that was destroyed counts as gone and no old pointer is
    // kept.
    const auto covered = [&] { return shown(s_->world->find_path("UI Root/BLACK_UI")); };
    for (int i = 0; i < 600 && covered(); ++i) s_->world->step(kFrame);
    // The loop also ends after 600 frames, 10 s at 1/60 s each, so the cover is checked once more
    // to tell the two endings apart.
    if (!covered()) return true;
    s_->problem("the lobby's opening cover is still shown after 10 s");
    return false;
}

const std::vector<std::string>& LobbyWalk::problems() const { return s_->problems; }
void LobbyWalk::clear_problems() { s_->problems.clear(); }
void LobbyWalk::note_problem(std::string p) { s_->problem(std::move(p)); }
std::string LobbyWalk::report() const {
    std::ostringstream out;
    for (const std::string& p : s_->problems) out << p << '\n';
    return out.str();
}

const char* LobbyWalk::menu_name(int m) {
    // Indexed by menu number. Raising kMenus without adding a name leaves a null entry, which the
    // strings built from menu_name cannot take.
    static const char* const names[GameScript_UI::kMenus] = {"Hero",   "Weapon",     "Skin",   "Base",    "Shop",
                                                             "Battle", "Books",      "Quests", "Options", "Craft",
                                                             "Status", "Collection", "Event",  "Mastery"};
    return m >= 0 && m < GameScript_UI::kMenus ? names[m] : "?";
}

eng::Node* LobbyWalk::frame_node(const std::string& path) {
    eng::Node* root = GameScript_UI::instance != nullptr ? &GameScript_UI::instance->node() : nullptr;
    return root != nullptr ? root->find_child(path) : nullptr;
}

// Taps the button as a player would, or notes the first reason why it cannot and taps nothing.
// True means that the tap was made, not that it had its effect: open_menu, close_menu and
// press_tab check that themselves.
bool LobbyWalk::press(eng::Node* button, const std::string& what) {
    if (button == nullptr) {
        s_->problem(what + ": no button");
        return false;
    }
    // The widget of the node that takes taps (a button, a weapon cell, ...).
    ui::Widget* b = nullptr;
    for (ui::Widget* w : button->get_all<ui::Widget>())
        if (w->hit_target() && b == nullptr) b = w;
    if (b == nullptr) {
        s_->problem(what + ": nothing there takes taps");
        return false;
    }
    if (!b->shown() || !shown(button)) {
        s_->problem(what + ": the button is not shown");
        return false;
    }
    if (!b->interactive()) {
        s_->problem(what + ": the button takes no taps (locked?)");
        return false;
    }
    // The part left visible by its list is what gets tapped, so a button half scrolled out is
    // still hit. A visible part at x 100, y 200, 40 wide and 20 high is tapped at (120, 210).
    const ui::Rect r = b->clipped_rect();
    if (r.empty()) {
        s_->problem(what + ": the button lies outside its list's view");
        return false;
    }
    const eng::Vec2 at{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    // Asks which widget a tap at this very point would reach; with a popup or cover above, the tap
    // would go there instead.
    if (ui::Widget* top = ui::hit_test(*s_->world, at); top != b) {
        s_->problem(what + ": another widget lies over the button" +
                    (top != nullptr ? " (" + top->node().name() + ")" : std::string()));
        return false;
    }
    tap_at(at);
    // The release's frame, then one more: what the press showed takes its
    // first steps (a grid lays out its cells) at the start of the next frame.
    frames(2);
    return true;
}

void LobbyWalk::tap_at(eng::Vec2 at) {
    // Widgets are laid out in interface coordinates while the pointer input takes screen
    // positions.
    const eng::Vec2 screen = ui::ui_to_screen(at);
    eng::Input& in = s_->world->input();
    // A player's tap: the pointer goes down there, is held while the lobby
    // goes on (none: down and up in one frame), and comes up at the same place.
    in.feed_pointer_move(screen);
    in.feed_pointer_down(screen);
    frames(s_->tap_hold);
    // No frame runs after the release here, so the caller has to step the world before it takes
    // effect, as press does.
    in.feed_pointer_up(screen);
}

bool LobbyWalk::open_menu(int m) {
    GameScript_UI& f = ui();
    // A menu already open counts as success with no tap. Another one is closed first by its own
    // button, as a player would do it.
    if (f.UI_1_STATE_BOOL && f.UI_1_STATE == m) return true;
    if (f.UI_1_STATE_BOOL && !close_menu()) return false;
    const std::string what = std::string("menu ") + menu_name(m);
    eng::Node* btn = nullptr;
    if (m < GameScript_UI::kBottomButtons) {
        btn = frame_node("UI_0_NORMAL/Bottom_Bar/BTN_BOT_" + std::to_string(m));
    } else if (const char* name = shortcut_of(m)) {
        btn = frame_node(std::string("UI_0_NORMAL/UI_ON_OFF_0/Lobby_Shortcuts/") + name);
    }
    if (!press(btn, what)) return false;
    // State and panel are both checked: the number alone could change while the panel stays
    // hidden.
    if (!f.UI_1_STATE_BOOL || f.UI_1_STATE != m || !shown(f.UI_1[static_cast<std::size_t>(m)].get(world()))) {
        s_->problem(what + ": the menu did not open");
        return false;
    }
    return true;
}

bool LobbyWalk::close_menu() {
    GameScript_UI& f = ui();
    if (!f.UI_1_STATE_BOOL) return true;
    // Read before the press, for the panel and for the message.
    const int m = f.UI_1_STATE;
    eng::Node* panel = f.UI_1[static_cast<std::size_t>(m)].get(world());
    const std::string what = std::string("menu ") + menu_name(m) + " close";
    if (!press(panel != nullptr ? panel->find_child("BTN_CLOSE") : nullptr, what)) return false;
    if (f.UI_1_STATE_BOOL) {
        s_->problem(what + ": the menu stayed open");
        return false;
    }
    return true;
}

bool LobbyWalk::press_tab(Tab_Group g, int i) {
    const Tab_Def& d = tab_def(g);
    const std::string what = std::string(d.buttons != nullptr ? d.buttons : d.state) + "_" + std::to_string(i);
    auto& buttons = ui().tab_buttons(g);
    // Tabs count from 0 here, while the paths of a walk count from 1.
    if (i < 0 || i >= static_cast<int>(buttons.size())) {
        s_->problem(what + ": no such tab");
        return false;
    }
    ui::Sprite* sprite = buttons[static_cast<std::size_t>(i)].get(world());
    if (!press(sprite != nullptr ? &sprite->node() : nullptr, what)) return false;
    if (ui().tab_state(g) != i) {
        s_->problem(what + ": the tab was not selected (state " + std::to_string(ui().tab_state(g)) + ")");
        return false;
    }
    return true;
}

void LobbyWalk::walk(const std::function<void(const Page&)>& visit) {
    Walk_Options o;
    o.visit = visit;
    walk(o);
}

namespace {

// One walk over the menus, depth first. menu is the one open now; visit uses it as an index, so
// run sets it before anything is visited.
struct Walker {
    LobbyWalk& lobby;
    const Walk_Options& options;
    int menu = -1;

    void visit(const std::string& path) {
        if (!options.visit) return;
        Page p;
        p.path = path;
        p.menu = menu;
        // The root is the menu's panel even when a tab inside it is visited; pages then tells
        // which pages are shown. The Page lives only for the call, so a visitor copies what it
        // wants to keep.
        p.root = lobby.ui().UI_1[static_cast<std::size_t>(menu)].get(lobby.world());
        shown_pages(p.root, p.pages);
        options.visit(p);
    }
    void before(const std::string& path) {
        // Called before the press, so a page that then fails to open gets this call but no visit.
        if (options.before_open) options.before_open(path);
    }
    // Runs the press that closes the page at path between the close callbacks.
    void closing(const std::string& path, const std::function<void()>& close) {
        if (options.before_close) options.before_close(path);
        close();
        // Follows the press even when the page stayed open; the problem noted tells of that.
        if (options.after_close) options.after_close(path);
    }

    // Every row hosted at (menu, -1, -1) or (-1, group, page), and the rows inside its tabs.
    void rows(int host_menu, int host_group, int host_page, const std::string& path) {
        // A row sits either in a menu or in a tab of another row, and the -1 arguments tell which.
        // rows(4, -1, -1) takes the rows of menu 4; the call for a tab's inside passes -1 and then
        // its group and page. Paths grow on the way, as in "menu Shop / tab 2 / sub 1".
        for (const Tab_Def& d : tab_defs()) {
            const bool here =
                host_menu >= 0 ? d.host_menu == host_menu
                               : d.host_group == host_group && (d.host_page == host_page || d.host_page == kEveryPage);
            if (!here || d.buttons == nullptr) continue;
            const std::string kind = d.pages == nullptr ? "owner" : (host_menu >= 0 ? "tab" : "sub");
            // Kept so that the row can be put back after its last tab.
            const int was = lobby.ui().tab_state(d.group);
            for (int i = 0; i < d.count; ++i) {
                const std::string at = path + " / " + kind + " " + std::to_string(i + 1);
                before(at);
                // press_tab has noted the reason, and the other tabs of the row are still tried.
                if (!lobby.press_tab(d.group, i)) continue;
                visit(at);
                page_popups(d.group, i, at);
                // Has to run while tab i is selected, since the rows inside it take no taps once
                // it is hidden.
                if (d.pages != nullptr) rows(-1, static_cast<int>(d.group), i, at);
            }
            // Back to the tab the row showed, so the next row is walked as the player left it.
            if (lobby.ui().tab_state(d.group) != was) lobby.press_tab(d.group, was);
        }
    }

    // The weapon screen's sub-panels (upgrade, break, special option), opened
    // from a weapon picked in the inventory and closed by their own X.
    void weapon_popups(const std::string& path) {
        GameScript_UI& f = lobby.ui();
        eng::Node* body = lobby.frame_node("UI_0_NORMAL/UI_ON_OFF_1/UI_1_1/UI_1_1_Body/Content");
        eng::Node* grid = body != nullptr ? body->find_child("Invens_Eq") : nullptr;
        const struct {
            const char* cell;
            const char* button;
            int panel;
        } panels[] = {{"Cell_1", "BTN_UPGRADE", 2}, {"Cell_1", "BTN_SELL", 1}, {"Cell_2", "BTN_CHANGESP", 3}};
        for (const auto& [cell, button, k] : panels) {
            const std::string page = "UI_2_BREAK_" + std::to_string(k);
            const std::string at = path + " / popup " + page;
            if (!lobby.press(find_below(grid, cell), at + ": weapon " + cell)) continue;
            // Called after the weapon is picked, because only the next press opens the panel.
            before(at);
            if (!lobby.press(find_below(body, button), at)) continue;
            eng::Node* panel =
                f.tab_pages(Tab_Group::UI_2_IN_STATE_BREAK)[static_cast<std::size_t>(k)].get(lobby.world());
            if (f.UI_2_IN_STATE_BREAK != k || !shown(panel)) {
                lobby_problem(at + ": the panel did not open");
                continue;
            }
            visit_popup(at, panel);
            closing(at, [&] { lobby.press(find_below(panel, "BTN_CLOSE_BREAK"), at + " close"); });
            if (f.UI_2_IN_STATE_BREAK != 0) lobby_problem(at + ": the panel did not close");
        }
    }
    // The popups a tab page's buttons open over the lobby, closed by their own X.
    void page_popups(Tab_Group g, int tab, const std::string& path) {
        struct Popup {
            Tab_Group group;
            int tab;
            const char* button;
            const char* name;
            NodeRef Social_View::*panel;
        };
        // A popup is added by a row here: the tab that holds its button, the button, its name in
        // paths and the Social_View member that refers to its panel. Tab 1 is the second tab.
        static const Popup popups[] = {
            {Tab_Group::UI_9_IN, 1, "BTN_LEADER", "Leaderboards", &Social_View::Panel_Boards},
            {Tab_Group::UI_9_IN, 1, "BTN_ACHIEVE", "Achievements", &Social_View::Panel_Achievements},
        };
        for (const Popup& p : popups) {
            if (p.group != g || p.tab != tab) continue;
            const std::string at = path + " / popup " + p.name;
            const auto& pages = lobby.ui().tab_pages(g);
            // With no such page the search below finds nothing, and press notes the missing
            // button.
            eng::Node* page = tab < static_cast<int>(pages.size())
                                  ? pages[static_cast<std::size_t>(tab)].get(lobby.world())
                                  : nullptr;
            before(at);
            if (!lobby.press(find_below(page, p.button), at)) continue;
            Social_View* view = Social_View::instance;
            eng::Node* panel = view != nullptr ? (view->*p.panel).get(lobby.world()) : nullptr;
            if (!shown(panel)) {
                lobby_problem(at + ": the popup did not open");
                continue;
            }
            visit_popup(at, panel);
            closing(at, [&] { lobby.press(find_below(panel, "BTN_CLOSE"), at + " close"); });
            if (shown(panel)) lobby_problem(at + ": the popup did not close");
        }
    }
    void visit_popup(const std::string& path, eng::Node* root) {
        if (!options.visit) return;
        Page p;
        p.path = path;
        p.menu = menu;
        // Unlike visit, the root here is the popup's own panel, which need not lie under the
        // menu's.
        p.root = root;
        shown_pages(root, p.pages);
        options.visit(p);
    }
    void lobby_problem(std::string p) { lobby.note_problem(std::move(p)); }

    void run() {
        for (int m = 0; m < GameScript_UI::kMenus; ++m) {
            // Without a filter all menus are walked.
            if (options.menus && !options.menus(m)) continue;
            menu = m;
            const std::string path = std::string("menu ") + LobbyWalk::menu_name(m);
            before(path);
            if (!lobby.open_menu(m)) continue;
            visit(path);
            rows(m, -1, -1, path);
            // The weapon screen, after rows has put its tabs back as they were.
            if (m == 1) weapon_popups(path);
            // open_menu would close this menu for the next one too, but without the close
            // callbacks.
            closing(path, [&] { lobby.close_menu(); });
        }
    }
};

}  // namespace

void LobbyWalk::walk(const Walk_Options& options) {
    // Without a lobby there is nothing to walk; the problems of the constructor are still in
    // report().
    if (!ready()) return;
    Walker{*this, options}.run();
}

}  // namespace lobby_walk
