#include "app/runner.hpp"

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iostream>
#include <random>
#include <system_error>

#include "app/commands.hpp"
#include "app/frontend.hpp"
#include "app/scenes.hpp"
#include "data/DataBoot.hpp"
#include "data/DataSettings.hpp"
#include "engine/audio.hpp"
#include "engine/file_atomic.hpp"
#include "engine/font_library.hpp"
#include "engine/log.hpp"
#include "engine/physics_world.hpp"
#include "engine/screenshot.hpp"
#include "engine/script.hpp"
#include "engine/text_blank.hpp"
#include "engine/world.hpp"
#include "platform/prefs.hpp"
#include "platform/profile_files.hpp"
#include "platform/settings.hpp"
#include "ui/ui_system.hpp"

namespace app {
namespace {

// Set by the handler, read by the main loop: the handler does nothing else.
volatile std::sig_atomic_t g_stop = 0;

extern "C" void on_stop_signal(int) { g_stop = 1; }

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

void set_stop_handlers(bool on) {
    struct sigaction sa {};
    sa.sa_handler = on ? on_stop_signal : SIG_DFL;
    sigemptyset(&sa.sa_mask);
    for (int sig : kStopSignals) sigaction(sig, &sa, nullptr);
}

// Next to the binary when installed, else the source tree's when run from the build.
std::filesystem::path default_content_dir() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const std::filesystem::path beside = exe.parent_path() / "content";
        if (std::filesystem::is_directory(beside, ec)) return beside;
    }
    return std::filesystem::path(IDLE_SOURCE_DIR) / "content";
}

constexpr double kTimeTolerance = 1e-6;

}  // namespace

int run_game(const Options& options, std::ostream& out, std::ostream& err) {
    // Declared before the world: objects may still write preferences while the world goes.
    std::unique_ptr<plat::PrefStore> prefs;
    // Read before the store opens (the passphrase is checked first), then served to every layer.
    plat::Settings settings;
    // One set of fonts for the renderers and for label layout, also headless,
    // so text wraps the same with and without a picture.
    eng::FontLibrary fonts;
    eng::World world;
    world.services().set<eng::FontLibrary>(&fonts);
    std::uint64_t seed = 1;
    if (options.seed) {
        seed = *options.seed;
    } else if (!options.headless) {
        seed = std::random_device{}();
    }
    world.random().seed(seed);

    // Checked before the profile is touched: without its tables the game cannot start.
    const std::filesystem::path content_dir =
        options.content_dir.empty() ? default_content_dir() : std::filesystem::path(options.content_dir);
    std::error_code content_ec;
    if (!std::filesystem::is_directory(content_dir, content_ec)) {
        err << "idle_shooter: no content folder at '" << eng::outside_text(content_dir.string()) << "'\n";
        return 2;
    }

    std::string error;
    const auto profile = plat::profile_dir(
        options.profile_dir.empty() ? std::nullopt : std::optional<std::filesystem::path>(options.profile_dir), &error);
    if (!profile) {
        err << "idle_shooter: no profile folder: " << error << '\n';
        return 2;
    }
    // A settings file taken in part, or not at all, could drop a chosen
    // passphrase and so shelve the save: a file that exists must read whole.
    if (!settings.load_file(*profile / plat::kSettingsFileName, &error)) {
        err << "idle_shooter: " << error << "; mend or remove it\n";
        return 2;
    }
    // An empty passphrase reads no save: the player's save would go to a
    // backup and a new game start in its place. One that shows nothing (white
    // space, controls, fillers, marks on nothing, whatever mix) is as empty:
    // a blank in the settings, not a chosen secret. Bytes that are no UTF-8
    // are a mangled setting; neither message shows the secret.
    if (const std::string passphrase = settings.get_string(data_settings::kPassphrase); !eng::valid_utf8(passphrase)) {
        err << "idle_shooter: the setting '" << data_settings::kPassphrase
            << "' is not valid UTF-8; the save cannot be read or written with it\n";
        return 2;
    } else if (eng::blank_text(passphrase)) {
        err << "idle_shooter: the setting '" << data_settings::kPassphrase
            << "' is empty (it shows no character); the save cannot be read or written without it\n";
        return 2;
    }
    const std::filesystem::path store_file = *profile / plat::kStoreFileName;
    prefs = plat::PrefStore::open(store_file, error);
    if (!prefs) {
        err << "idle_shooter: cannot open the preference store: " << error << '\n';
        return 1;
    }
    // Saves are encrypted and committed on the store's writer thread, off the frame.
    prefs->start_writer();
    world.services().set<plat::PrefStore>(prefs.get());
    world.services().set<plat::Settings>(&settings);
    ui::UiSystem& ui_system = ui::UiSystem::install(world);  // pointer routing to widgets, every frame
    eng::install_physics(world);

    eng::LaunchOptions& launch = world.launch();
    launch.content_dir = content_dir;
    launch.profile_dir = *profile;
    launch.kept_files = plat::profile_files(*profile);
    // F12's pictures that a kill cut short (the game services clear their own files' at start).
    eng::remove_orphaned_temporaries(*profile, eng::is_default_screenshot_name);
    launch.debug = options.debug;
    eng::set_debug_logging(options.debug);
    launch.seed = seed;
    launch.start_scene = options.scene.empty() ? default_start_scene() : options.scene;

    register_scenes(world);

    // Made below, once the script is known to read; the command "key" asks for it when it runs.
    std::unique_ptr<Frontend> frontend;
    eng::ScriptRunner script(world, out);
    add_all_commands(script, prefs.get(), [&frontend] { return frontend.get(); });
    const bool scripted = !options.script.empty();
    if (scripted) {
        bool loaded = false;
        if (options.script == "-") {
            loaded = script.load(std::cin, "stdin");
        } else {
            std::error_code folder_ec;
            if (std::filesystem::is_directory(options.script, folder_ec)) {
                err << "idle_shooter: script '" << eng::outside_text(options.script) << "' is a folder, not a file\n";
                return 2;
            }
            std::ifstream file(options.script);
            if (!file) {
                err << "idle_shooter: cannot read script '" << eng::outside_text(options.script) << "'\n";
                return 2;
            }
            loaded = script.load(file, options.script);
        }
        if (!loaded) {
            err << "idle_shooter: " << script.error() << '\n';
            return 1;
        }
    }

    const std::string start = options.scene.empty() ? default_start_scene() : options.scene;
    if (!world.has_scene(start) && !options.scene.empty()) {
        err << "idle_shooter: unknown scene '" << eng::outside_text(start) << "'\n";
        return 2;
    }

    if (!options.headless) {
        frontend = make_window_frontend(world, options, error);
        if (!frontend) {
            if (!error.empty()) err << "idle_shooter: no window: " << error << '\n';
            out << "No window: running headless." << std::endl;
        }
    }
    launch.headless = frontend == nullptr;
    if (!frontend) frontend = make_headless_frontend(options.dt);
    // Declared after the world, so it goes first; headless runs use the silent back end.
    std::unique_ptr<eng::Audio> audio = eng::make_audio(world, {.silent = launch.headless});
    ui_system.play_sound = [&audio](std::string_view clip) { audio->play(clip); };

    if (options.debug) {
        eng::log_info("seed " + std::to_string(seed) + ", content " + eng::outside_text(launch.content_dir.string()) +
                      ", profile " + eng::outside_text(launch.profile_dir.string()));
    }

    // Signals from here on end the run through the quit path that saves.
    g_stop = 0;
    set_stop_handlers(true);

    world.build(create_long_lived_managers);
    if (world.quit_requested()) {
        // Broken content: the run ends before anything is written to the profile.
        err << "idle_shooter: the game's content does not load; see the log above\n";
        set_stop_handlers(false);
        return std::max(1, world.quit_status());
    }
    if (world.has_scene(start)) {
        world.load_scene_now(start);
    } else {
        eng::log_warn("start scene '" + start + "' is not registered; running an empty world");
    }

    long long frames = 0;
    int status = 0;
    // Every end keeps what the game holds (a script's or a frame count's end
    // too), except a run that failed, which writes nothing more.
    for (;;) {
        if (scripted) {
            const auto s = script.advance();
            if (s == eng::ScriptRunner::Status::Failed) {
                err << "idle_shooter: " << script.error() << '\n';
                status = 1;
                break;
            }
            if (s != eng::ScriptRunner::Status::Running) break;
        }
        if (options.frames && frames >= *options.frames) break;
        if (options.seconds && world.clock().real_time() + kTimeTolerance >= *options.seconds) break;
        if (world.quit_requested() || g_stop) break;
        if (!frontend->pump(world)) break;  // the window was closed
        world.step(frontend->frame_seconds());
        // Headless, each write this frame asked for has its outcome before the
        // next: what the run shows never depends on how fast the writer is.
        if (launch.headless) prefs->settle();
        ++frames;
    }
    const bool leaving = world.quit_status() == 0;
    if (g_stop) eng::log_info("stopped by a signal; saving before the game ends");
    if (status == 0) status = world.quit_status();
    if (!data_boot::finish_run(world, leaving)) {
        err << "idle_shooter: the last save could not be written; see the log above\n";
        status = std::max(status, 1);
    }
    out.flush();
    if (options.debug) eng::log_info("ran " + std::to_string(frames) + " frames");
    set_stop_handlers(false);
    return status;
}

}  // namespace app
