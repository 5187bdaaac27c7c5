#pragma once
// A run with no display and nothing to do (no script, no frame or time
// limit) would wait for ever on the first screen that needs a tap. It plays
// the bundled demo script instead, on a fresh temporary profile unless one
// was given, and then tells how to run one's own script.

#include <filesystem>
#include <ostream>

#include "app/options.hpp"

namespace app {

class DemoRun {
public:
    DemoRun() = default;
    ~DemoRun();
    DemoRun(const DemoRun&) = delete;
    DemoRun& operator=(const DemoRun&) = delete;

    // No window can be shown (not headless, and no display in the
    // environment) and the options give the run nothing to do (no script,
    // frame or time limit, nor a start scene).
    static bool wanted(const Options& options);

    // Points `options` at the demo script, headless, and, without --profile,
    // at a fresh temporary profile; says which. False, with a message, when
    // the script is missing or no temporary folder can be made.
    bool prepare(Options& options, std::ostream& out, std::ostream& err);

    // After the run: how to play one's own script; the temporary profile goes.
    void finish(int status, std::ostream& out);

    bool active() const { return active_; }

private:
    void remove_temp();

    bool active_ = false;
    std::filesystem::path temp_root_;  // empty when the player's profile was given
};

// The bundled demo script.
std::filesystem::path demo_script_path();

}  // namespace app
