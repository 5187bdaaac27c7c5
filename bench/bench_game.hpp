#pragma once
// The headless part of a game process as the benches make it: a fresh
// profile folder, the preference store with its writer (auto fire on, so the
// lobby fights), and a world with the UI and physics systems and the launch
// settings the binary gives a headless run. Each bench then builds the
// managers and scenes it measures.

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/PrefKeys.hpp"
#include "engine/physics_world.hpp"
#include "engine/world.hpp"
#include "platform/prefs.hpp"
#include "ui/ui_system.hpp"

namespace bench_game {

// An empty folder of the system's temporary folder, named for this process.
inline std::filesystem::path fresh_dir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("idle_bench_" + name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

struct Process {
    std::filesystem::path dir;
    std::unique_ptr<plat::PrefStore> prefs;
    std::unique_ptr<eng::World> world;

    explicit Process(const std::string& name) : dir(fresh_dir(name)) {
        std::string error;
        prefs = plat::PrefStore::open(dir / "prefs.sqlite", error);
        prefs->start_writer();
        prefs->set_int(pref_keys::kAutoOff, 1);  // auto fire on
        world = std::make_unique<eng::World>();
        world->random().seed(1);
        world->services().set<plat::PrefStore>(prefs.get());
        ui::UiSystem::install(*world);
        eng::install_physics(*world);
        world->launch().content_dir = std::filesystem::path(IDLE_SOURCE_DIR) / "content";
        world->launch().profile_dir = dir;
        world->launch().headless = true;
    }
    ~Process() {
        world.reset();
        prefs.reset();
        std::filesystem::remove_all(dir);
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
};

}  // namespace bench_game
