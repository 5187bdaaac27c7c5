/*
 * Turns a run with no display and nothing to do into a headless playing of the bundled script.
 * main asks wanted, lets prepare rewrite the Options before run_game reads them, and calls finish
 * afterwards. A non-empty temp_root_ means this object made a folder and must remove it; active_
 * makes finish do nothing after an ordinary run.
 */
#include "app/demo_run.hpp"

#include <cstdlib>
#include <string>
#include <system_error>

#include <unistd.h>

namespace app {
namespace {

bool has_display() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* v = std::getenv(name);
        // A variable that is set but empty counts as no display.
        if (v != nullptr && *v != '\0') return true;
    }
    return false;
}

}  // namespace

std::filesystem::path demo_script_path() {
    // Beside the binary when installed, else the source tree's.
    std::error_code ec;
    // The link names the running binary itself, so the result does not depend on the working
    // directory.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const std::filesystem::path beside = exe.parent_path() / "demo_script.txt";
        if (std::filesystem::is_regular_file(beside, ec)) return beside;
    }
    // This fallback is not tested here; prepare checks that the file exists.
    return std::filesystem::path(IDLE_SOURCE_DIR) / "tools" / "demo_script.txt";
}

// Covers the case where finish has not run; after finish the path is empty and nothing happens.
DemoRun::~DemoRun() { remove_temp(); }

// frames and seconds are tested for presence, not value, so --frames 0 also counts as something to
// do.
bool DemoRun::wanted(const Options& o) {
    // A chosen start scene is the player's own run, not the demo's path.
    return !o.headless && o.script.empty() && !o.frames && !o.seconds && o.scene.empty() && !has_display();
}

bool DemoRun::prepare(Options& options, std::ostream& out, std::ostream& err) {
    const std::filesystem::path script = demo_script_path();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(script, ec)) {
        err << "idle_shooter: no display, and the demo script '" << script.string() << "' is missing\n";
        return false;
    }
    out << "No display found: running headless, playing the demo script " << script.string()
        << " (a new game to the lobby, then a minute of auto fire).\n";
    if (options.profile_dir.empty()) {
        // mkdtemp needs the six X at the end and writes the chosen name over them, hence a mutable
        // string.
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "idle_shooter_demo_XXXXXX").string();
        if (ec || mkdtemp(pattern.data()) == nullptr) {
            err << "idle_shooter: cannot make a temporary folder for the demo's profile\n";
            return false;
        }
        temp_root_ = pattern;
        // The profile in a folder of its own, so the cloud stand-in beside it
        // stays in the temporary folder too.
        options.profile_dir = (temp_root_ / "profile").string();
        out << "Demo profile: " << options.profile_dir
            << " (a fresh temporary one, removed at the end; your own save is not touched)\n";
    } else {
        out << "Demo profile: " << options.profile_dir << " (the one given with --profile)\n";
    }
    out.flush();
    options.headless = true;
    options.script = script.string();
    active_ = true;
    return true;
}

void DemoRun::finish(int status, std::ostream& out) {
    if (!active_) return;
    out << (status == 0 ? "Demo over." : "The demo did not finish (status " + std::to_string(status) + ").")
        << " To play your own script: ./run --headless --script FILE (the commands are listed by ./run --help).\n";
    out.flush();
    remove_temp();
    active_ = false;
}

void DemoRun::remove_temp() {
    if (temp_root_.empty()) return;
    std::error_code ec;
    // The error_code overload reports failure without throwing, which matters because the
    // destructor comes through here.
    std::filesystem::remove_all(temp_root_, ec);
    temp_root_.clear();
}

}  // namespace app
