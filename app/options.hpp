#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool debug = false;
    std::optional<long long> frames;
    std::optional<double> seconds;
    float dt = 1.0f / 60.0f;  // fixed frame time of headless runs
    std::optional<std::uint64_t> seed;
    std::string profile_dir;  // empty: the default profile folder
    std::string content_dir;  // empty: the shipped content folder
    std::string scene;        // empty: the game's first scene
    std::string script;       // file, "-" for stdin, empty for none
};

// False with `error` on an unknown option, a missing or bad value.
bool parse_options(const std::vector<std::string>& args, Options& out, std::string& error);

// The --help text, with the script commands given.
std::string help_text(const std::string& script_commands);

}  // namespace app
