// The late-game lobby against a new game's, measured in the same run: the
// lobby of bench/late_record.hpp (level 250, everything owned) and the lobby
// a new profile makes, both headless with every menu built and auto fire on.
//   late_frame    the median main-thread frame of the late lobby / the new game's
//   saves         CPU of the other threads (the store's writer: cipher and commit)
//                 per second of play, late / new
// and, per frame, the work each lobby does (objects alive, objects made,
// routines, saves asked), the late one's beside the new one's, for the
// breakdown in the README. `--benchmark_filter=Profile` runs only the late
// lobby, for a profiler (valgrind --tool=callgrind).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_clock.hpp"
#include "app/scenes.hpp"
#include "bench/late_record.hpp"
#include "combat/GamePlay_Scene.hpp"
#include "data/DataManager.hpp"
#include "data/DataTableManager.hpp"
#include "data/PrefKeys.hpp"
#include "engine/physics_world.hpp"
#include "engine/world.hpp"
#include "platform/prefs.hpp"
#include "ui/ui_system.hpp"

namespace {

using bench_clock::process_cpu_seconds;
using bench_clock::thread_cpu_seconds;

constexpr float kDt = 1.0f / 60.0f;



// A lobby as the binary plays it headless, on a new profile's record or on the late one.
struct Lobby {
    std::filesystem::path dir;
    std::unique_ptr<plat::PrefStore> prefs;
    std::unique_ptr<eng::World> world;

    explicit Lobby(bool late) {
        dir = std::filesystem::temp_directory_path() /
              ("idle_bench_late_" + std::to_string(late) + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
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
        app::register_scenes(*world);
        world->build(app::create_long_lived_managers);
        world->load_scene_now("0_Logo");  // a new profile's game is made here
        world->step(kDt);
        if (late) late_record::fill(DataManager::Instance()->gameData, *DataTableManager::Instance);
        world->load_scene_now(combat_scene::kSceneName);
        for (int i = 0; i < 300; ++i) world->step(kDt);  // the entry and the first waves
    }
    ~Lobby() {
        world.reset();
        prefs.reset();
        std::filesystem::remove_all(dir);
    }
};

struct Measure {
    double median_us = 0;
    double other_threads_ms_per_s = 0;
    double nodes = 0, made_per_frame = 0, routines = 0;
    std::map<std::string, int> roots;  // live roots by name, at the end
};

Measure measure(Lobby& lobby, int frames) {
    std::vector<double> costs;
    costs.reserve(static_cast<std::size_t>(frames));
    eng::World& w = *lobby.world;
    const double p0 = process_cpu_seconds(), t_all0 = thread_cpu_seconds();
    const auto probe_id = [&w] {  // ids are handed out in order: their gap counts the objects made
        eng::Node* probe = w.create("_probe");
        probe->destroy();
        return probe->id();
    };
    const auto first_id = probe_id();
    double nodes = 0, routines = 0;
    for (int i = 0; i < frames; ++i) {
        const double t0 = thread_cpu_seconds();
        w.step(kDt);
        costs.push_back(thread_cpu_seconds() - t0);
        nodes += double(w.node_count());
        routines += double(w.routine_count());
    }
    const auto last_id = probe_id();
    lobby.prefs->flush();
    const double other = (process_cpu_seconds() - p0) - (thread_cpu_seconds() - t_all0);
    Measure m;
    std::nth_element(costs.begin(), costs.begin() + frames / 2, costs.end());
    m.median_us = costs[static_cast<std::size_t>(frames / 2)] * 1e6;
    m.other_threads_ms_per_s = other * 1e3 / (double(frames) * double(kDt));
    m.nodes = nodes / frames;
    m.routines = routines / frames;
    m.made_per_frame = double(last_id - first_id - 1) / frames;
    for (eng::Node* r : w.roots())
        if (!r->is_destroyed()) ++m.roots[r->name()];
    return m;
}

void BM_LateLobbyAgainstNew(benchmark::State& state) {
    Measure fresh, late;
    for (auto _ : state) {
        Lobby a(false);
        fresh = measure(a, 1200);
        Lobby b(true);
        late = measure(b, 1200);
    }
    state.counters["new_frame_us"] = fresh.median_us;
    state.counters["late_frame_us"] = late.median_us;
    state.counters["late_frame_ratio"] = late.median_us / fresh.median_us;
    state.counters["new_saves_ms_per_s"] = fresh.other_threads_ms_per_s;
    state.counters["late_saves_ms_per_s"] = late.other_threads_ms_per_s;
    state.counters["new_nodes"] = fresh.nodes;
    state.counters["late_nodes"] = late.nodes;
    state.counters["new_made_per_frame"] = fresh.made_per_frame;
    state.counters["late_made_per_frame"] = late.made_per_frame;
    state.counters["new_routines"] = fresh.routines;
    state.counters["late_routines"] = late.routines;
    // The roots the late lobby holds more of than the new one, by name.
    std::string more;
    for (const auto& [name, n] : late.roots) {
        const int had = fresh.roots.count(name) != 0 ? fresh.roots.at(name) : 0;
        if (n > had + 2) more += " " + name + "=" + std::to_string(n) + "/" + std::to_string(had);
    }
    state.SetLabel(more);
}
BENCHMARK(BM_LateLobbyAgainstNew)->Unit(benchmark::kMillisecond)->Iterations(1);

// The late lobby alone, for a profiler.
void BM_ProfileLateLobby(benchmark::State& state) {
    for (auto _ : state) {
        Lobby lobby(true);
        for (int i = 0; i < 600; ++i) lobby.world->step(kDt);
    }
}
BENCHMARK(BM_ProfileLateLobby)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
