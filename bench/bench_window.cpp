// The window at 720 x 1280 drawn in software (no graphics card), the game's
// own scenes with default options (the camera shakes on every kill): a
// minute of lobby fight with the field in full view, a minute with the hero
// menu open, a minute of base defence; each frame run back to back (the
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
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes.hpp"
#include "combat/GamePlay_Scene.hpp"
#include "data/DataBoot.hpp"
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
#include "platform/prefs.hpp"
#include "rules/RuleBoot.hpp"
#include "ui/button.hpp"
#include "ui/ui_system.hpp"

namespace {

constexpr float kDt = 1.0f / 60.0f;

double thread_cpu_seconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

bool have_display() { return std::getenv("DISPLAY") != nullptr; }

enum class Phase { Fight = 0, Menu = 1, Defence = 2 };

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
        world->load_scene_now(combat_scene::kSceneName);
        for (int i = 0; i < 3; ++i) step();
        // Level 20, then the lobby again so its bottom buttons unlock.
        if (eng::Node* gsm = world->find_path("GameScript_GSM")) world->send(gsm, "ToTestLevel", 20);
        step();
        world->load_scene_now(combat_scene::kSceneName);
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
        if (phase == Phase::Fight) ready = !menu_open && world->find_path("GameScript_GSM") != nullptr;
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
// the hero menu open, 2 base defence).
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
BENCHMARK(BM_WindowPlay)->ArgName("phase")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);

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
