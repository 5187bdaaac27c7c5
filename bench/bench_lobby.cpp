// One frame of the lobby battle, headless, with the menu frame and all its
// panels built: the hero firing by auto fire at the target zombie, with a
// dozen pickups and a dozen floating numbers kept alive on the field; and a
// minute of play against the clock, reported as how many times faster than
// real time the headless run goes.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "combat/GamePlay_Scene.hpp"
#include "combat/ItemManager.hpp"
#include "data/DataBoot.hpp"
#include "engine/physics_world.hpp"
#include "engine/world.hpp"
#include "lobby/Lobby_Frame.hpp"
#include "lobby/StartupScenes.hpp"
#include "platform/prefs.hpp"
#include "rules/RuleBoot.hpp"
#include "ui/ui_system.hpp"

namespace {

constexpr float kDt = 1.0f / 60.0f;

// A game process with a new profile, its managers and the lobby open.
struct Game {
    std::filesystem::path dir;
    std::unique_ptr<plat::PrefStore> prefs;
    eng::World world;

    Game() {
        dir = std::filesystem::temp_directory_path() / ("idle_bench_lobby_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::string error;
        prefs = plat::PrefStore::open(dir / "prefs.sqlite", error);
        world.random().seed(1);
        world.services().set<plat::PrefStore>(prefs.get());
        ui::UiSystem::install(world);
        eng::install_physics(world);
        world.launch().content_dir = std::filesystem::path(IDLE_SOURCE_DIR) / "content";
        world.launch().profile_dir = dir;
        prefs->set_int("autooff", 1);  // auto fire on
        lobby::register_startup_scenes(world);
        lobby_frame::register_lobby_scene(world);  // the battlefield with every menu panel built
        world.build([](eng::World& w) {
            data_boot::create_data_managers(w);
            rules_boot::create_rule_book(w);
            lobby::create_startup_managers(w);
        });
        world.load_scene_now("0_Logo");  // a new profile's game is made here
        world.step(kDt);
        world.load_scene_now(combat_scene::kSceneName);
        for (int i = 0; i < 120; ++i) world.step(kDt);
    }
    ~Game() {
        prefs.reset();
        std::filesystem::remove_all(dir);
    }

    int count(const std::string& prefix) const {
        int n = 0;
        for (eng::Node* r : world.roots()) {
            if (!r->is_destroyed() && r->name().rfind(prefix, 0) == 0) ++n;
        }
        return n;
    }
    // Keeps a dozen lobby pickups and a dozen numbers on the field.
    void top_up() {
        ItemManager* items = ItemManager::instance;
        if (items == nullptr) return;
        for (int n = count("Material_"); n < 12; ++n) items->Make_Drop_Item_Material(1, 1, {0.5f, 0.0f}, true);
        for (int n = count("Num_"); n < 12; ++n) items->Make_Txt_Damage(0, 1234, {1.8f, 0.0f});
    }
};

void BM_LobbyFrame(benchmark::State& state) {
    Game game;
    game.top_up();
    for (auto _ : state) {
        game.top_up();
        game.world.step(kDt);
    }
    state.counters["nodes"] = static_cast<double>(game.world.node_count());
    state.counters["routines"] = static_cast<double>(game.world.routine_count());
    state.counters["pickups"] = game.count("Material_") + game.count("Coin_");
    state.counters["numbers"] = game.count("Num_");
}
BENCHMARK(BM_LobbyFrame)->Unit(benchmark::kMicrosecond);

// A minute of lobby play, as a headless run plays it (no top-up).
void BM_LobbyMinute(benchmark::State& state) {
    Game game;
    double factor = 0.0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < 3600; ++i) game.world.step(kDt);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        factor = 60.0 / wall;
    }
    state.counters["x_realtime"] = factor;
}
BENCHMARK(BM_LobbyMinute)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
