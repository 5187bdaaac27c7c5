#pragma once

#include <iosfwd>

#include "app/options.hpp"

namespace app {

// Runs the game as the options say; returns the process exit status
// (0 success, 1 a failed run or script line, 2 a bad start request).
int run_game(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace app
