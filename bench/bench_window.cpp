// The window drawn in software (no graphics card), the game's own scenes with
// default options (the camera shakes on every kill): at 720 x 1280 a minute
// of lobby fight with the field in full view, a minute with the hero menu
// open, a minute of base defence; at the sizes players give the window (the
// game's own 450 x 800, 720 x 1280 and both full-HD shapes, 1920 x 1080
// letter-boxed and 1080 x 1920) a minute of the late-game lobby
// (bench/late_record.hpp: level 250, everything owned, its field filling with
// pickups; a returning player's, the review prompt seen) and a minute of a
// hunting battle started from it (phase 4, stage 1); the first three's
// frames run back to back (the pacing aside, so a frame's time is its work),
// the late ones' at the game's own 60 Hz pace, with checks that the window's
// surface holds the frame scaled as tests/support/reference_scale.hpp scales
// it and that the frame drawn in parts equals it drawn whole; and the memory
// of the game's window against a bare SDL window. Needs a display as large
// as the largest window (Xvfb: `xvfb-run -s "-screen 0 1920x1920x24"
// build/release/bench/bench_window`); without one it says so. Benches with
// w and h in their names run at that window size.
//   within_16_7ms   frames whose work took at most 16.7 ms of wall time / all frames; goal >= 0.99
//   within_8ms_cpu  frames that took at most 8 ms of main-thread CPU / all frames; goal >= 0.99
//                   (p99_cpu_ms beside it; CPU, which other processes do not inflate);
//                   the late lobby's with margin: within_8ms_cpu_ratio_to_99 >= 1 and
//                   p99_cpu_ratio_to_6_5ms < 1
//   shake_frames    frames drawn while the camera shook (the moved world layer)
//   window memory   peak of the game's window at 450 x 800 drawn in software
//                   against 2 x a bare SDL window sending its surface without GL,
//                   plus the font files' pages (goal_mb); *_ratio_to_goal <= 1; and
//                   where the memory lies after 10 s of lobby and after every menu
//   battle start    BM_BattleStartMemory: a battle's start peak / the larger of the
//                   lobby's and the battle's own, headless and in the window; <= 1.1
//   battle after    BM_BattleAfterLobbyAgainstAlone: a battle's resident size after the
//   the lobby       lobby / the same battle's started alone, headless and in the window
//                   with sound; *_rss_ratio <= 1.1
//   pickup burst    BM_WindowLatePickupBurst/w/h: the late lobby's frame that collects 300
//                   pickups at once, main-thread CPU; burst_ratio_to_8ms <= 1
//   55x draws       BM_WindowLateDraws55x/w/h: each 55x draw of the shop bought in the late
//                   lobby, the costlier of the tap's frame and the next; <draw>_ms <= 6
// tools/perf_targets.sh runs these targets five times each (nine for the draws).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <numeric>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/scenes.hpp"
#include "bench/bench_clock.hpp"
#include "bench/bench_game.hpp"
#include "bench/late_record.hpp"
#include "combat/CombatTemplates.hpp"
#include "combat/EffectManager.hpp"
#include "combat/GamePlay_Scene.hpp"
#include "combat/ItemManager.hpp"
#include "data/DataBoot.hpp"
#include "data/DataManager.hpp"
#include "data/DataTableManager.hpp"
#include "data/PrefKeys.hpp"
#include "engine/camera.hpp"
#include "engine/font_library.hpp"
#include "engine/physics_world.hpp"
#include "engine/pressable.hpp"
#include "engine/render_context.hpp"
#include "engine/render_image.hpp"
#include "engine/render_software.hpp"
#include "engine/render_warm_up.hpp"
#include "engine/screenshot.hpp"
#include "engine/window_frontend.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/Lobby_Frame.hpp"
#include "lobby/StartupScenes.hpp"
#include "modes/Battle_Scene.hpp"
#include "platform/prefs.hpp"
#include "progression/Draw_Templates.hpp"
#include "rules/RuleBoot.hpp"
#include "shop/Shop_Draws_Gear.hpp"
#include "shop/Shop_Script.hpp"
#include "tests/support/lobby_walk.hpp"
#include "tests/support/reference_scale.hpp"
#include "ui/button.hpp"
#include "ui/ui_space.hpp"
#include "ui/ui_system.hpp"

namespace {

using bench_clock::thread_cpu_seconds;

constexpr float kDt = 1.0f / 60.0f;

bool have_display() { return std::getenv("DISPLAY") != nullptr; }

enum class Phase { Fight = 0, Menu = 1, Defence = 2, Late = 3, LateHunt = 4 };

// Window sizes in pixels: the game's own (engine/window_frontend.hpp), the
// virtual screen's, full HD across (letter-boxed) and upright.
struct WindowSize {
    int w, h;
};
constexpr WindowSize kPlayerSizes[] = {{450, 800}, {720, 1280}, {1920, 1080}, {1080, 1920}};
constexpr WindowSize kScreenSize{720, 1280};

struct WindowGame : bench_game::Process {
    eng::FontLibrary fonts;
    std::unique_ptr<eng::WindowFrontend> window;
    bool ready = false;  // the phase's screen is up

    // Auto fire is on (Process), so zombies die and the camera shakes.
    // `lobby_frames`: the lobby's frames before the phase is ready (its menu
    // opened at the 120th).
    explicit WindowGame(Phase phase, int lobby_frames = 180, WindowSize size = kScreenSize) : Process("window") {
        const bool late = phase == Phase::Late || phase == Phase::LateHunt;
        std::string error;
        world->services().set<eng::FontLibrary>(&fonts);
        world->launch().headless = false;
        prefs->set_int(pref_keys::kTutorial, 1);
        // The late lobby is a returning player's: the review prompt was seen.
        if (late) prefs->set_int(pref_keys::kReviewView, 1);
        // IDLE_BENCH_PRESET=N plays at the options' frame preset N, with the
        // effect switches its button sets (0 and 1 at 60 Hz, 2 at 30).
        if (const char* preset = std::getenv("IDLE_BENCH_PRESET")) {
            const int n = std::clamp(std::atoi(preset), 0, 2);
            prefs->set_int(pref_keys::kFrameSet, n);
            prefs->set_int(pref_keys::kEffect2dOn, n == 2 ? 1 : 0);
            prefs->set_int(pref_keys::kEffectUiOn, n >= 1 ? 1 : 0);
            prefs->set_int(pref_keys::kGoldMany, n == 2 ? 1 : 0);
        }
        eng::WindowOptions o;
        o.width = size.w;
        o.height = size.h;
        o.vsync = false;
        o.software_renderer = true;
        window = eng::WindowFrontend::create(*world, o, error);
        app::register_scenes(*world);  // the game's own scenes, every menu part included
        world->build(app::create_long_lived_managers);
        world->launch().debug = true;  // for the level the menus open at
        world->load_scene_now("0_Logo");
        world->step(kDt);
        if (late)
            late_record::fill(DataManager::Instance()->gameData, *DataTableManager::Instance,
                              DataManager::Instance()->save_caps());
        world->load_scene_now(combat_scene::kSceneName);
        for (int i = 0; i < 3; ++i) step();
        if (!late) {
            // Level 20, then the lobby again so its bottom buttons unlock.
            if (eng::Node* gsm = world->find_path("GameScript_GSM")) world->send(gsm, "ToTestLevel", 20);
            step();
            world->load_scene_now(combat_scene::kSceneName);
        }
        const int before_menu = std::min(lobby_frames, 120);
        for (int i = 0; i < before_menu; ++i) step();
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
        if (phase == Phase::LateHunt) {  // hunting stage 1, as the lobby's stage button hands it over
            prefs->set_int(pref_keys::kMode, 0);
            prefs->set_int(pref_keys::kStage, 1);
            world->load_scene_now(modes::kBattleScene);
            for (int i = 0; i < 240; ++i) step();  // past the start screen
        }
        for (int i = before_menu; i < lobby_frames; ++i) step();
        eng::Node* menu = world->find_path("GameScript_UI/UI_0_NORMAL/UI_ON_OFF_1/UI_1_0");
        const bool menu_open = menu && menu->active_in_hierarchy();
        if (phase == Phase::Fight || phase == Phase::Late)
            ready = !menu_open && world->find_path("GameScript_GSM") != nullptr;
        if (phase == Phase::Menu) ready = menu_open;
        if (phase == Phase::Defence || phase == Phase::LateHunt) ready = world->find_path("GameScript_GSM") == nullptr;
        // IDLE_BENCH_SHOT=FILE keeps a picture of the window's frame, to see what was measured.
        if (const char* shot = std::getenv("IDLE_BENCH_SHOT")) eng::save_screenshot(*world, shot);
    }
    bool shaking() const {
        const eng::Camera* cam = eng::Camera::main(*world);
        return cam && cam->shake_pixels() != eng::Camera::Pixels{};
    }
    // Whether the window's surface (what was sent to the display) holds the
    // frame's pixels as the reference scaler puts them into a window of its size.
    bool surface_matches_frame() const {
        eng::Image frame, shown;
        if (!window || !eng::capture_world(*world, frame) || !window->capture_window(shown)) return false;
        return shown.rgba == reference_scale::window(frame, shown.width, shown.height).rgba;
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
        world.reset();  // before the fonts its labels drew with
    }
    void step() {
        if (window) window->pump();
        world->step(kDt);
    }
    // The pause the game leaves after a frame, to its 60 Hz pace.
    void pace() {
        if (window) window->frame_seconds();
    }
};

// The window size of a bench registered with w and h as its last two arguments.
WindowSize size_of(const benchmark::State& state, int first) {
    return {static_cast<int>(state.range(first)), static_cast<int>(state.range(first + 1))};
}

// Registers a bench at every player size, `before` the arguments ahead of the size.
void at_player_sizes(benchmark::internal::Benchmark* b, std::vector<int64_t> before) {
    for (const WindowSize& s : kPlayerSizes) {
        std::vector<int64_t> args = before;
        args.insert(args.end(), {s.w, s.h});
        b->Args(args);
    }
}

// state.range(0): the phase (0 lobby fight with the field in full view, 1
// the hero menu open, 2 base defence, 3 the late-game lobby's fight, 4 a
// hunting battle from the late lobby); ranges 1 and 2 the window's size.
void BM_WindowPlay(benchmark::State& state) {
    const auto phase = static_cast<Phase>(state.range(0));
    if (!have_display()) {
        state.SkipWithError("no display (run under xvfb-run)");
        for (auto _ : state) {
        }
        return;
    }
    WindowGame game(phase, 180, size_of(state, 1));
    if (!game.window || !game.ready) {
        state.SkipWithError(!game.window ? "no window" : "the phase's screen did not come up");
        for (auto _ : state) {
        }
        return;
    }
    std::vector<double> wall, frame_cpu;
    double cpu = 0;
    int shaken = 0;
    // The late lobby and its battle as a returning player meets them: a
    // minute of frames at the game's own pace after the scene settled (the
    // others back to back).
    const bool paced = phase == Phase::Late || phase == Phase::LateHunt;
    // IDLE_BENCH_FRAMES=N plays N frames instead (a shorter run under a profiler).
    const char* frames_env = std::getenv("IDLE_BENCH_FRAMES");
    const int frames = frames_env != nullptr && std::atoi(frames_env) > 0 ? std::atoi(frames_env) : 3600;
    // The lobby's warm-up: its slices, and those on frames over the budget.
    eng::Node* warm_node = game.world->find("RenderWarmUp");
    const eng::RenderWarmUp* warm = warm_node != nullptr ? warm_node->get<eng::RenderWarmUp>() : nullptr;
    int warm_over = 0;
    // What each frame drew: pixels, counted once for each operation drawn over them.
    std::vector<std::size_t> drawn;
    std::vector<bool> shook;
    auto drawn_pixels = [&game] {
        eng::Renderer* r = game.world->renderer();
        eng::PrepareContext* c = r != nullptr ? r->prepare_context() : nullptr;
        return c != nullptr ? c->last_frame_pixels() : std::size_t{0};
    };
    for (auto _ : state) {
        wall.clear();
        frame_cpu.clear();
        drawn.clear();
        shook.clear();
        cpu = 0;
        shaken = 0;
        if (paced) game.pace();  // from here, frames at the game's pace
        for (int i = 0; i < frames; ++i) {
            const int slices = warm != nullptr ? warm->slices() : 0;
            const auto t0 = std::chrono::steady_clock::now();
            const double c0 = thread_cpu_seconds();
            game.step();
            const double used = thread_cpu_seconds() - c0;
            if (paced) game.pace();
            if (used > 0.008 && warm != nullptr && warm->slices() != slices) ++warm_over;
            cpu += used;
            frame_cpu.push_back(used);
            wall.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
            drawn.push_back(drawn_pixels());
            shook.push_back(game.shaking());
            shaken += game.shaking() ? 1 : 0;
        }
    }
    // The frames over 8 ms of CPU against the rest: how much they drew, and how many shook.
    double heavy_px = 0, light_px = 0, shaking_px = 0;
    int heavy = 0, heavy_shook = 0;
    for (std::size_t i = 0; i < frame_cpu.size(); ++i) {
        const bool over = frame_cpu[i] > 0.008;
        (over ? heavy_px : light_px) += static_cast<double>(drawn[i]);
        shaking_px += shook[i] ? static_cast<double>(drawn[i]) : 0.0;
        heavy += over ? 1 : 0;
        heavy_shook += over && shook[i] ? 1 : 0;
    }
    const int light = static_cast<int>(frame_cpu.size()) - heavy;
    std::printf(
        "frames over 8 ms of CPU: %d (%d shaking), drawing %.0f pixels each on average; the other %d: %.0f; "
        "the %d shaking frames: %.0f\n",
        heavy, heavy_shook, heavy > 0 ? heavy_px / heavy : 0.0, light, light > 0 ? light_px / light : 0.0, shaken,
        shaken > 0 ? shaking_px / shaken : 0.0);
    state.counters["over_8ms_frames"] = heavy;
    state.counters["over_8ms_mean_px"] = heavy > 0 ? heavy_px / heavy : 0.0;
    state.counters["mean_px"] = (heavy_px + light_px) / static_cast<double>(frame_cpu.size());
    auto share_within = [](const std::vector<double>& v, double limit) {
        return double(std::count_if(v.begin(), v.end(), [limit](double s) { return s <= limit; })) / double(v.size());
    };
    state.counters["surface_matches_frame"] = game.surface_matches_frame() ? 1 : 0;
    state.counters["frame_matches_whole"] = game.frame_matches_whole() ? 1 : 0;
    state.counters["within_16_7ms"] = share_within(wall, 1.0 / 60.0);
    // Frames shown a second of wall time (paced scenes: the game's own rate or less).
    state.counters["fps"] =
        static_cast<double>(wall.size()) / std::max(1e-9, std::accumulate(wall.begin(), wall.end(), 0.0));
    state.counters["within_8ms_cpu"] = share_within(frame_cpu, 0.008);
    state.counters["shake_frames"] = shaken;
    if (warm != nullptr) {
        state.counters["warm_slices"] = warm->slices();
        state.counters["warm_slices_over_8ms"] = warm_over;
        state.counters["warm_heavy_skipped"] = warm->heavy_frames_skipped();
    }
    std::sort(frame_cpu.begin(), frame_cpu.end());
    std::sort(wall.begin(), wall.end());
    state.counters["cpu_ms"] = cpu / static_cast<double>(frames) * 1e3;
    state.counters["p99_cpu_ms"] = frame_cpu[frame_cpu.size() * 99 / 100] * 1e3;
    // The late lobby's goals with margin: 99 % within 8 ms of CPU, its p99 under 6.5 ms.
    state.counters["within_8ms_cpu_ratio_to_99"] = share_within(frame_cpu, 0.008) / 0.99;
    state.counters["p99_cpu_ratio_to_6_5ms"] = frame_cpu[frame_cpu.size() * 99 / 100] / 0.0065;
    state.counters["max_cpu_ms"] = frame_cpu.back() * 1e3;
    state.counters["p99_ms"] = wall[wall.size() * 99 / 100] * 1e3;
    state.counters["max_ms"] = wall.back() * 1e3;
}
BENCHMARK(BM_WindowPlay)
    ->ArgNames({"phase", "w", "h"})
    ->Args({0, kScreenSize.w, kScreenSize.h})
    ->Args({1, kScreenSize.w, kScreenSize.h})
    ->Args({2, kScreenSize.w, kScreenSize.h})
    ->Apply([](benchmark::internal::Benchmark* b) {
        at_player_sizes(b, {3});
        at_player_sizes(b, {4});
    })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// A frame of the game, out of line so that a profiler can take these alone
// (valgrind --toggle-collect='*stepped*').
[[gnu::noinline]] void stepped(WindowGame& game) { game.step(); }

// 300 pickups of a rare material dropped in one frame of the late lobby in
// the window collect themselves about 10 s later: the main thread's CPU of
// the frame in which all of them vanish (each grant asks for a save), the
// median of five showers, frames at the game's pace; goal <= 8 ms.
void BM_WindowLatePickupBurst(benchmark::State& state) {
    if (!have_display()) {
        state.SkipWithError("no display (run under xvfb-run)");
        for (auto _ : state) {
        }
        return;
    }
    constexpr int kRare = 26, kPickups = 300;
    // IDLE_BENCH_SHOWERS=N drops N showers instead of five (a shorter run under a profiler).
    const char* showers_env = std::getenv("IDLE_BENCH_SHOWERS");
    const int showers = showers_env != nullptr && std::atoi(showers_env) > 0 ? std::atoi(showers_env) : 5;
    std::vector<double> costs;
    for (auto _ : state) {
        WindowGame game(Phase::Late, 180, size_of(state, 0));
        if (!game.window || !game.ready || ItemManager::instance == nullptr) break;
        const std::string name = ItemManager::entry(ItemManager::instance->Item_Material, kRare, "material");
        const auto lying = [&] {
            int c = 0;
            for (eng::Node* r : game.world->roots())
                if (!r->is_destroyed() && r->name() == name) ++c;
            return c;
        };
        game.pace();
        for (int shower = 0; shower < showers; ++shower) {
            for (int i = 0; i < kPickups; ++i)
                ItemManager::instance->Make_Drop_Item_Material(kRare, 1, {0.3f * float(i % 20) - 3.0f, 1.0f}, true);
            for (int frame = 0; frame < 720 && lying() > 0; ++frame) {
                const int before = lying();
                const double c0 = thread_cpu_seconds();
                stepped(game);
                const double cost = thread_cpu_seconds() - c0;
                game.pace();
                if (before == kPickups && lying() == 0) costs.push_back(cost);
            }
        }
    }
    if (costs.size() < static_cast<std::size_t>(showers)) {
        state.SkipWithError("a shower was not collected in one frame");
        return;
    }
    std::sort(costs.begin(), costs.end());
    state.counters["burst_ms"] = costs[costs.size() / 2] * 1e3;
    state.counters["worst_burst_ms"] = costs.back() * 1e3;
    state.counters["burst_ratio_to_8ms"] = costs[costs.size() / 2] / 0.008;
}
BENCHMARK(BM_WindowLatePickupBurst)
    ->ArgNames({"w", "h"})
    ->Apply([](benchmark::internal::Benchmark* b) { at_player_sizes(b, {}); })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Every 55x draw of the shop bought in the late lobby's window with the shop
// menu open, as a player's tap buys it (the purchase, its save and cloud
// copy, the result popup made and shown), frames at the game's pace: the
// main thread's CPU of the tap's frame (the handler and the frame drawn
// after it) and of the frame after, the larger of the two per draw; goal
// <= 6 ms each. The lobby first plays until its warm-up has gone round once
// (warm_frames). The popup is closed by a tap on its backdrop and the lobby
// plays a second before the next draw. IDLE_BENCH_SHOT_DIR=DIR keeps a
// picture of each tap's frame there.
//   <draw>_ms    the draw's costlier frame;  worst_draw_ms  the worst of them
// The draw bought and its frame, out of line so that a profiler can take
// them alone (valgrind --toggle-collect='*bought_with_frame*').
[[gnu::noinline]] void bought_with_frame(WindowGame& game, const std::function<void()>& buy) {
    buy();
    game.step();
}

void BM_WindowLateDraws55x(benchmark::State& state) {
    if (!have_display()) {
        state.SkipWithError("no display (run under xvfb-run)");
        for (auto _ : state) {
        }
        return;
    }
    struct Draw {
        const char* name;
        const char* popup;  // the result's template, the root its tap closes
        std::function<void()> buy;
    };
    const Draw draws[] = {
        {"skin_gems", draw_templates::kSkin55, [] { Shop_Script::instance->BUY_SKIN_55X(); }},
        {"skin_gold", draw_templates::kSkin55, [] { Shop_Script::instance->BUY_SKIN_GOLD_50X(); }},
        {"skin_tickets", draw_templates::kSkin55, [] { Shop_Script::instance->BUY_SKIN_TICKET_55X(); }},
        {"skin_fusion", draw_templates::kMix55, [] { Shop_Script::instance->BUY_SKIN_MIX_55X(1); }},
        {"equipment_gems", combat_templates::kPopupDraw55x, [] { Shop_Draws_Gear::instance->BUY_STONE_55X(); }},
        {"pieces_gems", combat_templates::kPopupDraw55x, [] { Shop_Draws_Gear::instance->tobuy_tb_gem(3); }},
        {"pieces_material", combat_templates::kPopupDraw55x, [] { Shop_Draws_Gear::instance->tobuy_tb_mat(3); }},
    };
    std::map<std::string, double> costs;
    std::map<std::string, std::pair<double, double>> parts;  // the tap's frame, the next
    int shown = 0, warm_frames = 0;
    for (auto _ : state) {
        WindowGame game(Phase::Late, 180, size_of(state, 0));
        if (!game.window || !game.ready || Shop_Script::instance == nullptr || Shop_Draws_Gear::instance == nullptr)
            break;
        if (GameData* r = &DataManager::Instance()->gameData) r->Skin_Ticket = 1'000;  // the ticket draw's 55
        eng::World& w = *game.world;
        // The lobby plays until its warm-up has gone round once, as a
        // returning player's does before the shop is opened.
        eng::Node* warm_node = w.find("RenderWarmUp");
        const eng::RenderWarmUp* warm = warm_node != nullptr ? warm_node->get<eng::RenderWarmUp>() : nullptr;
        for (int i = 0; i < 20000 && warm != nullptr && warm->passes() == 0; ++i) {
            game.step();
            ++warm_frames;
        }
        game.pace();
        if (eng::Node* ui = w.find("GameScript_UI"))
            w.send(ui, "selectbot", static_cast<int>(GameScript_UI::MENU_SHOP));
        for (int i = 0; i < 60; ++i) {
            game.step();
            game.pace();
        }
        for (const Draw& d : draws) {
            double c0 = thread_cpu_seconds();
            bought_with_frame(game, d.buy);
            const double tap = thread_cpu_seconds() - c0;
            const bool shook = game.shaking();
            eng::PrepareContext* drawn = w.renderer() != nullptr ? w.renderer()->prepare_context() : nullptr;
            const std::size_t pixels = drawn != nullptr ? drawn->last_frame_pixels() : 0;
            if (const char* shots = std::getenv("IDLE_BENCH_SHOT_DIR"))
                eng::save_screenshot(w, std::string(shots) + "/" + d.name + ".png");
            game.pace();
            c0 = thread_cpu_seconds();
            game.step();
            const double next = thread_cpu_seconds() - c0;
            game.pace();
            costs[d.name] = std::max(tap, next) * 1e3;
            parts[d.name] = {tap * 1e3, next * 1e3};
            std::printf("%s: the tap's frame drew %zu pixels%s\n", d.name, pixels, shook ? ", shaking" : "");
            eng::Node* popup = w.find(d.popup);
            shown += popup != nullptr ? 1 : 0;
            for (int i = 0; i < 30; ++i) {  // past the popup's entrance
                game.step();
                game.pace();
            }
            if (eng::Node* close = popup != nullptr ? lobby_walk::find_below(popup, "Btn_Close") : nullptr)
                if (auto* button = close->get<ui::Button>()) button->press();
            for (int i = 0; i < 60; ++i) {
                game.step();
                game.pace();
            }
        }
    }
    if (shown != static_cast<int>(std::size(draws))) {
        state.SkipWithError("a draw showed no result popup");
        return;
    }
    double worst = 0;
    for (const auto& [name, ms] : costs) {
        state.counters[name + "_ms"] = ms;
        std::printf("%s: tap's frame %.3f ms, the next %.3f ms\n", name.c_str(), parts[name].first, parts[name].second);
        worst = std::max(worst, ms);
    }
    state.counters["worst_draw_ms"] = worst;
    state.counters["warm_frames"] = warm_frames;
    state.counters["worst_draw_ratio_to_6ms"] = worst / 6.0;
}
BENCHMARK(BM_WindowLateDraws55x)
    ->ArgNames({"w", "h"})
    ->Apply([](benchmark::internal::Benchmark* b) { at_player_sizes(b, {}); })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Opening and closing each bottom menu through its button in the lobby's
// window: the main thread's CPU of the frame that opens it and of the frame
// that closes it (goal: at most 8 ms each), and their wall time (16.7 ms).
//   open_<n>_ms / open_<n>_made  a menu's first opening: its CPU, and the art
//                                and text pictures it made (0: the warm-up had)
//   first_open_ms                the CPU of the opening made first
void BM_WindowMenusOpenAndClose(benchmark::State& state) {
    if (!have_display()) {
        state.SkipWithError("no display (run under xvfb-run)");
        for (auto _ : state) {
        }
        return;
    }
    // With warmed 1 the lobby first idles until its warm-up has gone round
    // once (its first 20 seconds or so); with 0 the first press comes on the
    // lobby's frame `idle` (counted from its start, at least 1), before the
    // warm-up has made all of the menus' art and texts. `first`: the menu
    // opened first (its button's index; -1: the first button's), then the
    // others in their buttons' order, 30 frames apart.
    const bool warmed = state.range(0) == 1;
    WindowGame game(Phase::Fight, warmed ? 180 : 1);
    if (!game.window || !game.ready) {
        state.SkipWithError("no lobby");
        for (auto _ : state) {
        }
        return;
    }
    eng::Node* warm_node = game.world->find("RenderWarmUp");
    const eng::RenderWarmUp* warm = warm_node ? warm_node->get<eng::RenderWarmUp>() : nullptr;
    eng::PrepareContext* made = game.world->renderer() ? game.world->renderer()->prepare_context() : nullptr;
    auto made_now = [&] { return made != nullptr ? made->made() : std::size_t{0}; };
    int idle = 0, first_pass_at = -1;
    double worst_idle = 0.0;
    auto idle_frame = [&] {
        const double c0 = thread_cpu_seconds();
        game.step();
        worst_idle = std::max(worst_idle, (thread_cpu_seconds() - c0) * 1e3);
        ++idle;
        if (first_pass_at < 0 && warm != nullptr && warm->first_pass_done()) first_pass_at = idle;
    };
    if (warmed) {
        while (warm != nullptr && warm->passes() == 0 && idle < 20000) idle_frame();
    } else {
        for (std::int64_t i = 1; i < state.range(1); ++i) idle_frame();
    }
    state.counters["warm_frames"] = idle;
    state.counters["warm_worst_frame_ms"] =
        worst_idle;  // the costliest idle frame (after the lobby's first), lobby and slice
    // The idle frames after which the short first pass was done (-1: not within them).
    state.counters["warm_first_pass_frames"] = first_pass_at;
    std::vector<int> order;
    const int first = static_cast<int>(state.range(2));
    if (first >= 0) order.push_back(first);
    for (int k = 0; k < 10; ++k)
        if (k != first) order.push_back(k);
    // Round 0 opens each menu for the first time (its art and texts are made
    // then, unless the warm-up made them); round 1 opens them again.
    double worst_open[2] = {}, worst_close[2] = {}, worst_wall[2] = {}, first_open = -1;
    int menus = 0, taps_taken = 0;
    for (auto _ : state) {
        for (int round = 0; round < 2; ++round) {
            for (const int n : order) {
                eng::Node* b =
                    game.world->find_path("GameScript_UI/UI_0_NORMAL/Bottom_Bar/BTN_BOT_" + std::to_string(n));
                auto* button = b ? b->get<ui::Button>() : nullptr;
                if (button == nullptr) continue;
                for (int press = 0; press < 2; ++press) {  // open, then the same button closes it
                    const std::size_t made_before = made_now();
                    // A player's tap at the button's centre, down and up in one
                    // frame as the lobby walk taps: the frame runs the press's
                    // handlers and draws what they showed.
                    const ui::Rect r = button->clipped_rect();
                    const eng::Vec2 at = ui::ui_to_screen({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
                    eng::Input& in = game.world->input();
                    const auto t0 = std::chrono::steady_clock::now();
                    const double c0 = thread_cpu_seconds();
                    in.feed_pointer_move(at);
                    in.feed_pointer_down(at);
                    in.feed_pointer_up(at);
                    game.step();
                    const double used = (thread_cpu_seconds() - c0) * 1e3;
                    const double wall =
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() * 1e3;
                    if (round == 0) {
                        const std::string key = (press == 0 ? "open_" : "close_") + std::to_string(n);
                        state.counters[key + "_ms"] = used;
                        if (press == 0) state.counters[key + "_made"] = static_cast<double>(made_now() - made_before);
                        if (press == 0 && first_open < 0) first_open = used;
                    }
                    const eng::Node* panel =
                        game.world->find_path("GameScript_UI/UI_0_NORMAL/UI_ON_OFF_1/UI_1_" + std::to_string(n));
                    taps_taken += (panel != nullptr) == (press == 0) ? 1 : 0;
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
    // Taps after which the menu was open (an opening) or shut (a closing): 4 a menu.
    state.counters["taps_taken"] = taps_taken;
    state.counters["first_open_ms"] = first_open;
    state.counters["max_open_cpu_ms"] = worst_open[0];
    state.counters["max_close_cpu_ms"] = worst_close[0];
    state.counters["max_wall_ms"] = worst_wall[0];
    state.counters["again_max_open_cpu_ms"] = worst_open[1];
    state.counters["again_max_close_cpu_ms"] = worst_close[1];
    state.counters["again_max_wall_ms"] = worst_wall[1];
    state.counters["ratio_to_8ms"] = std::max(worst_open[0], worst_close[0]) / 8.0;
}
BENCHMARK(BM_WindowMenusOpenAndClose)
    ->ArgNames({"warmed", "idle", "first"})
    ->Args({0, 1, -1})
    ->Args({0, 180, -1})
    ->ArgsProduct({{0}, {1, 60, 120, 300}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}})
    ->Args({1, 0, -1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Every page the lobby walk opens (each menu, tab, sub-tab, owner row and
// popup, by its button as a player) and every draw result popup, on the
// level-99 lobby drawn by the software renderer (no window needed): the
// main thread's CPU of the press that opens a page with its frames, and of
// the press that closes it, printed per page as a ratio of the 8 ms frame
// budget, worst first, with the art and texts each opening made. Round 0 is
// the first opening of each page since the lobby came up, after the lobby
// idled until its warm-up (engine/render_warm_up.hpp) had gone round once;
// round 1 a later one.
//   warm_frames / warm_worst_frame_ms  the idle frames that took, and the costliest one's CPU
//   max_open_ratio / max_close_ratio   the worst of round 0 against 8 ms; goal <= 1
//   again_max_open_ratio / ...         the same for round 1
//   max_draw_ratio                     the worst draw result, shown or closed
//   draw_shown_ratio_to_6ms            the worst draw result's shown frame of either round against 6 ms; goal <= 1
struct PageCost {
    double open_ms = 0, close_ms = 0, wall_ms = 0;
    std::size_t art = 0, texts = 0;  // made by its opening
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
    double wall_ms() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() * 1e3;
    }
};

void walk_pages(lobby_walk::LobbyWalk& lobby, const eng::SoftwareRenderer& soft,
                std::map<std::string, PageCost>& costs) {
    Stopwatch sw;
    std::size_t art = 0, texts = 0;
    lobby_walk::Walk_Options o;
    o.before_open = [&](const std::string&) {
        art = soft.art_texture_count();
        texts = soft.texts_made();
        sw.start();
    };
    o.visit = [&](const lobby_walk::Page& p) {
        PageCost& c = costs[p.path];
        c.open_ms = sw.cpu_ms();
        c.art = soft.art_texture_count() - art;
        c.texts = soft.texts_made() - texts;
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

// A draw result shown: made, filled and its two frames. Kept out of line so
// that a profiler can take these frames alone
// (valgrind --toggle-collect='*shown_with_frames*').
[[gnu::noinline]] eng::Node* shown_with_frames(lobby_walk::LobbyWalk& lobby, const std::function<eng::Node*()>& show) {
    eng::Node* popup = show();
    lobby.frames(2);
    return popup;
}

// Each draw result popup shown (made, filled, its two frames, with the art
// and texts that made) and closed by a tap on its backdrop (the press's two
// frames); a menu the tap opens is closed outside the measure.
void show_draw_results(lobby_walk::LobbyWalk& lobby, const eng::SoftwareRenderer& soft,
                       std::map<std::string, PageCost>& costs) {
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
        {"draw skin 1x",
         [&w] {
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
        {"draw item 1x",
         hub(combat_templates::kPopupDraw1x, [](EffectManager& e) { e.Make_Popup_Eq_Draw_1x(0, 1, 0); })},
        {"draw item 11x",
         hub(combat_templates::kPopupDraw11x,
             [ints](EffectManager& e) { e.Make_Popup_Eq_Draw_11x(ints(11, 0, 1), ints(11, 1, 10), ints(11, 0, 1)); })},
        {"draw item 55x",
         hub(combat_templates::kPopupDraw55x,
             [ints](EffectManager& e) { e.Make_Popup_Eq_Draw_55x(ints(55, 0, 1), ints(55, 1, 10), ints(55, 0, 1)); })},
        {"draw stone 220x", hub(combat_templates::kPopupDrawStone220x,
                                [ints](EffectManager& e) { e.Make_Popup_Eq_Draw_220x(ints(220, 0, 5)); })},
    };
    Stopwatch sw;
    for (const Draw& d : draws) {
        PageCost& c = costs[d.name];
        const std::size_t art = soft.art_texture_count(), texts = soft.texts_made();
        sw.start();
        eng::Node* popup = shown_with_frames(lobby, d.show);
        c.open_ms = sw.cpu_ms();
        c.art = soft.art_texture_count() - art;
        c.texts = soft.texts_made() - texts;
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
    auto renderer = std::make_unique<eng::SoftwareRenderer>();
    eng::SoftwareRenderer& soft = *renderer;
    lobby.world().set_renderer(std::move(renderer));
    lobby.frames(2);
    // The lobby idles until its warm-up has made the closed menus' art and
    // texts, as a player's lobby does in its first seconds.
    eng::Node* warm_node = lobby.world().find("RenderWarmUp");
    const eng::RenderWarmUp* warm = warm_node ? warm_node->get<eng::RenderWarmUp>() : nullptr;
    int warm_frames = 0;
    double worst_idle_ms = 0.0;
    const std::size_t art_before = soft.art_texture_count(), texts_before = soft.texts_made();
    while (warm != nullptr && warm->passes() == 0 && warm_frames < 20000) {
        Stopwatch sw;
        sw.start();
        lobby.frames(1);
        worst_idle_ms = std::max(worst_idle_ms, sw.cpu_ms());
        ++warm_frames;
    }
    std::printf(
        "warm-up: %d frames, worst frame %.3f ms of CPU, %zu art and %zu texts made; a slice made at most "
        "%zu and measured at most %zu; %d frames left alone after a heavy one\n",
        warm_frames, worst_idle_ms, soft.art_texture_count() - art_before, soft.texts_made() - texts_before,
        warm != nullptr ? warm->most_made() : 0, warm != nullptr ? warm->most_measured() : 0,
        warm != nullptr ? warm->heavy_frames_skipped() : 0);
    state.counters["warm_frames"] = warm_frames;
    state.counters["warm_worst_frame_ms"] = worst_idle_ms;
    std::map<std::string, PageCost> rounds[2];
    for (auto _ : state) {
        for (auto& r : rounds) walk_pages(lobby, soft, r);
        for (auto& r : rounds) show_draw_results(lobby, soft, r);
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
        std::printf("%s opening: CPU of open and close / 8 ms, wall ms, art and texts made, worst first (%zu pages)\n",
                    round == 0 ? "first" : "later", pages.size());
        for (const auto& [path, c] : pages)
            std::printf("  %6.3f %6.3f %7.2f %4zu %4zu  %s\n", c.open_ms / 8.0, c.close_ms / 8.0, c.wall_ms, c.art,
                        c.texts, path.c_str());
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
    const auto draw_again = worst(rounds[1], &PageCost::open_ms, true);
    state.counters["draw_shown_ratio_to_6ms"] = std::max(draw_open.second, draw_again.second) / 6.0;
    state.counters["pages"] = static_cast<double>(rounds[0].size());
    state.counters["problems"] = static_cast<double>(lobby.problems().size());
    if (!lobby.problems().empty()) std::printf("walk problems:\n%s", lobby.report().c_str());
}
BENCHMARK(BM_LobbyPagesOpenAndClose)->Unit(benchmark::kMillisecond)->Iterations(1);

// The window's memory. Each program runs as a child traced only for its end
// (PTRACE_O_TRACEEXIT): stopped there, its memory still mapped, its VmHWM is
// its peak. (wait4's maximum resident size is no measure of a child: the
// kernel keeps there the larger of the child's peak and this process's size
// copied by fork before the exec, which made the references as large as the
// bench that ran them.) Its output goes to a pseudo terminal, so each line
// its script logs arrives as printed; at a line "mem: NAME" its resident
// size and where it lies (/proc/PID/smaps) are read.
struct MemParts {  // kB
    long rss = 0, hwm = 0;
    long heap = 0;       // [heap]: malloc's main arena
    long anon = 0;       // other anonymous memory: large buffers, other threads' arenas and stacks
    long shared = 0;     // shared memory: the window's surface, shared with the X server
    long binary = 0;     // the program's own file
    long fonts = 0;      // the font files' pages
    long libraries = 0;  // the shared libraries' pages
    long other = 0;      // other mapped files (locales), the kernel's own pages
};

long status_kb(const std::string& status, const char* key) {
    const std::size_t at = status.find(key);
    return at == std::string::npos ? 0 : std::atol(status.c_str() + at + std::strlen(key));
}

bool ends_with(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

MemParts read_parts(pid_t pid) {
    MemParts m;
    const std::string proc = "/proc/" + std::to_string(pid);
    std::ifstream status_file(proc + "/status");
    const std::string status((std::istreambuf_iterator<char>(status_file)), std::istreambuf_iterator<char>());
    m.rss = status_kb(status, "VmRSS:");
    m.hwm = status_kb(status, "VmHWM:");
    std::error_code ec;
    const std::string exe = std::filesystem::read_symlink(proc + "/exe", ec).string();
    std::ifstream smaps(proc + "/smaps");
    std::string line;
    long* into = &m.other;
    while (std::getline(smaps, line)) {
        if (line.rfind("Rss:", 0) == 0) {
            *into += std::atol(line.c_str() + 4);
            continue;
        }
        const std::size_t dash = line.find('-');
        if (dash == std::string::npos || dash == 0 || !std::isxdigit(static_cast<unsigned char>(line[0])) ||
            line.find(' ') < dash)
            continue;  // a field line, not a mapping's header
        std::istringstream header(line);
        std::string range, perms, offset, dev, inode, path;
        header >> range >> perms >> offset >> dev >> inode;
        std::getline(header >> std::ws, path);
        if (path.empty() || path == "[stack]" || path.rfind("[stack:", 0) == 0) {
            into = &m.anon;
        } else if (path == "[heap]") {
            into = &m.heap;
        } else if (path.rfind("/SYSV", 0) == 0 || path.rfind("/dev/shm/", 0) == 0 || path.rfind("/memfd:", 0) == 0) {
            into = &m.shared;
        } else if (path == exe) {
            into = &m.binary;
        } else if (ends_with(path, ".ttf") || ends_with(path, ".ttc") || ends_with(path, ".otf")) {
            into = &m.fonts;
        } else if (path.find(".so") != std::string::npos) {
            into = &m.libraries;
        } else {
            into = &m.other;
        }
    }
    return m;
}

struct MemRun {
    bool ok = false;
    bool exact_peak = false;  // read at the traced end; else the largest peak the marks saw
    long peak_kb = 0;
    MemParts at_end;  // at the traced end
    std::map<std::string, MemParts> marks;
};

MemRun run_for_memory(const std::vector<std::string>& args) {
    MemRun run;
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0) return run;
    int go[2] = {-1, -1};
    if (grantpt(master) != 0 || unlockpt(master) != 0 || pipe(go) != 0) {
        close(master);
        return run;
    }
    const std::string slave_name = ptsname(master);
    const pid_t pid = fork();
    if (pid == 0) {
        close(master);
        close(go[1]);
        const int slave = open(slave_name.c_str(), O_RDWR | O_NOCTTY);
        if (slave >= 0) {
            dup2(slave, 1);
            dup2(slave, 2);
        }
        char c = 0;
        if (read(go[0], &c, 1) != 1) _exit(126);  // waits until traced
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(go[0]);
    if (pid < 0) {
        close(go[1]);
        close(master);
        return run;
    }
    run.exact_peak = ptrace(PTRACE_SEIZE, pid, nullptr,
                            reinterpret_cast<void*>(static_cast<long>(PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL))) == 0;
    if (write(go[1], "x", 1) != 1) run.exact_peak = false;
    close(go[1]);
    std::string pending;
    auto take_lines = [&] {
        for (std::size_t nl; (nl = pending.find('\n')) != std::string::npos; pending.erase(0, nl + 1)) {
            std::string line = pending.substr(0, nl);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.rfind("mem: ", 0) == 0) {
                // "mem: NAME reset" starts the peak again after reading it.
                std::string name = line.substr(5);
                const bool reset = ends_with(name, " reset");
                if (reset) name.resize(name.size() - 6);
                run.marks[name] = read_parts(pid);
                if (reset) std::ofstream("/proc/" + std::to_string(pid) + "/clear_refs") << "5";
            }
        }
    };
    int status = 0;
    for (;;) {
        pollfd p{master, POLLIN, 0};
        if (poll(&p, 1, 20) > 0 && (p.revents & POLLIN) != 0) {
            char buf[4096];
            const ssize_t n = read(master, buf, sizeof buf);
            if (n > 0) pending.append(buf, static_cast<std::size_t>(n));
            take_lines();
        }
        const pid_t w = waitpid(pid, &status, WNOHANG | __WALL);
        if (w < 0) break;
        if (w != pid) continue;
        if (WIFEXITED(status) || WIFSIGNALED(status)) break;
        if (WIFSTOPPED(status)) {
            int sig = WSTOPSIG(status);
            if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
                run.at_end = read_parts(pid);
                sig = 0;
            } else if (status >> 16 == PTRACE_EVENT_STOP) {
                sig = 0;
            }
            ptrace(PTRACE_CONT, pid, nullptr, reinterpret_cast<void*>(static_cast<long>(sig)));
        }
    }
    close(master);
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.exact_peak = run.exact_peak && run.at_end.hwm > 0;
    run.peak_kb = run.at_end.hwm;
    for (const auto& [name, m] : run.marks) run.peak_kb = std::max(run.peak_kb, m.hwm);
    return run;
}

template <typename Get>
double median_mb(const std::vector<MemRun>& runs, Get get) {
    std::vector<double> v;
    for (const MemRun& r : runs) v.push_back(static_cast<double>(get(r)) / 1024.0);
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

void write_file(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

// The memory of the game's window at 450 x 800 drawn in software, against a
// bare SDL window of that size (bench/bare_window.cpp, linked with SDL alone):
// the goal is the game's peak at most twice the bare surface window's plus
// the pages of the font files the game maps. Three runs of each, medians:
//   the game on a new profile: 10 s of lobby (its first start);
//   the game on a level-20 profile: 10 s of lobby, then each bottom menu
//   opened and closed by its button; peaks and resident sizes at each mark,
//   with where the memory lies (heap, other anonymous memory, shared memory,
//   the binary's pages, the font files' pages, the libraries' pages).
void BM_WindowMemoryAgainstABareWindow(benchmark::State& state) {
    if (!have_display()) {
        state.SkipWithError("no display (run under xvfb-run)");
        for (auto _ : state) {
        }
        return;
    }
    // IDLE_BENCH_GAME=BINARY measures another build of the game (a before and after).
    const char* other_game = std::getenv("IDLE_BENCH_GAME");
    const std::string game = other_game ? other_game : std::string(IDLE_BINARY_DIR) + "/app/idle_shooter";
    const std::string bare = std::string(IDLE_BINARY_DIR) + "/bench/bare_window";
    const auto dir = std::filesystem::temp_directory_path() / ("idle_bench_wmem_" + std::to_string(::getpid()));
    std::vector<MemRun> surface, renderer, fresh, menus;
    bool failed = false;
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        write_file(dir / "lobby.txt", "frames 600\nlog mem: lobby\nwait 2\nquit\n");
        std::string walk = "frames 600\nlog mem: lobby\nwait 2\n";
        for (int n = 0; n < 10; ++n) {
            const std::string press = "press GameScript_UI/UI_0_NORMAL/Bottom_Bar/BTN_BOT_" + std::to_string(n) + "\n";
            walk += press + "frames 30\n" + press + "frames 30\n";  // open, then the same button closes it
        }
        walk += "frames 60\nlog mem: menus\nwait 2\nquit\n";
        write_file(dir / "menus.txt", walk);
        // Level 20, the tutorial seen: every bottom menu opens.
        write_file(dir / "prepare.txt", "pref set Tutorial 1\nsend GameScript_GSM ToTestLevel 20\nframes 30\nquit\n");
        const auto level20 = dir / "level20";
        std::filesystem::create_directories(level20);
        // The game's window drawn in software, as SDL's own variable asks for it.
        setenv("SDL_RENDER_DRIVER", "software", 1);
        failed = !run_for_memory({game, "--debug", "--scene", "GamePlay", "--profile", level20.string(), "--script",
                                  (dir / "prepare.txt").string()})
                      .ok;
        for (int i = 0; i < 3 && !failed; ++i) {
            const auto profile = dir / ("new" + std::to_string(i));
            std::filesystem::create_directories(profile);
            fresh.push_back(run_for_memory({game, "--scene", "GamePlay", "--profile", profile.string(), "--script",
                                            (dir / "lobby.txt").string()}));
            menus.push_back(run_for_memory({game, "--scene", "GamePlay", "--profile", level20.string(), "--script",
                                            (dir / "menus.txt").string()}));
            surface.push_back(run_for_memory({bare, "surface", "450", "800"}));
            renderer.push_back(run_for_memory({bare, "renderer", "450", "800"}));
        }
        unsetenv("SDL_RENDER_DRIVER");
        std::filesystem::remove_all(dir);
    }
    for (const auto* runs : {&fresh, &menus, &surface, &renderer}) {
        for (const MemRun& r : *runs) failed = failed || !r.ok || !r.exact_peak;
    }
    for (const MemRun& r : fresh) failed = failed || r.marks.count("lobby") == 0;
    for (const MemRun& r : menus) failed = failed || r.marks.count("menus") == 0;
    if (failed) {
        state.SkipWithError("a run failed, or its peak could not be read at its end");
        return;
    }
    const double bare_mb = median_mb(surface, [](const MemRun& r) { return r.peak_kb; });
    // The font files' pages once every menu has drawn its texts (gone again at the end).
    const double fonts_mb = median_mb(menus, [](const MemRun& r) { return r.marks.at("menus").fonts; });
    const double goal_mb = 2.0 * bare_mb + fonts_mb;
    state.counters["bare_surface_mb"] = bare_mb;
    state.counters["bare_renderer_mb"] = median_mb(renderer, [](const MemRun& r) { return r.peak_kb; });
    state.counters["font_pages_mb"] = fonts_mb;
    state.counters["goal_mb"] = goal_mb;
    const auto report = [&](const std::string& name, const std::vector<MemRun>& runs, const std::string& mark) {
        const double peak = median_mb(runs, [](const MemRun& r) { return r.peak_kb; });
        state.counters[name + "_peak_mb"] = peak;
        state.counters[name + "_ratio_to_goal"] = peak / goal_mb;
        const auto at = [&](auto field) {
            return median_mb(runs, [&](const MemRun& r) { return r.marks.at(mark).*field; });
        };
        state.counters[name + "_rss_mb"] = at(&MemParts::rss);
        state.counters[name + "_heap_mb"] = at(&MemParts::heap);
        state.counters[name + "_anon_mb"] = at(&MemParts::anon);
        state.counters[name + "_shared_mb"] = at(&MemParts::shared);
        state.counters[name + "_binary_mb"] = at(&MemParts::binary);
        state.counters[name + "_fonts_mb"] = at(&MemParts::fonts);
        state.counters[name + "_libraries_mb"] = at(&MemParts::libraries);
        state.counters[name + "_other_mb"] = at(&MemParts::other);
    };
    report("new_lobby", fresh, "lobby");
    report("menus", menus, "menus");
    state.counters["menus_lobby_rss_mb"] = median_mb(menus, [](const MemRun& r) { return r.marks.at("lobby").rss; });
    state.counters["bare_surface_libraries_mb"] =
        median_mb(surface, [](const MemRun& r) { return r.at_end.libraries; });
    // The stricter reference beside the one of the 1.2 goal.
    state.counters["ratio_to_bare_renderer"] =
        median_mb(fresh, [](const MemRun& r) { return r.peak_kb; }) / state.counters["bare_renderer_mb"];
}
BENCHMARK(BM_WindowMemoryAgainstABareWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

// The peak while a battle starts from the lobby (hunting stage 1, through
// its loading screen), against the larger of the lobby's own peak (its first
// ten seconds, its start and music included) and the battle's once loaded
// (ten seconds of it, the peak started again three seconds in), headless and
// in the window drawn in software; medians of three runs; goal <= 1.1 each.
void BM_BattleStartMemory(benchmark::State& state) {
    const char* other_game = std::getenv("IDLE_BENCH_GAME");
    const std::string game = other_game ? other_game : std::string(IDLE_BINARY_DIR) + "/app/idle_shooter";
    const auto dir = std::filesystem::temp_directory_path() / ("idle_bench_bmem_" + std::to_string(::getpid()));
    const bool window = have_display();
    std::vector<MemRun> headless, shown;
    bool failed = false;
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        write_file(dir / "prepare.txt", "pref set Tutorial 1\nsend GameScript_GSM ToTestLevel 20\nframes 30\nquit\n");
        write_file(
            dir / "battle.txt",
            "frames 600\nlog mem: lobby\nsend GameScript_UI selectbot 5\nframes 2\n"
            "press GameScript_UI/UI_0_NORMAL/UI_ON_OFF_1/UI_1_5/UI_6_IN_0/UI_6_1_IN_0/Content/Stage_1/BTN_ENTER\n"
            "wait 5\nlog mem: load reset\nwait 10\nlog mem: battle\nquit\n");
        setenv("SDL_RENDER_DRIVER", "software", 1);
        for (int i = 0; i < 3 && !failed; ++i) {
            for (const bool in_window : {false, true}) {
                if (in_window && !window) continue;
                const auto profile = dir / ("p" + std::to_string(i) + (in_window ? "w" : "h"));
                std::filesystem::create_directories(profile);
                std::vector<std::string> args = {game, "--debug", "--scene", "GamePlay", "--profile", profile.string()};
                if (!in_window) args.insert(args.begin() + 1, "--headless");
                std::vector<std::string> prepare = args;
                prepare.insert(prepare.end(), {"--script", (dir / "prepare.txt").string()});
                args.insert(args.end(), {"--script", (dir / "battle.txt").string()});
                failed = !run_for_memory(prepare).ok;
                MemRun run = run_for_memory(args);
                failed = failed || !run.ok || !run.exact_peak || run.marks.count("lobby") == 0 ||
                         run.marks.count("load") == 0;
                (in_window ? shown : headless).push_back(std::move(run));
            }
        }
        unsetenv("SDL_RENDER_DRIVER");
        std::filesystem::remove_all(dir);
    }
    if (failed) {
        state.SkipWithError("a run failed, or its peaks could not be read");
        return;
    }
    const auto report = [&](const std::string& name, const std::vector<MemRun>& runs) {
        if (runs.empty()) return;
        const double lobby = median_mb(runs, [](const MemRun& r) { return r.marks.at("lobby").hwm; });
        const double load = median_mb(runs, [](const MemRun& r) { return r.marks.at("load").hwm; });
        const double battle = median_mb(runs, [](const MemRun& r) { return r.at_end.hwm; });
        state.counters[name + "_lobby_peak_mb"] = lobby;
        state.counters[name + "_battle_peak_mb"] = battle;
        state.counters[name + "_start_peak_mb"] = load;
        state.counters[name + "_ratio"] = load / std::max(lobby, battle);
    };
    report("headless", headless);
    report("window", shown);
    if (!window) state.counters["window_skipped"] = 1;
}
BENCHMARK(BM_BattleStartMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// A battle started from the lobby against the same battle started alone
// (hunting stage 1 of a level-20 profile, the game's binary started in the
// battle's scene): the resident size and malloc's heap 15 s into the battle,
// headless and in the window drawn in software with sound (SDL's dummy audio
// device, so the music and effects are made and mixed as a desktop player's
// are); medians of five runs; goal <= 1.1 each.
void BM_BattleAfterLobbyAgainstAlone(benchmark::State& state) {
    const char* other_game = std::getenv("IDLE_BENCH_GAME");
    const std::string game = other_game ? other_game : std::string(IDLE_BINARY_DIR) + "/app/idle_shooter";
    const auto dir = std::filesystem::temp_directory_path() / ("idle_bench_alone_" + std::to_string(::getpid()));
    const bool window = have_display();
    struct Runs {
        std::vector<MemRun> after, alone;
    };
    Runs headless, shown;
    bool failed = false;
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        write_file(dir / "prepare.txt", "pref set Tutorial 1\nsend GameScript_GSM ToTestLevel 20\nframes 30\nquit\n");
        write_file(
            dir / "after.txt",
            "frames 600\nsend GameScript_UI selectbot 5\nframes 2\n"
            "press GameScript_UI/UI_0_NORMAL/UI_ON_OFF_1/UI_1_5/UI_6_IN_0/UI_6_1_IN_0/Content/Stage_1/BTN_ENTER\n"
            "wait 15\nlog mem: battle\nquit\n");
        write_file(dir / "alone.txt", "wait 15\nlog mem: battle\nquit\n");
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // IDLE_BENCH_RUNS=N runs N pairs instead of five (a quick look).
        const char* runs_env = std::getenv("IDLE_BENCH_RUNS");
        const int pairs = runs_env != nullptr && std::atoi(runs_env) > 0 ? std::atoi(runs_env) : 5;
        for (int i = 0; i < pairs && !failed; ++i) {
            for (const bool in_window : {false, true}) {
                if (in_window && !window) continue;
                for (const bool alone : {false, true}) {
                    const auto profile =
                        dir / ("p" + std::to_string(i) + (in_window ? "w" : "h") + (alone ? "a" : "l"));
                    std::filesystem::create_directories(profile);
                    std::vector<std::string> args = {game, "--debug", "--profile", profile.string()};
                    if (!in_window) args.insert(args.begin() + 1, "--headless");
                    std::vector<std::string> prepare = args;
                    prepare.insert(prepare.end(), {"--scene", "GamePlay", "--script", (dir / "prepare.txt").string()});
                    failed = !run_for_memory(prepare).ok;
                    if (alone) {
                        // What the lobby's stage button sets before the battle's loading screen.
                        write_file(dir / "stage.txt", "pref set MODE 0\npref set STAGE 1\nquit\n");
                        std::vector<std::string> stage = args;
                        stage.insert(stage.end(), {"--scene", "GamePlay", "--script", (dir / "stage.txt").string()});
                        failed = failed || !run_for_memory(stage).ok;
                        args.insert(args.end(),
                                    {"--scene", "4_Loading_tohunting", "--script", (dir / "alone.txt").string()});
                    } else {
                        args.insert(args.end(), {"--scene", "GamePlay", "--script", (dir / "after.txt").string()});
                    }
                    MemRun run = run_for_memory(args);
                    failed = failed || !run.ok || run.marks.count("battle") == 0;
                    Runs& into = in_window ? shown : headless;
                    (alone ? into.alone : into.after).push_back(std::move(run));
                }
            }
        }
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_RENDER_DRIVER");
        std::filesystem::remove_all(dir);
    }
    if (failed) {
        state.SkipWithError("a run failed, or its battle mark was not reached");
        return;
    }
    const auto report = [&](const std::string& name, const Runs& runs) {
        if (runs.after.empty()) return;
        const auto at = [](const std::vector<MemRun>& r, auto field) {
            return median_mb(r, [&](const MemRun& m) { return m.marks.at("battle").*field; });
        };
        state.counters[name + "_after_rss_mb"] = at(runs.after, &MemParts::rss);
        state.counters[name + "_alone_rss_mb"] = at(runs.alone, &MemParts::rss);
        state.counters[name + "_after_heap_mb"] = at(runs.after, &MemParts::heap);
        state.counters[name + "_alone_heap_mb"] = at(runs.alone, &MemParts::heap);
        // Where the rest lies: other anonymous memory (large blocks, other threads' arenas),
        // shared memory (the window's surface), the font files' pages, other mapped files,
        // the program's and the libraries' pages.
        state.counters[name + "_after_anon_mb"] = at(runs.after, &MemParts::anon);
        state.counters[name + "_alone_anon_mb"] = at(runs.alone, &MemParts::anon);
        state.counters[name + "_after_shared_mb"] = at(runs.after, &MemParts::shared);
        state.counters[name + "_alone_shared_mb"] = at(runs.alone, &MemParts::shared);
        state.counters[name + "_after_fonts_mb"] = at(runs.after, &MemParts::fonts);
        state.counters[name + "_alone_fonts_mb"] = at(runs.alone, &MemParts::fonts);
        state.counters[name + "_after_other_mb"] = at(runs.after, &MemParts::other);
        state.counters[name + "_alone_other_mb"] = at(runs.alone, &MemParts::other);
        state.counters[name + "_after_code_mb"] =
            at(runs.after, &MemParts::binary) + at(runs.after, &MemParts::libraries);
        state.counters[name + "_alone_code_mb"] =
            at(runs.alone, &MemParts::binary) + at(runs.alone, &MemParts::libraries);
        state.counters[name + "_rss_ratio"] = at(runs.after, &MemParts::rss) / at(runs.alone, &MemParts::rss);
        // Each run's own pair, after the lobby against alone.
        for (std::size_t i = 0; i < runs.after.size() && i < runs.alone.size(); ++i)
            state.counters[name + "_rss_ratio_run" + std::to_string(i)] =
                double(runs.after[i].marks.at("battle").rss) / double(runs.alone[i].marks.at("battle").rss);
    };
    report("headless", headless);
    report("window", shown);
    if (!window) state.counters["window_skipped"] = 1;
}
BENCHMARK(BM_BattleAfterLobbyAgainstAlone)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
