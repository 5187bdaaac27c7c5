// The performance goals, each as a ratio against the reference it names,
// measured in the same run:
//   save_frame    a lobby frame that asks for a save / the same frame without one (main thread);
//                 also through the lobby's save road with every menu built (BM_SaveRoadFrame), goal <= 2;
//                 `wakes`, the signals to the store's writer those frames made, goal 0; the
//                 Paced ones with each frame after a 60 Hz frame's pause, as in the game
//   save_cost     one save (JSON, cipher, Base64, one commit) / its floor (Triple DES over the
//                 same bytes plus one commit of them in the store's mode); goal <= 1.25; and
//                 the keeper's save with its cipher block cache, the record a little changed
//   prefs_reads   SQLite reads per lobby frame; goal 0
//   hour_cpu      CPU of a headless hour of lobby play on all threads / 3 s; goal <= 1
//   pickups       a lobby frame with 384 pickups / one with 12 (median frames of ten seconds
//                 each, the means' ratio beside it); goal <= 10
//   pickup_burst  the lobby frame in which 300 rare-material pickups collect themselves / the
//                 one in which a single one does (main thread, medians of five showers each);
//                 goals: <= 3, and <= 8 ms for the burst
//   start         CPU from nothing to the lobby's first frame / 150 ms; goal < 1 (in the
//                 process without fonts; the whole binary as a child process, less the
//                 same binary's start and shared libraries, and whole)
//   memory        peak resident memory of a headless run / 60 MB; goal < 1

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/scenes.hpp"
#include "bench/bench_clock.hpp"
#include "bench/bench_game.hpp"
#include "combat/GamePlay_Scene.hpp"
#include "combat/GameScript_GSM.hpp"
#include "combat/ItemManager.hpp"
#include "data/DataBoot.hpp"
#include "data/DataManager.hpp"
#include "data/GameDataJson.hpp"
#include "data/PlayerPrefsPro2.hpp"
#include "data/PrefKeys.hpp"
#include "engine/physics_world.hpp"
#include "engine/world.hpp"
#include "lobby/Lobby_Frame.hpp"
#include "lobby/StartupScenes.hpp"
#include "platform/crypto.hpp"
#include "platform/prefs.hpp"
#include "platform/tdes_block_cache.hpp"
#include "rules/RuleBoot.hpp"
#include "ui/ui_system.hpp"

namespace {

using bench_clock::thread_cpu_seconds;
// Every thread of the process.
constexpr auto cpu_seconds = bench_clock::process_cpu_seconds;

constexpr float kDt = 1.0f / 60.0f;

using bench_game::fresh_dir;

// A game process as the binary runs it: a new profile, the store's writer,
// the managers, the lobby with its menus.
struct Game : bench_game::Process {
    // full: the game's own scene list, every menu's screen built as the binary builds them.
    explicit Game(bool full = false) : Process("perf") {
        if (full) {
            app::register_scenes(*world);
            world->build(app::create_long_lived_managers);
        } else {
            lobby::register_startup_scenes(*world);
            lobby_frame::register_lobby_scene(*world);
            world->build([](eng::World& w) {
                data_boot::create_data_managers(w);
                rules_boot::create_rule_book(w);
                lobby::create_startup_managers(w);
            });
        }
        world->load_scene_now("0_Logo");  // a new profile's game is made here
        world->step(kDt);
        world->load_scene_now(combat_scene::kSceneName);
        world->step(kDt);
    }
    DataManager* keeper() const { return world->services().get<DataManager>(); }
    int pickups() const {
        int n = 0;
        for (eng::Node* r : world->roots())
            if (!r->is_destroyed() && r->tag() == "ITEM_LOBBY") ++n;
        return n;
    }
    void top_up_pickups(int n) {
        ItemManager* items = ItemManager::instance;
        for (int have = pickups(); items != nullptr && have < n; ++have)
            items->Make_Drop_Item_Material(1, 1, {0.3f * float(have % 20) - 3.0f, 1.0f}, true);
    }
};

// ---- saves off the frame

// A lobby frame asking for a save against the same frame without one, on
// the main thread; `save` asks for it. Paced, each of the two frames follows
// a pause of a 60 Hz frame, as every frame of the game follows the main
// thread's sleep; otherwise the plain frame follows the wait for the last
// save's commit and the save's frame follows the plain one at once (warm).
template <class Save>
void measure_save_frames(benchmark::State& state, Game& game, Save save, bool paced = false) {
    for (int i = 0; i < 120; ++i) game.world->step(kDt);
    double plain = 0, with_save = 0, asking = 0;
    std::uint64_t wakes = 0;
    int frames = 0;
    const auto pause = [&state, paced] {
        if (!paced) return;
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::microseconds(16667));
        state.ResumeTiming();
    };
    for (auto _ : state) {
        pause();
        double t0 = thread_cpu_seconds();
        game.world->step(kDt);
        plain += thread_cpu_seconds() - t0;
        const std::uint64_t wakes_before = game.prefs->writer_wakes();
        pause();
        t0 = thread_cpu_seconds();
        save();
        const double t1 = thread_cpu_seconds();
        game.world->step(kDt);
        with_save += thread_cpu_seconds() - t0;
        asking += t1 - t0;
        wakes += game.prefs->writer_wakes() - wakes_before;
        ++frames;
        state.PauseTiming();
        game.prefs->flush();  // each save starts with an idle writer
        state.ResumeTiming();
    }
    state.counters["plain_us"] = plain / frames * 1e6;
    state.counters["save_us"] = with_save / frames * 1e6;
    state.counters["ask_us"] = asking / frames * 1e6;  // the save itself; the rest is the frame after it
    state.counters["ratio"] = with_save / plain;
    state.counters["wakes"] = double(wakes) / frames;  // signals to the writer the save's frames made; goal 0
}

void BM_SaveFrame(benchmark::State& state) {
    Game game;
    measure_save_frames(state, game, [&] {
        game.keeper()->gameData.Infor_KillMonster += 1;
        game.keeper()->SaveData();  // as the autosave asks, between frames of the script or in one
    });
}
BENCHMARK(BM_SaveFrame)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_SaveFramePaced(benchmark::State& state) {
    Game game;
    measure_save_frames(
        state, game,
        [&] {
            game.keeper()->gameData.Infor_KillMonster += 1;
            game.keeper()->SaveData();
        },
        true);
}
BENCHMARK(BM_SaveFramePaced)->Unit(benchmark::kMicrosecond)->Iterations(200);

// The same through the lobby's save road (the wallet into the record, the
// save, then the refresh of what shows saved values), in the game's own
// lobby with every menu built and closed, as a material grant asks for it.
void save_road_frames(benchmark::State& state, bool paced) {
    Game game(true);
    GameScript_GSM* gsm = GameScript_GSM::instance;
    if (gsm == nullptr) {
        state.SkipWithError("no lobby controller");
        for (auto _ : state) {
        }
        return;
    }
    measure_save_frames(
        state, game, [gsm] { gsm->PlayerData_Save(false); }, paced);
}

void BM_SaveRoadFrame(benchmark::State& state) { save_road_frames(state, false); }
BENCHMARK(BM_SaveRoadFrame)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_SaveRoadFramePaced(benchmark::State& state) { save_road_frames(state, true); }
BENCHMARK(BM_SaveRoadFramePaced)->Unit(benchmark::kMicrosecond)->Iterations(200);

// A late game's record, as the save bench of bench_data builds it.
GameData late_game() {
    GameData r;
    r.apply_new_game_values();
    r.playerName = "ABCDEF123456";
    r.playerLevel = 250;
    r.Gold_New = 9.87654321e14;
    auto fill = [](auto& a, auto f) {
        for (std::size_t i = 0; i < a.size(); ++i) a[i] = f(i);
    };
    fill(r.KILL_MONSTER, [](std::size_t i) { return double(i) * 12345.0 + 0.5; });
    fill(r.Weapon_Inven, [](std::size_t i) { return int(i % 61); });
    fill(r.Item_Material, [](std::size_t i) { return int(i * 997); });
    fill(r.Pro_Exp_Wp, [](std::size_t i) { return float(i) * 0.37f; });
    fill(r.Random_Numb, [](std::size_t i) { return float(i) * 0.99f; });
    fill(r.Wp_Break_Soul, [](std::size_t i) { return double(i) * 3.0; });
    return r;
}

std::string key16() {
    auto d = plat::md5("KODRAVELMU");
    return std::string(reinterpret_cast<const char*>(d.data()), d.size());
}

void BM_SaveCostAgainstItsFloor(benchmark::State& state) {
    const std::filesystem::path dir = fresh_dir("save_cost");
    std::string error;
    auto prefs = plat::PrefStore::open(dir / "prefs.sqlite", error);
    const GameData record = late_game();
    const std::string key = key16();
    const std::string plain = gamedata::to_json_text(record);
    const std::string entry = PlayerPrefsPro2::entry_name(pref_keys::kGameData);
    GameData varied = record;
    plat::TdesBlockCache cache;
    auto cached_prefs =
        plat::PrefStore::open(dir / "cached.sqlite", error);  // its own file: the pair above stays as it was
    double save = 0, floor = 0, cached = 0;
    int n = 0;
    for (auto _ : state) {
        // The floor: the cipher over the same bytes and one commit of them.
        double t0 = cpu_seconds();
        auto cipher = plat::tdes_ecb_encrypt(key, plain);
        prefs->write_in_background([&](plat::PrefStore::Entries& out, std::string&) {
            out.emplace_back("floor", std::string(cipher->begin(), cipher->end()));
            return true;
        });
        floor += cpu_seconds() - t0;
        // The save as the keeper's job makes and commits it.
        t0 = cpu_seconds();
        prefs->write_in_background([&](plat::PrefStore::Entries& out, std::string&) {
            out.emplace_back(entry, PlayerPrefsPro2::encrypt_text(key, gamedata::to_json_text(record)));
            return true;
        });
        save += cpu_seconds() - t0;
        // The keeper's save as it runs: its block cache remembers the last
        // save's cipher, and the record changed a little since (one kill,
        // some gold), as from one autosave to the next.
        ++varied.Infor_KillMonster;
        varied.Gold_New += 17.0;
        t0 = cpu_seconds();
        cached_prefs->write_in_background([&](plat::PrefStore::Entries& out, std::string&) {
            out.emplace_back(entry, PlayerPrefsPro2::encrypt_text(key, gamedata::to_json_text(varied), &cache));
            return true;
        });
        cached += cpu_seconds() - t0;
        ++n;
        benchmark::DoNotOptimize(prefs->take_results());
        benchmark::DoNotOptimize(cached_prefs->take_results());
    }
    state.counters["json_bytes"] = double(plain.size());
    state.counters["floor_us"] = floor / n * 1e6;
    state.counters["save_us"] = save / n * 1e6;
    state.counters["ratio"] = save / floor;
    state.counters["cached_save_us"] = cached / n * 1e6;
    state.counters["cached_ratio"] = cached / floor;
    prefs.reset();
    cached_prefs.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveCostAgainstItsFloor)->Unit(benchmark::kMicrosecond)->Iterations(100);

// ---- preferences from memory

void BM_PrefReadsPerLobbyFrame(benchmark::State& state) {
    Game game;
    for (int i = 0; i < 120; ++i) game.world->step(kDt);
    const std::uint64_t before = game.prefs->file_reads();
    int frames = 0;
    for (auto _ : state) {
        game.world->step(kDt);
        ++frames;
    }
    state.counters["reads_per_frame"] = double(game.prefs->file_reads() - before) / frames;
}
BENCHMARK(BM_PrefReadsPerLobbyFrame)->Unit(benchmark::kMicrosecond)->Iterations(3600);

// ---- a headless hour

void BM_HeadlessHour(benchmark::State& state) {
    double cpu = 0;
    for (auto _ : state) {
        Game game;
        const double t0 = cpu_seconds();
        for (int i = 0; i < 216000; ++i) game.world->step(kDt);
        game.prefs->flush();
        cpu = cpu_seconds() - t0;
    }
    state.counters["cpu_s"] = cpu;
    state.counters["ratio_to_3s"] = cpu / 3.0;
}
BENCHMARK(BM_HeadlessHour)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- pickups that scale

// The median frame (a frame the machine did not interrupt) and the mean.
struct FrameCost {
    double median = 0;
    double mean = 0;
};

FrameCost frame_with_pickups(Game& game, int n, int frames) {
    std::vector<double> costs;
    costs.reserve(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        game.top_up_pickups(n);
        const double t0 = thread_cpu_seconds();
        game.world->step(kDt);
        costs.push_back(thread_cpu_seconds() - t0);
    }
    FrameCost cost;
    for (double c : costs) cost.mean += c / double(frames);
    std::nth_element(costs.begin(), costs.begin() + frames / 2, costs.end());
    cost.median = costs[static_cast<std::size_t>(frames / 2)];
    return cost;
}

void BM_Pickups384Against12(benchmark::State& state) {
    FrameCost few, many;
    int shown = 0;
    for (auto _ : state) {
        Game game;
        for (int i = 0; i < 60; ++i) game.world->step(kDt);
        frame_with_pickups(game, 12, 60);  // settle
        few = frame_with_pickups(game, 12, 600);
        frame_with_pickups(game, 384, 60);
        many = frame_with_pickups(game, 384, 600);
        shown = game.pickups();
    }
    state.counters["frame12_us"] = few.median * 1e6;
    state.counters["frame384_us"] = many.median * 1e6;
    state.counters["pickups"] = shown;
    state.counters["ratio"] = many.median / few.median;
    state.counters["mean_ratio"] = many.mean / few.mean;
}
BENCHMARK(BM_Pickups384Against12)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- start to lobby

void BM_StartToLobby(benchmark::State& state) {
    double cpu = 0;
    for (auto _ : state) {
        const double t0 = cpu_seconds();
        Game game;  // store, managers, tables, the new game, the lobby with its menus, its first frame
        cpu = cpu_seconds() - t0;
        state.PauseTiming();
        game.world.reset();
        state.ResumeTiming();
    }
    state.counters["cpu_ms"] = cpu * 1e3;
    state.counters["ratio_to_150ms"] = cpu / 0.150;
}
BENCHMARK(BM_StartToLobby)->Unit(benchmark::kMillisecond)->Iterations(5);

// The whole binary to the lobby's first frame: process start, linking, fonts,
// store, tables, the lobby with its menus, and the run's last save (the
// start-up scenes' fixed fades skipped with --scene). The child's own CPU
// (user and system), the median of nine runs; and the same for the binary
// asked only its version, which is the process's start and the loading of
// its shared libraries: what is left is the game's own start.
double child_cpu_seconds(const std::vector<std::string>& args, benchmark::State& state) {
    const std::string binary = std::string(IDLE_BINARY_DIR) + "/app/idle_shooter";
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(binary.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int null_fd = ::open("/dev/null", O_WRONLY);
        if (null_fd >= 0) {
            dup2(null_fd, 1);
            dup2(null_fd, 2);
        }
        execv(binary.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    rusage use{};
    wait4(pid, &status, 0, &use);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the run failed");
    return double(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
           double(use.ru_utime.tv_usec + use.ru_stime.tv_usec) * 1e-6;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void BM_StartBinaryToLobby(benchmark::State& state) {
    std::vector<double> runs, bases;
    for (auto _ : state) {
        runs.clear();
        bases.clear();
        for (int i = 0; i < 9; ++i) {
            const std::filesystem::path dir = fresh_dir("start");
            runs.push_back(child_cpu_seconds(
                {"--headless", "--scene", "GamePlay", "--frames", "1", "--profile", dir.string()}, state));
            std::filesystem::remove_all(dir);
            bases.push_back(child_cpu_seconds({"--version"}, state));
        }
    }
    const double whole = median(runs), base = median(bases);
    state.counters["cpu_ms"] = whole * 1e3;
    state.counters["min_ms"] = *std::min_element(runs.begin(), runs.end()) * 1e3;
    state.counters["libraries_ms"] = base * 1e3;
    state.counters["own_ms"] = (whole - base) * 1e3;
    state.counters["ratio_to_150ms"] = (whole - base) / 0.150;
    state.counters["whole_ratio_to_150ms"] = whole / 0.150;
}
BENCHMARK(BM_StartBinaryToLobby)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- a burst of pickups in one frame

// The main thread's CPU of the frame in which a shower of n rare-material
// pickups, all dropped in one frame, collects itself (each grant asks for a
// save), in the game's own lobby with every menu built; the median of
// `showers` showers.
double burst_frame(Game& game, int n, int showers) {
    constexpr int kRare = 26;  // rare enough that each grant asks for a save
    const std::string name = ItemManager::instance != nullptr
                                 ? ItemManager::entry(ItemManager::instance->Item_Material, kRare, "material")
                                 : std::string();
    const auto lying = [&] {
        int c = 0;
        for (eng::Node* r : game.world->roots())
            if (!r->is_destroyed() && r->name() == name) ++c;
        return c;
    };
    std::vector<double> costs;
    for (int s = 0; s < showers && !name.empty(); ++s) {
        for (int i = 0; i < n; ++i)
            ItemManager::instance->Make_Drop_Item_Material(kRare, 1, {0.3f * float(i % 20) - 3.0f, 1.0f}, true);
        // Their self-collection is 10 s away; 12 s of frames at most.
        for (int frame = 0; frame < 720 && lying() > 0; ++frame) {
            const int before = lying();
            const double t0 = thread_cpu_seconds();
            game.world->step(kDt);
            const double cost = thread_cpu_seconds() - t0;
            if (before == n && lying() == 0) costs.push_back(cost);
        }
    }
    return costs.empty() ? 0.0 : median(costs);
}

void BM_PickupBurst300AgainstOne(benchmark::State& state) {
    double one = 0, burst = 0;
    for (auto _ : state) {
        Game game(true);
        for (int i = 0; i < 120; ++i) game.world->step(kDt);
        burst_frame(game, 1, 1);  // settle
        one = burst_frame(game, 1, 5);
        burst = burst_frame(game, 300, 5);
    }
    if (one <= 0.0 || burst <= 0.0) state.SkipWithError("no frame collected the whole shower");
    state.counters["one_us"] = one * 1e6;
    state.counters["burst_us"] = burst * 1e6;
    state.counters["ratio"] = one > 0.0 ? burst / one : 0.0;
}
BENCHMARK(BM_PickupBurst300AgainstOne)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- memory of a headless run

void BM_HeadlessMemory(benchmark::State& state) {
    long peak_kb = 0;
    for (auto _ : state) {
        const std::filesystem::path dir = fresh_dir("memory");
        const std::string binary = std::string(IDLE_BINARY_DIR) + "/app/idle_shooter";
        const pid_t pid = fork();
        if (pid == 0) {
            const std::string profile = dir.string();
            execl(binary.c_str(), binary.c_str(), "--headless", "--scene", "GamePlay", "--frames", "1200", "--profile",
                  profile.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        rusage use{};
        wait4(pid, &status, 0, &use);
        peak_kb = use.ru_maxrss;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the headless run failed");
        std::filesystem::remove_all(dir);
    }
    state.counters["peak_mb"] = double(peak_kb) / 1024.0;
    state.counters["ratio_to_60mb"] = double(peak_kb) / 1024.0 / 60.0;
}
BENCHMARK(BM_HeadlessMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
