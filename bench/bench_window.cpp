// The window at 720 x 1280 drawn in software (no graphics card), the game's
// own scenes with default options (the camera shakes on every kill): a
// minute of lobby fight with the field in full view, a minute with the hero
// menu open, a minute of base defence, a minute of the late-game lobby
// (bench/late_record.hpp: level 250, everything owned, its field filling with
// pickups); each frame run back to back (the
// pacing aside, so a frame's time is its work), with checks that the
// window's surface holds the frame and that the frame drawn in parts equals
// it drawn whole; and the memory of the game's window against a bare SDL
// window. Needs a display (Xvfb: `xvfb-run -s "-screen 0 1280x1400x24"
// build/release/bench/bench_window`); without one it says so.
//   within_16_7ms   frames whose work took at most 16.7 ms of wall time / all frames; goal >= 0.99
//   within_8ms_cpu  frames that took at most 8 ms of main-thread CPU / all frames; goal >= 0.99
//                   (p99_cpu_ms beside it; CPU, which other processes do not inflate)
//   shake_frames    frames drawn while the camera shook (the moved world layer)
//   window_memory   peak memory of the game's window drawn in software / a bare SDL
//                   window with the software renderer; goal <= 1.2 (also against a
//                   bare window presenting its surface without GL, the stricter one)

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <map>
#include <string>
#include <vector>

#include "bench/bench_clock.hpp"
#include "app/scenes.hpp"
#include "bench/late_record.hpp"
#include "combat/CombatTemplates.hpp"
#include "combat/EffectManager.hpp"
#include "combat/GamePlay_Scene.hpp"
#include "data/DataBoot.hpp"
#include "data/DataManager.hpp"
#include "data/DataTableManager.hpp"
#include "data/PrefKeys.hpp"
#include "engine/camera.hpp"
#include "engine/font_library.hpp"
#include "engine/physics_world.hpp"
#include "engine/pressable.hpp"
#include "engine/render_image.hpp"
#include "engine/render_software.hpp"
#include "engine/screenshot.hpp"
#include "engine/window_frontend.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI_Layout.hpp"
#include "lobby/StartupScenes.hpp"
#include "modes/Battle_Scene.hpp"
#include "lobby/GameScript_UI.hpp"
#include "platform/prefs.hpp"
#include "progression/Draw_Templates.hpp"
#include "rules/RuleBoot.hpp"
#include "tests/support/lobby_walk.hpp"
#include "ui/button.hpp"
#include "ui/ui_system.hpp"

namespace {

using bench_clock::thread_cpu_seconds;

constexpr float kDt = 1.0f / 60.0f;


bool have_display() { return std::getenv("DISPLAY") != nullptr; }

enum class Phase { Fight = 0, Menu = 1, Defence = 2, Late = 3 };

struct WindowGame {
    std::filesystem::path dir;
    std::unique_ptr<plat::PrefStore> prefs;
    eng::FontLibrary fonts;
    std::unique_ptr<eng::World> world;
    std::unique_ptr<eng::WindowFrontend> window;
    bool ready = false;  // the phase's screen is up

    explicit WindowGame(Phase phase) {
        dir = std::filesystem::temp_directory_path() / ("idle_bench_window_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::string error;
        prefs = plat::PrefStore::open(dir / "prefs.sqlite", error);
        prefs->start_writer();
        world = std::make_unique<eng::World>();
        world->random().seed(1);
        world->services().set<eng::FontLibrary>(&fonts);
        world->services().set<plat::PrefStore>(prefs.get());
        ui::UiSystem::install(*world);
        eng::install_physics(*world);
        world->launch().content_dir = std::filesystem::path(IDLE_SOURCE_DIR) / "content";
        world->launch().profile_dir = dir;
        prefs->set_int(pref_keys::kAutoOff, 1);  // the hero fires, so zombies die and the camera shakes
        prefs->set_int(pref_keys::kTutorial, 1);
        eng::WindowOptions o;
        o.width = 720;
        o.height = 1280;
        o.vsync = false;
        o.software_renderer = true;
        window = eng::WindowFrontend::create(*world, o, error);
        app::register_scenes(*world);  // the game's own scenes, every menu part included
        world->build(app::create_long_lived_managers);
        world->launch().debug = true;  // for the level the menus open at
        world->load_scene_now("0_Logo");
        world->step(kDt);
        if (phase == Phase::Late) late_record::fill(DataManager::Instance()->gameData, *DataTableManager::Instance);
        world->load_scene_now(combat_scene::kSceneName);
        for (int i = 0; i < 3; ++i) step();
        if (phase != Phase::Late) {
            // Level 20, then the lobby again so its bottom buttons unlock.
            if (eng::Node* gsm = world->find_path("GameScript_GSM")) world->send(gsm, "ToTestLevel", 20);
            step();
            world->load_scene_now(combat_scene::kSceneName);
        }
        for (int i = 0; i < 120; ++i) step();
        if (phase == Phase::Menu) {  // the hero menu, the first of the bottom bar's
            if (eng::Node* b = world->find_path("GameScript_UI/UI_0_NORMAL/Bottom_Bar/BTN_BOT_0"))
                if (auto* button = b->get<ui::Button>()) button->press();
        }
        if (phase == Phase::Defence) {  // base defence from its first wave, as its launcher hands it over
            prefs->set_int(pref_keys::kMode, 2);
            prefs->set_int(pref_keys::kStage, 0);
            prefs->set_int(pref_keys::kDefLv, 0);
            prefs->set_int(pref_keys::kDefMonNum, 0);
            world->load_scene_now(modes::kBattleScene);
            for (int i = 0; i < 240; ++i) step();  // past the start screen
        }
        for (int i = 0; i < 60; ++i) step();
        eng::Node* menu = world->find_path("GameScript_UI/UI_0_NORMAL/UI_ON_OFF_1/UI_1_0");
        const bool menu_open = menu && menu->active_in_hierarchy();
        if (phase == Phase::Fight || phase == Phase::Late)
            ready = !menu_open && world->find_path("GameScript_GSM") != nullptr;
        if (phase == Phase::Menu) ready = menu_open;
        if (phase == Phase::Defence) ready = world->find_path("GameScript_GSM") == nullptr;
        // IDLE_BENCH_SHOT=FILE keeps a picture of the window's frame, to see what was measured.
        if (const char* shot = std::getenv("IDLE_BENCH_SHOT")) eng::save_screenshot(*world, shot);
    }
    bool shaking() const {
        const eng::Camera* cam = eng::Camera::main(*world);
        return cam && cam->shake_pixels() != eng::Camera::Pixels{};
    }
    // Whether the window's surface (what was sent to the display) holds the
    // frame's pixels: the window is the screen's own size, so they must be equal.
    bool surface_matches_frame() const {
        eng::Image frame, shown;
        if (!window || !eng::capture_world(*world, frame) || !window->capture_window(shown)) return false;
        return frame.width == shown.width && frame.height == shown.height && frame.rgba == shown.rgba;
    }
    // Whether the window's frame, drawn again only where it changed frame
    // after frame, equals the same frame drawn whole by a fresh renderer.
    bool frame_matches_whole() const {
        eng::Image frame, whole;
        eng::SoftwareRenderer fresh;
        if (!eng::capture_world(*world, frame)) return false;
        fresh.render(*world);
        return fresh.capture_frame(whole) && frame.rgba == whole.rgba;
    }
    ~WindowGame() {
        window.reset();
        world.reset();
        prefs.reset();
        std::filesystem::remove_all(dir);
    }
    void step() {
        if (window) window->pump();
        world->step(kDt);
    }
};

// state.range(0): the phase (0 lobby fight with the field in full view, 1
// the hero menu open, 2 base defence, 3 the late-game lobby's fight).
void BM_WindowPlay(benchmark::State& state) {
    const auto phase = static_cast<Phase>(state.range(0));
    if (!have_display()) {
        state.SkipWithError("no display (run under xvfb-run)");
        for (auto _ : state) {
        }
        return;
    }
    WindowGame game(phase);
    if (!game.window || !game.ready) {
        state.SkipWithError(!game.window ? "no window" : "the phase's screen did not come up");
        for (auto _ : state) {
        }
        return;
    }
    std::vector<double> wall, frame_cpu;
    double cpu = 0;
    int shaken = 0;
    for (auto _ : state) {
        wall.clear();
        frame_cpu.clear();
        cpu = 0;
        shaken = 0;
        for (int i = 0; i < 3600; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            const double c0 = thread_cpu_seconds();
            game.step();
            const double used = thread_cpu_seconds() - c0;
            cpu += used;
            frame_cpu.push_back(used);
            wall.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
            shaken += game.shaking() ? 1 : 0;
        }
    }
    auto share_within = [](const std::vector<double>& v, double limit) {
        return double(std::count_if(v.begin(), v.end(), [limit](double s) { return s <= limit; })) / double(v.size());
    };
    state.counters["surface_matches_frame"] = game.surface_matches_frame() ? 1 : 0;
    state.counters["frame_matches_whole"] = game.frame_matches_whole() ? 1 : 0;
    state.counters["within_16_7ms"] = share_within(wall, 1.0 / 60.0);
    state.counters["within_8ms_cpu"] = share_within(frame_cpu, 0.008);
    state.counters["shake_frames"] = shaken;
    std::sort(frame_cpu.begin(), frame_cpu.end());
    std::sort(wall.begin(), wall.end());
    state.counters["cpu_ms"] = cpu / 3600.0 * 1e3;
    state.counters["p99_cpu_ms"] = frame_cpu[frame_cpu.size() * 99 / 100] * 1e3;
    state.counters["max_cpu_ms"] = frame_cpu.back() * 1e3;
    state.counters["p99_ms"] = wall[wall.size() * 99 / 100] * 1e3;
    state.counters["max_ms"] = wall.back() * 1e3;
}
BENCHMARK(BM_WindowPlay)->ArgName("phase")->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(1);

// Opening and closing each bottom menu through its button in the lobby's
// window: the main thread's CPU of the frame that opens it and of the frame
// that closes it (goal: at most 8 ms each), and their wall time (16.7 ms).
void BM_WindowMenusOpenAndClose(benchmark::State& state) {
    if (!have_display()) {
        state.SkipWithError("no display (run under xvfb-run)");
        for (auto _ : state) {
        }
        return;
    }
    WindowGame game(Phase::Fight);
    if (!game.window || !game.ready) {
        state.SkipWithError("no lobby");
        for (auto _ : state) {
        }
        return;
    }
    // Round 0 opens each menu for the first time (its art and texts are made
    // then); round 1 opens them again.
    double worst_open[2] = {}, worst_close[2] = {}, worst_wall[2] = {}, worst_press = 0;
    int menus = 0;
    for (auto _ : state) {
        for (int round = 0; round < 2; ++round) {
            for (int n = 0; n < 10; ++n) {
                eng::Node* b =
                    game.world->find_path("GameScript_UI/UI_0_NORMAL/Bottom_Bar/BTN_BOT_" + std::to_string(n));
                auto* button = b ? b->get<ui::Button>() : nullptr;
                if (button == nullptr) continue;
                for (int press = 0; press < 2; ++press) {  // open, then the same button closes it
                    const auto t0 = std::chrono::steady_clock::now();
                    const double c0 = thread_cpu_seconds();
                    button->press();  // the press's handlers and the frame that shows it
                    worst_press = std::max(worst_press, (thread_cpu_seconds() - c0) * 1e3);
                    game.step();
                    const double used = (thread_cpu_seconds() - c0) * 1e3;
                    const double wall =
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() * 1e3;
                    if (round == 0) state.counters[(press == 0 ? "open_" : "close_") + std::to_string(n) + "_ms"] = used;
                    double& worst = press == 0 ? worst_open[round] : worst_close[round];
                    worst = std::max(worst, used);
                    worst_wall[round] = std::max(worst_wall[round], wall);
                    for (int i = 0; i < 30; ++i) game.step();
                }
                menus += round == 0 ? 1 : 0;
            }
        }
    }
    state.counters["menus"] = menus;
    state.counters["max_open_cpu_ms"] = worst_open[0];
    state.counters["max_close_cpu_ms"] = worst_close[0];
    state.counters["max_wall_ms"] = worst_wall[0];
    state.counters["again_max_open_cpu_ms"] = worst_open[1];
    state.counters["again_max_close_cpu_ms"] = worst_close[1];
    state.counters["again_max_wall_ms"] = worst_wall[1];
    state.counters["max_press_cpu_ms"] = worst_press;  // the handlers alone, before the frame draws
    state.counters["ratio_to_8ms"] = std::max(worst_open[0], worst_close[0]) / 8.0;
}
BENCHMARK(BM_WindowMenusOpenAndClose)->Unit(benchmark::kMillisecond)->Iterations(1);

// Every page the lobby walk opens (each menu, tab, sub-tab, owner row and
// popup, by its button as a player) and every draw result popup, on the
// level-99 lobby drawn by the software renderer (no window needed): the
// main thread's CPU of the press that opens a page with its frames, and of
// the press that closes it, printed per page as a ratio of the 8 ms frame
// budget, worst first. Round 0 is the first opening of each page since the
// lobby came up (after the loading screen's warm-up), round 1 a later one.
//   max_open_ratio / max_close_ratio   the worst of round 0 against 8 ms; goal <= 1
//   again_max_open_ratio / ...         the same for round 1
//   max_draw_ratio                     the worst draw result, shown or closed
struct PageCost {
    double open_ms = 0, close_ms = 0, wall_ms = 0;
};

// The CPU and wall time between start() and stop(), in ms.
struct Stopwatch {
    double c0 = 0;
    std::chrono::steady_clock::time_point t0;
    void start() {
        t0 = std::chrono::steady_clock::now();
        c0 = thread_cpu_seconds();
    }
    double cpu_ms() const { return (thread_cpu_seconds() - c0) * 1e3; }
    double wall_ms() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() * 1e3; }
};

void walk_pages(lobby_walk::LobbyWalk& lobby, std::map<std::string, PageCost>& costs) {
    Stopwatch sw;
    lobby_walk::Walk_Options o;
    o.before_open = [&](const std::string&) { sw.start(); };
    o.visit = [&](const lobby_walk::Page& p) {
        PageCost& c = costs[p.path];
        c.open_ms = sw.cpu_ms();
        c.wall_ms = std::max(c.wall_ms, sw.wall_ms());
    };
    o.before_close = [&](const std::string&) { sw.start(); };
    o.after_close = [&](const std::string& path) {
        PageCost& c = costs[path];
        c.close_ms = sw.cpu_ms();
        c.wall_ms = std::max(c.wall_ms, sw.wall_ms());
    };
    lobby.walk(o);
}

// Each draw result popup shown (made, filled, its two frames) and closed by
// a tap on its backdrop (the press's two frames); a menu the tap opens is
// closed outside the measure.
void show_draw_results(lobby_walk::LobbyWalk& lobby, std::map<std::string, PageCost>& costs) {
    eng::World& w = lobby.world();
    auto ints = [](int n, int first, int span) {
        std::vector<int> v(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) v[static_cast<std::size_t>(i)] = first + i % span;
        return v;
    };
    struct Draw {
        const char* name;
        std::function<eng::Node*()> show;
    };
    auto skins = [&](const char* tmpl, const char* message, int n) {
        return [&w, tmpl, message, n, ints] {
            eng::Node* d = w.instantiate(tmpl, {});
            if (d != nullptr) w.send(d, message, ints(n, 1, 23));
            return d;
        };
    };
    auto hub = [&w](const char* tmpl, const std::function<void(EffectManager&)>& make) {
        return [&w, tmpl, make] {
            if (EffectManager::instance == nullptr) return static_cast<eng::Node*>(nullptr);
            make(*EffectManager::instance);
            return w.find(tmpl);
        };
    };
    using namespace draw_templates;
    const Draw draws[] = {
        {"draw skin 1x", [&w] {
             eng::Node* d = w.instantiate(kSkin, {});
             if (d != nullptr) w.send(d, "SetWeapon", 14);
             return d;
         }},
        {"draw skin 11x", skins(kSkin11, "SetWeapon_10x", 11)},
        {"draw skin 55x", skins(kSkin55, "SetWeapon_50x", 55)},
        {"draw skin 220x", skins(kSkin220, "SetWeapon_220x", 220)},
        {"draw mix 5x", skins(kMix5, "SetWeapon_5x", 5)},
        {"draw mix 11x", skins(kMix11, "SetWeapon_5x", 11)},
        {"draw mix 55x", skins(kMix55, "SetWeapon_50x", 55)},
        {"draw mix 55x fast", skins(kMix55Fast, "SetWeapon_220x", 55)},
        {"draw item 1x", hub(combat_templates::kPopupDraw1x, [](EffectManager& e) { e.Make_Popup_Eq_Draw_1x(0, 1, 0); })},
        {"draw item 11x", hub(combat_templates::kPopupDraw11x,
                              [ints](EffectManager& e) { e.Make_Popup_Eq_Draw_11x(ints(11, 0, 1), ints(11, 1, 10), ints(11, 0, 1)); })},
        {"draw item 55x", hub(combat_templates::kPopupDraw55x,
                              [ints](EffectManager& e) { e.Make_Popup_Eq_Draw_55x(ints(55, 0, 1), ints(55, 1, 10), ints(55, 0, 1)); })},
        {"draw stone 220x", hub(combat_templates::kPopupDrawStone220x,
                                [ints](EffectManager& e) { e.Make_Popup_Eq_Draw_220x(ints(220, 0, 5)); })},
    };
    Stopwatch sw;
    for (const Draw& d : draws) {
        PageCost& c = costs[d.name];
        sw.start();
        eng::Node* popup = d.show();
        lobby.frames(2);
        c.open_ms = sw.cpu_ms();
        c.wall_ms = sw.wall_ms();
        if (popup == nullptr) {
            lobby.note_problem(std::string(d.name) + ": no popup");
            continue;
        }
        lobby.frames(30);  // past the popup's entrance
        sw.start();
        lobby.press(lobby_walk::find_below(popup, "Btn_Close"), std::string(d.name) + " close");
        c.close_ms = sw.cpu_ms();
        c.wall_ms = std::max(c.wall_ms, sw.wall_ms());
        if (lobby.ui().UI_1_STATE_BOOL) lobby.close_menu();
    }
}

void BM_LobbyPagesOpenAndClose(benchmark::State& state) {
    lobby_walk::LobbyWalk lobby;
    if (!lobby.ready()) {
        state.SkipWithError(lobby.report().c_str());
        for (auto _ : state) {
        }
        return;
    }
    lobby.world().set_renderer(std::make_unique<eng::SoftwareRenderer>());
    lobby.frames(2);
    std::map<std::string, PageCost> rounds[2];
    for (auto _ : state) {
        for (auto& r : rounds) walk_pages(lobby, r);
        for (auto& r : rounds) show_draw_results(lobby, r);
    }
    auto worst = [](const std::map<std::string, PageCost>& r, double PageCost::*field, bool draws) {
        std::pair<std::string, double> w{"", 0.0};
        for (const auto& [path, c] : r)
            if ((path.rfind("draw ", 0) == 0) == draws && c.*field > w.second) w = {path, c.*field};
        return w;
    };
    for (int round = 0; round < 2; ++round) {
        std::vector<std::pair<std::string, PageCost>> pages(rounds[round].begin(), rounds[round].end());
        std::sort(pages.begin(), pages.end(), [](const auto& a, const auto& b) {
            return std::max(a.second.open_ms, a.second.close_ms) > std::max(b.second.open_ms, b.second.close_ms);
        });
        std::printf("%s opening: CPU of open and close / 8 ms, wall ms, worst first (%zu pages)\n",
                    round == 0 ? "first" : "later", pages.size());
        for (const auto& [path, c] : pages)
            std::printf("  %6.3f %6.3f %7.2f  %s\n", c.open_ms / 8.0, c.close_ms / 8.0, c.wall_ms, path.c_str());
        const auto open = worst(rounds[round], &PageCost::open_ms, false);
        const auto close = worst(rounds[round], &PageCost::close_ms, false);
        std::printf("  worst opening %.3f (%s), worst closing %.3f (%s)\n", open.second / 8.0, open.first.c_str(),
                    close.second / 8.0, close.first.c_str());
        const std::string prefix = round == 0 ? "" : "again_";
        state.counters[prefix + "max_open_ratio"] = open.second / 8.0;
        state.counters[prefix + "max_close_ratio"] = close.second / 8.0;
    }
    const auto draw_open = worst(rounds[0], &PageCost::open_ms, true);
    const auto draw_close = worst(rounds[0], &PageCost::close_ms, true);
    std::printf("  worst draw result shown %.3f (%s), closed %.3f (%s)\n", draw_open.second / 8.0,
                draw_open.first.c_str(), draw_close.second / 8.0, draw_close.first.c_str());
    state.counters["max_draw_ratio"] = std::max(draw_open.second, draw_close.second) / 8.0;
    state.counters["pages"] = static_cast<double>(rounds[0].size());
    state.counters["problems"] = static_cast<double>(lobby.problems().size());
    if (!lobby.problems().empty()) std::printf("walk problems:\n%s", lobby.report().c_str());
}
BENCHMARK(BM_LobbyPagesOpenAndClose)->Unit(benchmark::kMillisecond)->Iterations(1);

// A bare SDL window of the game's window size presenting for ten seconds:
// the references of the memory goal. "renderer": SDL's software renderer
// with SDL's defaults (its surface goes to the display through a GL texture
// where GL exists); "surface": the window's surface sent as it is, with no
// renderer and no GL, as the game's software window does.
int bare_window(const std::string& kind, int w, int h) {
    const bool surface_only = kind == "surface";
    if (surface_only) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* win = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
    if (!win) return 1;
    SDL_Renderer* r = surface_only ? nullptr : SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
    if (!surface_only && !r) return 1;
    for (int i = 0; i < 600; ++i) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        if (r) {
            SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
            SDL_RenderClear(r);
            SDL_RenderPresent(r);
        } else if (SDL_Surface* s = SDL_GetWindowSurface(win)) {
            SDL_FillRect(s, nullptr, 0);
            SDL_UpdateWindowSurface(win);
        }
        SDL_Delay(16);
    }
    if (r) SDL_DestroyRenderer(r);
    SDL_DestroyWindow(win);
    SDL_Quit();
    return 0;
}

long peak_kb_of(const std::vector<std::string>& args) {
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage use{};
    wait4(pid, &status, 0, &use);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return use.ru_maxrss;
}

std::string self_path() {
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec).string();
}

void BM_WindowMemoryAgainstABareWindow(benchmark::State& state) {
    if (!have_display()) {
        state.SkipWithError("no display (run under xvfb-run)");
        for (auto _ : state) {
        }
        return;
    }
    long game_kb = 0, bare_kb = 0, surface_kb = 0;
    for (auto _ : state) {
        const auto dir = std::filesystem::temp_directory_path() / ("idle_bench_wmem_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // The game's window drawn in software, as SDL's own variable asks for it.
        setenv("SDL_RENDER_DRIVER", "software", 1);
        game_kb = peak_kb_of({std::string(IDLE_BINARY_DIR) + "/app/idle_shooter", "--scene", "GamePlay", "--frames",
                              "600", "--profile", dir.string()});
        unsetenv("SDL_RENDER_DRIVER");
        bare_kb = peak_kb_of({self_path(), "--bare-window", "renderer", "450", "800"});
        surface_kb = peak_kb_of({self_path(), "--bare-window", "surface", "450", "800"});
        std::filesystem::remove_all(dir);
    }
    if (game_kb < 0 || bare_kb < 0 || surface_kb < 0) state.SkipWithError("a run failed");
    state.counters["game_mb"] = double(game_kb) / 1024.0;
    state.counters["bare_mb"] = double(bare_kb) / 1024.0;
    state.counters["ratio"] = double(game_kb) / double(bare_kb);
    state.counters["bare_surface_mb"] = double(surface_kb) / 1024.0;
    state.counters["ratio_to_surface"] = double(game_kb) / double(surface_kb);
}
BENCHMARK(BM_WindowMemoryAgainstABareWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "--bare-window")
        return bare_window(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
