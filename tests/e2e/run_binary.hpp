#pragma once
// Runs the game binary with arguments (no shell), capturing its output, and
// reads back what the runs leave behind (scene log lines, the save dump,
// screenshots). Include from .cpp files only: it brings in the JSON library.

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/json.hpp"

namespace e2e {

struct RunResult {
    int exit_code = -1;  // -1 when it did not exit normally
    std::string out;
    std::string err;
};

// A fresh folder under the system temp folder, removed on destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path path_;
};

RunResult run_game(const std::vector<std::string>& args, const std::string& stdin_text = {});

// The binary running in the background, for tests that signal it.
class RunningGame {
public:
    explicit RunningGame(const std::vector<std::string>& args);
    ~RunningGame();  // kills it if it still runs
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;
    // Polls until `file` exists or the game has exited; false on exit or after `limit_seconds`.
    bool wait_for_file(const std::filesystem::path& file, double limit_seconds = 240.0);
    void signal(int sig);
    int pid() const { return pid_; }
    // What it has written to standard output so far.
    std::string out_so_far() const;
    // Waits for the exit and collects the output.
    RunResult finish();

private:
    TempDir io_;
    int pid_ = -1;
    bool done_ = false;
    int wstatus_ = 0;
};

// A headless run on `profile` playing `script` (written into the profile);
// `extra` arguments go before the script.
RunResult run_script(const TempDir& profile, const std::string& script, const std::vector<std::string>& extra = {});

// A headless run of the lobby scene on `profile` (with the debug commands
// when asked) playing `script`, written into the profile as `name`.
RunResult run_lobby(const TempDir& profile, const std::string& name, const std::string& script, bool debug = false);

// Sets environment variables for the child runs of one test, and clears them again.
class ScopedEnv {
public:
    ScopedEnv(std::initializer_list<std::pair<const char*, std::string>> vars);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::vector<std::string> names_;
};

// One "[info] scene NAME at T s" line of a run's log: the name and T.
using SceneLine = std::pair<std::string, double>;

// The scene lines of a run's log, in order.
std::vector<SceneLine> scene_lines(const std::string& err);
// Their names, in order.
std::vector<std::string> scene_names(const std::vector<SceneLine>& scenes);
// When the first scene called `name` was entered; -1 when it never was.
double scene_time(const std::vector<SceneLine>& scenes, const std::string& name);
// The "scene NAME" lines the script's `scene` command printed, in order.
std::vector<std::string> printed_scenes(const std::string& out);

// The last line of a run's output that starts with '{' (the one-line record
// `dump-save` prints), read with the game's JSON parser; null when there is
// no such line or it does not parse.
plat::Json dumped_json(const std::string& out);

// A whole file's bytes; empty when it cannot be read.
std::string read_bytes(const std::filesystem::path& p);

// Size of the picture data of a whole 720 x 1280 PNG (0 when it is not one).
std::size_t png_data_size(const std::filesystem::path& path);

}  // namespace e2e
