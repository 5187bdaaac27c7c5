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
//
// How the late field costs as it fills (medians of three repetitions):
//   minutes_ratio  main-thread CPU of the late lobby's first six minutes / its
//                  first two; goal <= 3.3 (the pickups that pile up on the
//                  field, chests for 180 s each, may add at most a tenth)
//   pickups_ratio  the median frame of the late lobby with 300 chests resting
//                  on the field / the same record's lobby without them; goal <= 1.25
// with the pickups on the field and the bodies the physics still moves
// (awake) beside them.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes.hpp"
#include "bench/bench_clock.hpp"
#include "bench/bench_game.hpp"
#include "bench/late_record.hpp"
#include "combat/GamePlay_Scene.hpp"
#include "combat/ItemManager.hpp"
#include "data/DataManager.hpp"
#include "data/DataTableManager.hpp"
#include "data/PrefKeys.hpp"
#include "engine/audio.hpp"
#include "engine/node.hpp"
#include "engine/physics_world.hpp"
#include "engine/render_software.hpp"
#include "engine/world.hpp"
#include "lobby/StartupScenes.hpp"
#include "platform/prefs.hpp"
#include "ui/ui_system.hpp"

namespace {

using bench_clock::process_cpu_seconds;
using bench_clock::thread_cpu_seconds;

constexpr float kDt = 1.0f / 60.0f;

// A lobby as the binary plays it headless, on a new profile's record or on the late one.
struct Lobby : bench_game::Process {
    explicit Lobby(bool late) : Process("late_" + std::to_string(late)) {
        app::register_scenes(*world);
        world->build(app::create_long_lived_managers);
        world->load_scene_now("0_Logo");  // a new profile's game is made here
        world->step(kDt);
        if (late)
            late_record::fill(DataManager::Instance()->gameData, *DataTableManager::Instance,
                              DataManager::Instance()->save_caps());
        world->load_scene_now(combat_scene::kSceneName);
        for (int i = 0; i < 300; ++i) world->step(kDt);  // the entry and the first waves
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

// What lies on the field: pickups (the lobby's carry the tap tag) and the
// bodies awake in the solver and resting out of it.
struct Field_Count {
    int pickups = 0;
    double awake = 0, resting = 0;
};

Field_Count count_field(eng::World& w) {
    Field_Count c;
    for (eng::Node* r : w.roots())
        if (!r->is_destroyed() && r->tag() == "ITEM_LOBBY") ++c.pickups;
    if (const eng::PhysicsWorld* physics = eng::PhysicsWorld::of(w)) {
        c.awake = double(physics->awake_body_count());
        c.resting = double(physics->resting_body_count());
    }
    return c;
}

// Its counters, each name followed by the stretch's suffix.
void count_into(benchmark::State& state, const Field_Count& c, const std::string& suffix) {
    state.counters["pickups_" + suffix] = c.pickups;
    state.counters["awake_" + suffix] = c.awake;
    state.counters["resting_" + suffix] = c.resting;
}

// Main-thread CPU of the given frames of a lobby, and their median frame.
struct Stretch {
    double cpu_s = 0;
    double median_us = 0;
};

Stretch play(Lobby& lobby, int frames) {
    std::vector<double> costs;
    costs.reserve(static_cast<std::size_t>(frames));
    Stretch s;
    for (int i = 0; i < frames; ++i) {
        const double t0 = thread_cpu_seconds();
        lobby.world->step(kDt);
        const double used = thread_cpu_seconds() - t0;
        s.cpu_s += used;
        costs.push_back(used);
    }
    std::nth_element(costs.begin(), costs.begin() + frames / 2, costs.end());
    s.median_us = costs[static_cast<std::size_t>(frames / 2)] * 1e6;
    return s;
}

constexpr int kMinute = 3600;  // frames

// Chests of every kind dropped where the zombies die, as their kills drop them.
void drop_chests(Lobby& lobby, int n) {
    ItemManager* items = lobby.world->services().get<ItemManager>();
    for (int i = 0; items != nullptr && i < n; ++i)
        items->Make_Drop_Item_Chest(i % 4, i % 30, combat_scene::kEnemyPos, true);
}

// The late lobby's first two minutes, then four more: the six cost at most
// 3.3 times the two.
void BM_LateLobbySixMinutesAgainstTwo(benchmark::State& state) {
    Stretch first, rest;
    Field_Count at2, at6;
    for (auto _ : state) {
        Lobby lobby(true);
        first = play(lobby, 2 * kMinute);
        at2 = count_field(*lobby.world);
        rest = play(lobby, 4 * kMinute);
        at6 = count_field(*lobby.world);
    }
    state.counters["minutes_ratio"] = (first.cpu_s + rest.cpu_s) / first.cpu_s;
    state.counters["minutes_goal"] = 3.3;
    state.counters["cpu_2min_s"] = first.cpu_s;
    state.counters["cpu_6min_s"] = first.cpu_s + rest.cpu_s;
    state.counters["median_first2_us"] = first.median_us;
    state.counters["median_last4_us"] = rest.median_us;
    count_into(state, at2, "2min");
    count_into(state, at6, "6min");
}
BENCHMARK(BM_LateLobbySixMinutesAgainstTwo)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// The late lobby with 300 chests dropped where the zombies die and left to
// settle, against the same record's lobby without them, 1,200 frames each.
void BM_LateLobbyThreeHundredPickups(benchmark::State& state) {
    constexpr int kPickups = 300;
    Stretch none, full;
    Field_Count at_none, at_full;
    for (auto _ : state) {
        {
            Lobby lobby(true);
            for (int i = 0; i < 180; ++i) lobby.world->step(kDt);
            none = play(lobby, 1200);
            at_none = count_field(*lobby.world);
        }
        Lobby lobby(true);
        drop_chests(lobby, kPickups);
        for (int i = 0; i < 180; ++i) lobby.world->step(kDt);  // pushed out, fallen and at rest
        full = play(lobby, 1200);
        at_full = count_field(*lobby.world);
    }
    state.counters["pickups_ratio"] = full.median_us / none.median_us;
    state.counters["pickups_goal"] = 1.25;
    state.counters["frame_none_us"] = none.median_us;
    state.counters["frame_300_us"] = full.median_us;
    count_into(state, at_none, "none");
    count_into(state, at_full, "300");
}
BENCHMARK(BM_LateLobbyThreeHundredPickups)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// An hour of the late lobby drawn in software, as the window plays it (auto
// fire, its music on the silent back end): a menu opened and closed every
// minute (each bottom menu in turn) and a battle every ten minutes (hunting
// stage 1 through its loading screen, a minute of it, back through the
// lobby's loading screen), the first at minute five. Counters:
//   hour_ratio   the process's peak resident size after the hour / after its
//                first ten minutes; goal <= 1.05
//   art, texts   the renderer's cached art pictures and texts at the end, and
//                the most texts held after any minute (their cache lets go of
//                unused ones past 2,048 entries)
// IDLE_BENCH_MINUTES=N plays N minutes instead (N >= 10), for a quick look.
long peak_rss_kb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

void BM_LateLobbyHour(benchmark::State& state) {
    const char* minutes_env = std::getenv("IDLE_BENCH_MINUTES");
    const int minutes = std::max(10, minutes_env != nullptr ? std::atoi(minutes_env) : 60);
    long peak10 = 0, peak_end = 0;
    std::size_t art = 0, texts = 0, most_texts = 0, art10 = 0;
    int battles = 0;
    bool failed = false;
    for (auto _ : state) {
        Lobby lobby(true);
        eng::World& w = *lobby.world;
        auto audio = eng::make_audio(w, {.silent = true});
        auto owned = std::make_unique<eng::SoftwareRenderer>();
        eng::SoftwareRenderer& soft = *owned;
        w.set_renderer(std::move(owned));
        const auto frames = [&w](int n) {
            for (int i = 0; i < n; ++i) w.step(kDt);
        };
        for (int m = 0; m < minutes && !failed; ++m) {
            if (m % 10 == 5) {
                lobby.prefs->set_int(pref_keys::kMode, 0);
                lobby.prefs->set_int(pref_keys::kStage, 1);
                w.load_scene(scenes::kToBattle);
                for (int i = 0; i < 600 && w.scene_name() != scenes::kBattle; ++i) frames(1);
                frames(kMinute);
                w.load_scene(scenes::kToLobby);
                for (int i = 0; i < 600 && w.scene_name() != scenes::kLobby; ++i) frames(1);
                failed = w.scene_name() != scenes::kLobby;
                ++battles;
            }
            eng::Node* ui = w.find("GameScript_UI");
            const int menu = m % 10;
            if (ui != nullptr) w.send(ui, "selectbot", menu);
            frames(30);
            if (ui != nullptr) w.send(ui, "selectbot", menu);  // the same button closes it
            frames(kMinute - 30);
            most_texts = std::max(most_texts, soft.texts_kept());
            if (m == 9) {
                peak10 = peak_rss_kb();
                art10 = soft.art_texture_count();
            }
        }
        peak_end = peak_rss_kb();
        art = soft.art_texture_count();
        texts = soft.texts_kept();
    }
    if (failed) {
        state.SkipWithError("a battle did not come back to the lobby");
        return;
    }
    state.counters["minutes"] = minutes;
    state.counters["battles"] = battles;
    state.counters["peak_10min_mb"] = double(peak10) / 1024.0;
    state.counters["peak_end_mb"] = double(peak_end) / 1024.0;
    state.counters["hour_ratio"] = double(peak_end) / double(peak10);
    state.counters["hour_goal"] = 1.05;
    state.counters["art_10min"] = double(art10);
    state.counters["art_end"] = double(art);
    state.counters["texts_end"] = double(texts);
    state.counters["texts_most"] = double(most_texts);
}
BENCHMARK(BM_LateLobbyHour)->Unit(benchmark::kMillisecond)->Iterations(1);

// The late lobby alone, for a profiler; with an argument, that many chests
// dropped on its field first.
void BM_ProfileLateLobby(benchmark::State& state) {
    for (auto _ : state) {
        Lobby lobby(true);
        drop_chests(lobby, static_cast<int>(state.range(0)));
        for (int i = 0; i < 600; ++i) lobby.world->step(kDt);
    }
}
BENCHMARK(BM_ProfileLateLobby)->Arg(0)->Arg(300)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
