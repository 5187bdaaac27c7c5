#include "tests/support/page_restore.hpp"

#include "combat/GamePlay_Scene.hpp"
#include "engine/input.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/Social_View.hpp"
#include "lobby/State_Manager.hpp"
#include "tests/support/lobby_walk.hpp"
#include "tests/support/press_rule.hpp"
#include "ui/sprite.hpp"

namespace page_restore {
namespace {

using press_rule::shown;

void note_shown(eng::Node* n, std::vector<std::pair<std::uint64_t, bool>>& out) {
    out.emplace_back(n->id(), n->active_self());
    for (eng::Node* c : n->children()) note_shown(c, out);
}

// The objects of the lobby now: what a restore on the same lobby compares with.
void note_objects(eng::World& w, Place& p) {
    p.frame = GameScript_UI::instance != nullptr ? GameScript_UI::instance->node().id() : 0;
    p.roots.clear();
    p.tops.clear();
    p.top_names.clear();
    p.shown.clear();
    for (eng::Node* n : w.roots()) {
        p.roots.insert(n->id());
        note_shown(n, p.shown);
        if (!shown(n)) continue;
        p.tops.insert(n->id());
        p.top_names.insert(n->name());
        if (n->name() == "UI Root")
            for (eng::Node* c : n->children())
                if (shown(c)) {
                    p.tops.insert(c->id());
                    p.top_names.insert(c->name());
                }
    }
}

// A popup's node: something under it takes taps (its close button).
bool has_widget(eng::Node* n) {
    if (press_rule::takes_taps(n)) return true;
    for (eng::Node* c : n->children())
        if (has_widget(c)) return true;
    return false;
}

// On a lobby made anew: the page's popup opened again as the walk opened it.
void reopen_popup(lobby_walk::LobbyWalk& lobby, const Place& p) {
    if (p.popup.empty()) return;
    GameScript_UI& f = lobby.ui();
    eng::World& w = lobby.world();
    if (p.popup.rfind("UI_2_BREAK_", 0) == 0) {
        const int sub_panel = p.tabs[static_cast<std::size_t>(Tab_Group::UI_2_IN_STATE_BREAK)];
        if (f.UI_2_IN_STATE_BREAK == sub_panel) return;
        eng::Node* body = lobby.frame_node("UI_0_NORMAL/UI_ON_OFF_1/UI_1_1/UI_1_1_Body/Content");
        eng::Node* grid = lobby_walk::find_below(body, "Invens_Eq");
        const char* cell = sub_panel == 3 ? "Cell_2" : "Cell_1";
        const char* button = sub_panel == 1 ? "BTN_SELL" : sub_panel == 2 ? "BTN_UPGRADE" : "BTN_CHANGESP";
        if (lobby.press(lobby_walk::find_below(grid, cell), p.path + ": weapon " + cell))
            lobby.press(lobby_walk::find_below(body, button), p.path);
        return;
    }
    Social_View* view = Social_View::instance;
    if (view == nullptr) return;
    const bool boards = p.popup == "Leaderboards";
    eng::Node* panel = (boards ? view->Panel_Boards : view->Panel_Achievements).get(w);
    if (shown(panel)) return;
    const auto& pages = f.tab_pages(Tab_Group::UI_9_IN);
    eng::Node* page = pages.size() > 1 ? pages[1].get(w) : nullptr;
    lobby.press(lobby_walk::find_below(page, boards ? "BTN_LEADER" : "BTN_ACHIEVE"), p.path);
}

}  // namespace

Place place_of(lobby_walk::LobbyWalk& lobby, const lobby_walk::Page* page) {
    Place p;
    if (page != nullptr) {
        p.path = page->path;
        p.menu = page->menu;
        const std::size_t at = p.path.find("/ popup ");
        if (at != std::string::npos) p.popup = p.path.substr(at + 8);
    }
    GameScript_UI* ui = GameScript_UI::instance;
    if (ui != nullptr) {
        p.open = ui->UI_1_STATE_BOOL;
        p.open_menu = ui->UI_1_STATE;
        p.layer = ui->UI_0_STATE;
        for (const Tab_Def& d : tab_defs()) p.tabs[static_cast<std::size_t>(d.group)] = ui->tab_state(d.group);
    }
    note_objects(lobby.world(), p);
    return p;
}

bool restore(lobby_walk::LobbyWalk& lobby, Place& p) {
    eng::World& w = lobby.world();
    // What the press set going (a battle's start through its loading scene) runs its course first.
    for (int i = 0; i < 600 && !w.pending_scene().empty(); ++i) lobby.frames(1);
    if (GameScript_UI::instance == nullptr || w.scene_name() != combat_scene::kSceneName) {
        w.load_scene_now(combat_scene::kSceneName);
        lobby.frames(2);
    }
    GameScript_UI* ui = GameScript_UI::instance;
    if (ui == nullptr) return false;
    const bool same = ui->node().id() == p.frame;
    // Popups close by the back key as a player closes them: those the press
    // opened, or those the lobby made anew opened as it started (the
    // level-up that experience earned under an open menu waited for).
    const auto close_popups = [&] {
        for (int i = 0; i < 3 && popup_over(w, p, !same); ++i) {
            w.input().feed_back();
            lobby.frames(3);
        }
    };
    if (!same) {
        lobby.wait_until_uncovered();
        close_popups();
    } else {
        // What stays is taken away.
        close_popups();
        for (eng::Node* n : std::vector<eng::Node*>(w.roots()))
            if (!n->is_destroyed() && p.roots.count(n->id()) == 0 && n->tag() != "ENEMY" && has_widget(n)) w.destroy(n);
    }
    State_Manager::set_gate(true);
    for (const Tab_Def& d : tab_defs()) ui->tab_state(d.group) = p.tabs[static_cast<std::size_t>(d.group)];
    // A weapon sub-panel shows a chosen weapon: on a new lobby it is opened again by its presses.
    if (!same) ui->tab_state(Tab_Group::UI_2_IN_STATE_BREAK) = 0;
    ui->UI_0_STATE = p.layer;
    ui->UI_1_STATE = p.open_menu;
    ui->UI_1_STATE_BOOL = p.open;
    ui->SetUI_1();
    // What the press showed or hid besides (a panel over the page, the quit question).
    if (same) {
        for (const auto& [id, on] : p.shown)
            if (eng::Node* n = w.by_id(id); n != nullptr && !n->is_destroyed() && n->active_self() != on)
                n->set_active(on);
    }
    lobby.frames(3);
    if (!same) {
        reopen_popup(lobby, p);
        note_objects(w, p);
    }
    return same;
}

bool popup_over(eng::World& w, const Place& p, bool by_name) {
    for (eng::Node* n : w.roots()) {
        std::vector<eng::Node*> tops{n};
        if (n->name() == "UI Root") tops.assign(n->children().begin(), n->children().end());
        for (eng::Node* t : tops) {
            if (!shown(t) || (by_name ? p.top_names.count(t->name()) : p.tops.count(t->id())) != 0) continue;
            std::vector<std::string> taps;
            press_rule::reachables(w, t, taps);
            if (!taps.empty()) return true;
        }
    }
    return false;
}

}  // namespace page_restore
