#pragma once
// The real lobby (shipped tables, a new game) with the battle-modes menu's
// part, the lobby widgets (for the reward popups) and the live-event keeper.

#include <string>

#include "combat/EffectManager.hpp"
#include "lobby/CombatHooks.hpp"
#include "lobby/Lobby_Widgets_Frame.hpp"
#include "lobby/UI_Page.hpp"
#include "modes/Dungeon_Frame.hpp"
#include "modes/Event_Main.hpp"
#include "tests/lobby/frame_fixture.hpp"

namespace dungeon_test {

// Records the launchers a row's buttons send to the frame's node.
class Launch_Recorder : public eng::Behaviour {
public:
    Launch_Recorder() {
        for (const char* n : {"play_hunting", "play_boss", "play_mode_4", "play_event", "play_basedefense"}) {
            on_message(n, [this, n](const eng::MsgArg& arg) {
                const int* stage = std::get_if<int>(&arg);
                got.push_back(std::string(n) + " " + (stage != nullptr ? std::to_string(*stage) : "-"));
            });
        }
    }
    std::vector<std::string> got;
};

struct Dungeon : frame_test::Lobby {
    Dungeon() : frame_test::Lobby({lobby::lobby_widgets_part(), dungeon_frame::build_dungeon_part}) {
        modes_boot::create_modes_managers(*world);
        lobby::connect_combat_hooks(*world);  // the gate as the game wires it (the popups hold it)
    }

    // Opens the lobby, then the battle-modes menu on mode tab `tab`.
    GameScript_UI& open_menu(int tab = 0) {
        GameScript_UI& ui = open();
        ui.selectbot(5);
        frames(1);
        if (tab != 0) {
            world->send(&ui.node(), "SelectInven_6_in", tab);
            frames(1);
        }
        return ui;
    }
    eng::Node* in_page(const std::string& page, const std::string& child) {
        UI_Page* p = ui().page(page);
        return p != nullptr && p->content() != nullptr ? p->content()->find_child(child) : nullptr;
    }
    template <class T>
    T* row(const std::string& page, const std::string& child) {
        eng::Node* n = in_page(page, child);
        return n != nullptr ? n->get<T>() : nullptr;
    }
    bool on(const NodeRef& r) { return active_self(r); }
    // Popups of the hub (reward popups) now in the scene.
    eng::Node* popup(const char* name) { return world->find(name); }
};

}  // namespace dungeon_test
