#pragma once
// A world with the consent, notice and promotion scenes, settings that ignore
// the process environment, and a record of scene loads with their times.

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/world.hpp"
#include "lobby/ConsentScene.hpp"
#include "lobby/NoticeScenes.hpp"
#include "lobby/StartupScenes.hpp"
#include "platform/settings.hpp"
#include "startup_fixture.hpp"
#include "ui/button.hpp"

namespace consent_test {

inline constexpr float kDt = 1.0f / 60.0f;

struct WebWorld : startup_test::Fixture {
    plat::Settings settings{[](std::string_view) -> std::optional<std::string> { return std::nullopt; }};
    std::vector<std::pair<std::string, double>> loads;

    WebWorld() {
        // No country from the locale: only the "country" setting gives one.
        ::setenv("LC_ALL", "C", 1);
        world->services().set<plat::Settings>(&settings);
        lobby::register_consent_scene(*world);
        lobby::register_notice_scenes(*world);
        for (const char* s : {scenes::kAfterConsent, scenes::kStartLoading})
            world->register_scene(s, [](eng::World&) {});
        world->add_scene_loaded_listener(
            [this](const std::string& name) { loads.emplace_back(name, world->clock().time()); });
    }
    ~WebWorld() { world.reset(); }

    void run(float seconds) {
        const double until = world->clock().time() + seconds;
        while (world->clock().time() + 1e-9 < until) world->step(kDt);
    }
    // Steps until `scene` is loaded or `seconds` pass; the load's time or -1.
    double run_until(const std::string& scene, float seconds) {
        const double until = world->clock().time() + seconds;
        while (world->clock().time() + 1e-9 < until) {
            world->step(kDt);
            if (world->scene_name() == scene) return loads.back().second;
        }
        return -1.0;
    }
    // Steps frames of no game time, in real time, until `done` holds or
    // `real_seconds` pass: web answers arrive without the screens' timers
    // running on.
    bool settle(const std::function<bool()>& done, double real_seconds = 5.0) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(real_seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            world->step(0.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    eng::Node* node(const std::string& path) { return world->find_path(path); }
    bool shown(const std::string& path) { return node(path) != nullptr; }
    void press(const std::string& path) {
        eng::Node* n = node(path);
        ASSERT_NE(n, nullptr) << path;
        ASSERT_NE(n->get<ui::Button>(), nullptr) << path;
        n->get<ui::Button>()->press();
    }
};

}  // namespace consent_test
