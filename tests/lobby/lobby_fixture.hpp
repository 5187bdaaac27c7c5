#pragma once
// The real lobby as the binary builds it (tables, rule book, start-up
// managers with the input gate, the battlefield and the lobby's widgets),
// headless on a fresh profile, with the silent audio back end so tests
// read the sounds played by name.

#include <memory>
#include <string>
#include <vector>

#include "combat/EffectManager.hpp"
#include "combat/GamePlay_Scene.hpp"
#include "engine/audio.hpp"
#include "engine/world.hpp"
#include "lobby/CombatHooks.hpp"
#include "lobby/Lobby_Links.hpp"
#include "lobby/Lobby_Widgets_Scene.hpp"
#include "lobby/StartupScenes.hpp"
#include "startup_fixture.hpp"
#include "tests/combat/game_world.hpp"

namespace lobby_test {

constexpr float kFrame = 1.0f / 60.0f;

struct LobbyWorld {
    startup_test::TempProfile profile;
    std::unique_ptr<plat::PrefStore> prefs;
    std::unique_ptr<game_world_test::GameWorld> game;
    std::unique_ptr<eng::Audio> audio;  // after the world's owner, so it goes first
    eng::HookHandles handles;
    // What the lobby's widgets asked of the frame and the effects.
    std::vector<std::string> asked;

    LobbyWorld() {
        std::string error;
        prefs = plat::PrefStore::open(profile.dir() / "prefs.sqlite", error);
        game = std::make_unique<game_world_test::GameWorld>(*prefs, profile.dir());
        world().build(lobby::create_startup_managers);
        lobby::connect_combat_hooks(world());
        world().register_scene(combat_scene::kSceneName, [](eng::World& w) {
            combat_scene::build_gameplay(w);
            lobby::add_lobby_widgets(w);
        });
        audio = eng::make_audio(world(), {.silent = true});
    }
    ~LobbyWorld() { handles.reset(); }

    eng::World& world() { return game->world; }

    // New game, then the lobby with its first frame; the links record what they are asked.
    bool enter_lobby() {
        if (!game->enter_first_scene()) return false;
        if (!world().load_scene_now(combat_scene::kSceneName)) return false;
        Lobby_Links_Hooks* links = lobby::links();
        if (links == nullptr) return false;
        handles += links->open_new_lv.fill([this](int lv) { asked.push_back("open_new_lv " + std::to_string(lv)); });
        handles += links->unlock_effect.fill([this](int n) { asked.push_back("unlock_effect " + std::to_string(n)); });
        handles += links->show_top_layer.fill([this](int n) { asked.push_back("top_layer " + std::to_string(n)); });
        handles += links->to_review.fill([this] { asked.push_back("to_review"); });
        frame();
        return true;
    }

    void frame() { world().step(kFrame); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void seconds(float s) {
        const double until = world().clock().time() + s;
        while (world().clock().time() + 1e-9 < until) frame();
    }
    void escape() {
        world().input().feed_back();
        frame();
    }
    EffectManager& hub() { return *EffectManager::instance; }
    // Live (not destroyed) roots of that name.
    std::vector<eng::Node*> live(const std::string& name) {
        std::vector<eng::Node*> out;
        for (eng::Node* r : world().roots())
            if (!r->is_destroyed() && r->name() == name) out.push_back(r);
        return out;
    }
    std::vector<std::string> sounds() const { return {audio->recent().begin(), audio->recent().end()}; }
};

}  // namespace lobby_test
