#pragma once
// The real lobby, headless, on the shipped tables and a fresh profile: the
// data managers, the rule book and the scene state as the binary builds them,
// a new game, and the scene "GamePlay" with its menu frame. Tests change the
// record before open() and then drive the frame.

#include <string>

#include "combat/GameScript_GSM.hpp"
#include "data/DataBoot.hpp"
#include "data/DataManager.hpp"
#include "engine/font_library.hpp"
#include "engine/physics_world.hpp"
#include "engine/world.hpp"
#include "lobby/CombatHooks.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/Lobby_Frame.hpp"
#include "lobby/StartupScenes.hpp"
#include "lobby/State_Manager.hpp"
#include "rules/RuleBoot.hpp"
#include "startup_fixture.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"
#include "ui/ui_space.hpp"
#include "ui/ui_system.hpp"

namespace frame_test {

struct Lobby : startup_test::Fixture {
    eng::FontLibrary* fonts = nullptr;

    // `debug`: a --debug run's lobby (the developer buttons and grants).
    explicit Lobby(std::vector<lobby_frame::Frame_Part> parts = {}, bool debug = false) {
        eng::World& w = *world;
        w.launch().debug = debug;
        ui::UiSystem::install(w);
        eng::install_physics(w);
        w.random().seed(1);
        w.launch().headless = true;
        w.register_scene(data_boot::kNewGameScene, [](eng::World&) {});
        lobby_frame::register_lobby_scene(w, std::move(parts));
        w.build([](eng::World& b) {
            data_boot::create_data_managers(b);
            rules_boot::create_rule_book(b);
            lobby::create_startup_managers(b);
            lobby::create_combat_managers(b);
        });
        w.load_scene_now(data_boot::kNewGameScene);
        w.step(kDt);
    }

    static constexpr float kDt = 1.0f / 60.0f;

    GameData& record() { return DataManager::Instance()->gameData; }

    // Loads the lobby and runs its first frame.
    GameScript_UI& open() {
        world->load_scene_now("GamePlay");
        world->step(kDt);
        return *GameScript_UI::instance;
    }
    GameScript_UI& ui() { return *GameScript_UI::instance; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world->step(kDt);
    }
    // Menu n shown over the lobby itself, as a player sees its labels (a
    // closed menu's are refreshed only when it opens).
    void show_menu(int n) {
        ui().UI_0_STATE = 0;
        ui().UI_1_STATE = n;
        ui().toopen();
    }
    void back_key() {
        world->input().feed_back();
        world->step(kDt);
    }
    // Sends the frame a named message (as its button would), then runs a frame.
    void send(const std::string& m) {
        world->send(&ui().node(), m);
        frames(1);
    }
    void send(const std::string& m, int arg) {
        world->send(&ui().node(), m, arg);
        frames(1);
    }
    // The newest live system message of that colour, empty when none.
    std::string message(int colour) {
        std::string got;
        for (eng::Node* r : world->roots()) {
            if (r->is_destroyed() || r->name() != "SysMsg_" + std::to_string(colour)) continue;
            if (eng::Node* l = r->find_child("Label_This")) got = l->get<ui::Label>()->text();
        }
        return got;
    }

    eng::Node* node(const std::string& path) const { return world->find_path(path); }
    // A pointer tap in the middle of the button's plate, as a player taps it,
    // then a frame.
    void tap(const eng::Node& button) {
        const ui::Rect r = button.get<ui::Sprite>()->rect();
        const eng::Vec2 at = ui::ui_to_screen({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
        world->input().feed_pointer_move(at);
        world->input().feed_pointer_down(at);
        world->input().feed_pointer_up(at);
        frames(1);
    }
    // Drawn in the one unavailable look (its plate, the node's own sprite).
    bool drawn_unavailable(const eng::Node& button) const { return button.get<ui::Sprite>()->shows_unavailable(); }
    // Shown: the node exists and is active in the hierarchy.
    bool shown(const NodeRef& ref) const {
        eng::Node* n = ref.get(*world);
        return n != nullptr && n->active_in_hierarchy();
    }
    bool active_self(const NodeRef& ref) const {
        eng::Node* n = ref.get(*world);
        return n != nullptr && n->active_self();
    }
    // Which page of a group is shown (-1 none, -2 more than one).
    int shown_page(Tab_Group g) {
        int at = -1;
        auto& pages = ui().tab_pages(g);
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (!active_self(pages[i])) continue;
            at = at == -1 ? static_cast<int>(i) : -2;
        }
        return at;
    }
    // Which menu panel is shown (-1 none, -2 more than one).
    int shown_menu() {
        int at = -1;
        for (std::size_t i = 0; i < ui().UI_1.size(); ++i) {
            if (!shown(ui().UI_1[i])) continue;
            at = at == -1 ? static_cast<int>(i) : -2;
        }
        return at;
    }
    // Which top layer is shown (-1 none, -2 more than one).
    int shown_layer() {
        int at = -1;
        for (std::size_t i = 0; i < ui().UI_0_LAYERS.size(); ++i) {
            if (!active_self(ui().UI_0_LAYERS[i])) continue;
            at = at == -1 ? static_cast<int>(i) : -2;
        }
        return at;
    }
};

}  // namespace frame_test
