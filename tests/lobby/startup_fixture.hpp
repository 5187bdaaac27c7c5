#pragma once
// A world with a preference store in a fresh temporary profile, for the
// start-up tests.

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/world.hpp"
#include "platform/prefs.hpp"

namespace startup_test {

class TempProfile {
public:
    TempProfile() {
        static std::atomic<int> counter{0};
        dir_ = std::filesystem::temp_directory_path() /
               ("startup_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~TempProfile() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};

// Prefs declared before the world so objects can still write while it goes.
struct Fixture {
    TempProfile profile;
    std::unique_ptr<plat::PrefStore> prefs;
    std::unique_ptr<eng::World> world;

    Fixture() {
        std::string error;
        prefs = plat::PrefStore::open(profile.dir() / "prefs.sqlite", error);
        world = std::make_unique<eng::World>();
        world->services().set<plat::PrefStore>(prefs.get());
        world->launch().profile_dir = profile.dir();
        world->launch().content_dir = std::filesystem::path(IDLE_SOURCE_DIR) / "content";
    }
    ~Fixture() { world.reset(); }

    // Steps frames of dt until the scene changes or `seconds` pass; returns the
    // game time at which the new scene was loaded (negative if none).
    double run_until_scene_change(float seconds, float dt = 1.0f / 60.0f) {
        const std::string start = world->scene_name();
        const double until = world->clock().time() + seconds;
        while (world->clock().time() < until) {
            world->step(dt);
            if (world->scene_name() != start) return world->clock().time();
        }
        return -1.0;
    }
};

}  // namespace startup_test
