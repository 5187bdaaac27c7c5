/*
 * Reads the command line from left to right into an Options and builds the help text. Parsing
 * stops at the first bad argument with a message, which main prints before it exits with status 2.
 * Fields are written as the arguments are read, so a repeated option keeps its last value, and
 * after a failure the Options may be partly filled.
 */
#include "app/options.hpp"

#include "engine/log.hpp"
#include "engine/number_text.hpp"

namespace app {

bool parse_options(const std::vector<std::string>& args, Options& out, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the value and moves the loop's own index past it. With
        // --frames 10 --debug, i goes from 0 to 1 here and the loop's increment brings it to 2, at
        // --debug. The next argument is taken whatever it looks like, so --scene --debug asks for
        // a scene called "--debug".
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                error = "option " + eng::outside_text(a) + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            // Only sets a flag: the remaining arguments are still parsed, so a bad one after
            // --help is still an error.
            out.help = true;
        } else if (a == "--version") {
            out.version = true;
        } else if (a == "--headless") {
            out.headless = true;
        } else if (a == "--debug") {
            out.debug = true;
        } else if (a == "--frames") {
            // Signed, so that a negative number can be read and then turned down by the range
            // check.
            long long n = 0;
            if (!value(v)) return false;
            if (!eng::parse_number(v, n) || n < 0 || n > 1000000000LL) {
                error = "--frames needs a whole number from 0 to 1000000000, not '" + eng::outside_text(v) + "'";
                return false;
            }
            // 0 is a real limit, not the same as no limit: run_game then ends before the first
            // frame.
            out.frames = n;
        } else if (a == "--seconds") {
            double s = 0.0;
            if (!value(v)) return false;
            if (!eng::parse_number(v, s) || s < 0.0 || s > 1.0e7) {
                error = "--seconds needs a number of seconds from 0 to 10000000, not '" + eng::outside_text(v) + "'";
                return false;
            }
            out.seconds = s;
        } else if (a == "--dt") {
            double s = 0.0;
            if (!value(v)) return false;
            // Zero is refused because a headless clock would then stand still and a --seconds
            // limit would never be reached.
            if (!eng::parse_number(v, s) || s <= 0.0 || s > 1.0) {
                error = "--dt needs a frame time in seconds above 0 and at most 1, not '" + eng::outside_text(v) + "'";
                return false;
            }
            // Narrowed to float only after the range check, which is done on the double.
            out.dt = static_cast<float>(s);
        } else if (a == "--seed") {
            std::uint64_t n = 0;
            if (!value(v)) return false;
            // The type spans the whole allowed range, so no separate bounds check follows. Left
            // unset, the seed is 1 in a headless run and random in a window.
            if (!eng::parse_number(v, n)) {
                error =
                    "--seed needs a whole number from 0 to 18446744073709551615, not '" + eng::outside_text(v) + "'";
                return false;
            }
            out.seed = n;
        } else if (a == "--profile") {
            if (!value(out.profile_dir)) return false;
            // An empty string in Options stands for the default folder, so an empty value, as from
            // an unset shell variable in quotes, is refused instead of quietly choosing the
            // default.
            if (out.profile_dir.empty()) {
                error = "--profile needs a folder";
                return false;
            }
        } else if (a == "--content") {
            if (!value(out.content_dir)) return false;
            if (out.content_dir.empty()) {
                error = "--content needs a folder";
                return false;
            }
        } else if (a == "--scene") {
            // Only emptiness is checked here; run_game tests the name once the scenes are
            // registered.
            if (!value(out.scene)) return false;
            if (out.scene.empty()) {
                error = "--scene needs a scene name";
                return false;
            }
        } else if (a == "--script") {
            // "-" passes as an ordinary value; run_game gives it its meaning and opens the file
            // otherwise.
            if (!value(out.script)) return false;
            if (out.script.empty()) {
                error = "--script needs a file (or - for standard input)";
                return false;
            }
        } else {
            // Names must match exactly, so --frames=10 also ends up here: a value has to be an
            // argument of its own.
            error = "unknown option '" + eng::outside_text(a) + "' (see --help)";
            return false;
        }
    }
    return true;
}

std::string help_text(const std::string& script_commands) {
    // The defaults named in this text, such as 1/60 and seed 1, are plain words; a change in
    // Options or run_game has to be repeated here by hand.
    return "Usage: idle_shooter [options]\n"
           "\n"
           "A 2D idle zombie shooter. Plays in a window, or headless for tests and scripted runs.\n"
           "\n"
           "Options:\n"
           "  --headless        run without a window (fixed frame time, seeded random)\n"
           "  --frames N        stop after N frames\n"
           "  --seconds S       stop after S seconds of frame time\n"
           "  --dt SECONDS      fixed frame time of a headless run (default 1/60)\n"
           "  --seed N          seed of the random source (headless default 1)\n"
           "  --profile DIR     the player's data folder (default $XDG_DATA_HOME/idle_shooter,\n"
           "                    else ~/.local/share/idle_shooter)\n"
           "  --content DIR     folder of the game's tables (default the shipped content/)\n"
           "  --scene NAME      start at that scene (the long-lived managers are still created first)\n"
           "  --script FILE     run the commands of FILE (- for standard input); the run ends\n"
           "                    when the script ends or quits\n"
           "  --debug           extra diagnostics\n"
           "  --version         print the version\n"
           "  --help            print this text\n"
           "\n"
           "Script commands (one a line, # starts a comment, \"quotes\" keep spaces):\n" +
           script_commands +
           "\n"
           "Closing the window or a SIGINT, SIGTERM or SIGHUP saves the game before it ends.\n"
           "\n"
           "Exit status: 0 success, 1 a failed run or script line (also a store or save that cannot\n"
           "be read or kept, tables that do not load, or a last save that failed), 2 a bad command line.\n";
}

}  // namespace app
