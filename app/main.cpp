#include <malloc.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/commands.hpp"
#include "app/demo_run.hpp"
#include "app/options.hpp"
#include "app/runner.hpp"
#include "engine/script.hpp"
#include "engine/world.hpp"

namespace {

std::string script_command_help() {
    eng::World world;
    std::ostringstream sink;
    eng::ScriptRunner runner(world, sink);
    app::add_all_commands(runner, nullptr);
    return runner.help();
}

}  // namespace

int main(int argc, char** argv) {
    // One malloc arena for the whole process: the store's writer, the sound
    // and the network threads allocate little, and an arena of their own each
    // kept its touched pages for the rest of the run (0.5 MB in the window).
    // The main thread allocates little per frame; the save bench measured no
    // change from sharing the lock with the writer.
    mallopt(M_ARENA_MAX, 1);
    const std::vector<std::string> args(argv + 1, argv + argc);
    app::Options options;
    std::string error;
    if (!app::parse_options(args, options, error)) {
        std::cerr << "idle_shooter: " << error << '\n';
        return 2;
    }
    if (options.help) {
        std::cout << app::help_text(script_command_help());
        return 0;
    }
    if (options.version) {
        std::cout << "idle_shooter " << IDLE_VERSION << '\n';
        return 0;
    }
    app::DemoRun demo;
    if (app::DemoRun::wanted(options) && !demo.prepare(options, std::cout, std::cerr)) return 1;
    const int status = app::run_game(options, std::cout, std::cerr);
    demo.finish(status, std::cout);
    return status;
}
