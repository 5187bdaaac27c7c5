#pragma once
// The first_hour program's command line, read as the game reads its own:
// a value out of range, an unknown option or a seed that does not fit is an
// error with its message (the program then exits 2); --help or -h asks for
// the usage (printed on standard output, exit 0).
//
//   first_hour [--help] [--minutes M] [--content DIR] [--strategy NAME|all] SEED...

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/player/scripted_player.hpp"

namespace player {

inline constexpr double kMaxMinutes = 1440;  // a day of game time
inline constexpr const char* kFirstHourUsage =
    "usage: first_hour [--help] [--minutes M] [--content DIR] [--strategy NAME|all] SEED...";

struct First_Hour_Args {
    double minutes = 60;
    std::filesystem::path content;  // empty: the shipped tables
    std::vector<std::uint64_t> seeds;
    std::vector<Strategy> strategies;
    bool help = false;  // --help: print the usage and play nothing
};

// Fills `out` (seeds 1 2 3 and the attentive player when none are named);
// false with `error` set on the first bad argument.
bool parse_first_hour_args(const std::vector<std::string>& args, First_Hour_Args& out, std::string& error);

}  // namespace player
