/*
 * Runs the game binary as a child process and turns what it printed into values a test can
 * compare. Each run has a temporary directory whose files serve as the child's stdin, stdout and
 * stderr, and these are read back into a RunResult once the child has ended. run_game does this in
 * one call, while RunningGame keeps the pid so that a test can signal the child or wait for a file
 * before finish(). The remaining functions mostly build command lines or parse the output.
 */
#include "run_binary.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace e2e {

std::string read_bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TempDir::TempDir() {
    // mkdtemp replaces the six X in place, so the pattern has to be a writable string and
    // afterwards holds the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "idle_e2e_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempDir::write(const std::string& name, const std::string& text) const {
    const std::filesystem::path p = path_ / name;
    // The temporary stream closes at the end of this statement, so the text is on file before a
    // child is started to read it.
    std::ofstream(p, std::ios::binary) << text;
    return p;
}

namespace {

// Spawns the binary with stdin, stdout and stderr on files of `io`.
pid_t spawn_game(const TempDir& io, const std::vector<std::string>& args, const std::string& stdin_text) {
    const std::string in_path = io.write("stdin", stdin_text).string();
    const std::string out_path = (io.path() / "stdout").string();
    const std::string err_path = (io.path() / "stderr").string();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // With files instead of pipes the child cannot block on a full pipe, and out_so_far() can read
    // its output while it runs.
    posix_spawn_file_actions_addopen(&actions, 0, in_path.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    std::vector<std::string> argv_store;
    argv_store.push_back(IDLE_SHOOTER_BINARY);
    argv_store.insert(argv_store.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers refer into argv_store, so they are taken only after its last insertion; growing
    // the vector later could move the strings.
    for (auto& a : argv_store) argv.push_back(a.data());
    argv.push_back(nullptr);

    // The game never sees the developer's display: runs without --headless
    // must fall back to headless here, not open windows on the desktop.
    std::vector<char*> envp;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string_view var(*e);
        if (var.starts_with("DISPLAY=") || var.starts_with("WAYLAND_DISPLAY=")) continue;
        envp.push_back(*e);
    }
    envp.push_back(nullptr);

    pid_t pid = 0;
    const int rc = posix_spawn(&pid, IDLE_SHOOTER_BINARY, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

RunResult collect(const TempDir& io, int wstatus) {
    RunResult result;
    // A child ended by a signal has no exit status, so exit_code then keeps the default of
    // RunResult.
    if (WIFEXITED(wstatus)) result.exit_code = WEXITSTATUS(wstatus);
    result.out = read_bytes(io.path() / "stdout");
    result.err = read_bytes(io.path() / "stderr");
    return result;
}

}  // namespace

RunResult run_game(const std::vector<std::string>& args, const std::string& stdin_text) {
    TempDir io;
    const pid_t pid = spawn_game(io, args, stdin_text);
    if (pid < 0) {
        RunResult result;
        result.err = "posix_spawn failed";
        return result;
    }
    int wstatus = 0;
    // A wait interrupted by a signal returns -1 and is simply repeated.
    while (waitpid(pid, &wstatus, 0) < 0) {
    }
    return collect(io, wstatus);
}

// io_ is used to start the child, so it must be declared before pid_ in the class. A failed spawn
// sets done_ at once, which keeps pid -1 away from kill, where it would address every process the
// user may signal.
RunningGame::RunningGame(const std::vector<std::string>& args) : pid_(spawn_game(io_, args, {})) { done_ = pid_ < 0; }

RunningGame::~RunningGame() {
    if (done_) return;
    ::kill(pid_, SIGKILL);
    while (waitpid(pid_, &wstatus_, 0) < 0) {
    }
}

bool RunningGame::wait_for_file(const std::filesystem::path& file, double limit_seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit_seconds);
    while (std::chrono::steady_clock::now() < until) {
        if (std::filesystem::exists(file)) return true;
        // A child can be reaped only once, so done_ is tested first, and the status stays in
        // wstatus_ for finish().
        if (done_ || waitpid(pid_, &wstatus_, WNOHANG) == pid_) {
            done_ = true;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

void RunningGame::signal(int sig) {
    // After reaping, the system may give the pid to another process, so nothing is sent any more.
    if (!done_) ::kill(pid_, sig);
}

std::string RunningGame::out_so_far() const { return read_bytes(io_.path() / "stdout"); }

RunResult RunningGame::finish() {
    if (!done_) {
        while (waitpid(pid_, &wstatus_, 0) < 0) {
        }
        done_ = true;
    }
    return collect(io_, wstatus_);
}

RunResult run_script(const TempDir& profile, const std::string& script, const std::vector<std::string>& extra) {
    std::vector<std::string> args = {"--headless", "--profile", profile.path().string()};
    args.insert(args.end(), extra.begin(), extra.end());
    args.push_back("--script");
    // The script is written into the profile directory itself, so a second run on the same profile
    // replaces run.txt.
    args.push_back(profile.write("run.txt", script).string());
    return run_game(args);
}

RunResult run_lobby(const TempDir& profile, const std::string& name, const std::string& script, bool debug) {
    std::vector<std::string> args = {"--headless", "--scene", "GamePlay", "--profile", profile.path().string()};
    if (debug) args.push_back("--debug");
    args.push_back("--script");
    args.push_back(profile.write(name, script).string());
    return run_game(args);
}

ScopedEnv::ScopedEnv(std::initializer_list<std::pair<const char*, std::string>> vars) {
    for (const auto& [name, value] : vars) {
        ::setenv(name, value.c_str(), 1);
        names_.emplace_back(name);
    }
}

ScopedEnv::~ScopedEnv() {
    for (const auto& n : names_) ::unsetenv(n.c_str());
}

std::vector<SceneLine> scene_lines(const std::string& err) {
    std::vector<SceneLine> out;
    std::istringstream in(err);
    const std::string head = "[info] scene ";
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(head, 0) != 0) continue;
        // For "[info] scene GamePlay at 1.5" the head is 13 characters and " at " is found at 21,
        // so the name is the 8 characters from 13 and the time is read from 25.
        const auto at = line.find(" at ", head.size());
        if (at != std::string::npos)
            out.emplace_back(line.substr(head.size(), at - head.size()), std::stod(line.substr(at + 4)));
    }
    return out;
}

std::vector<std::string> scene_names(const std::vector<SceneLine>& scenes) {
    std::vector<std::string> n;
    for (const auto& s : scenes) n.push_back(s.first);
    return n;
}

double scene_time(const std::vector<SceneLine>& scenes, const std::string& name) {
    for (const auto& s : scenes)
        if (s.first == name) return s.second;
    // No scene of that name was logged; otherwise the first entry into it counts.
    return -1.0;
}

std::vector<std::string> printed_scenes(const std::string& out) {
    std::istringstream in(out);
    std::vector<std::string> printed;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("scene ", 0) == 0) printed.push_back(line);
    return printed;
}

plat::Json dumped_json(const std::string& out) {
    std::istringstream in(out);
    std::string line, last;
    while (std::getline(in, line))
        if (!line.empty() && line.front() == '{') last = line;
    // Only the last line starting with a brace is parsed. Without one, or when it does not parse,
    // the result is a default Json, which callers detect with is_object().
    return plat::json_parse(last).value_or(plat::Json());
}

// Returns the total length of the IDAT chunks of a complete 720 by 1280 PNG, and 0 for anything
// else. Chunk checksums are not verified.
std::size_t png_data_size(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto be32 = [&b](std::size_t at) {
        // PNG numbers are big-endian; the casts keep a high byte from being shifted into the sign
        // bit of an int.
        return static_cast<std::uint32_t>(b[at]) << 24 | static_cast<std::uint32_t>(b[at + 1]) << 16 |
               static_cast<std::uint32_t>(b[at + 2]) << 8 | b[at + 3];
    };
    const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 33 bytes are the 8 of the signature plus the IHDR chunk (12 of framing, 13 of data), so the
    // width at 16 and the height at 20 can be read after this check.
    if (b.size() < 33 || !std::equal(std::begin(sig), std::end(sig), b.begin())) return 0;
    if (be32(16) != 720u || be32(20) != 1280u) return 0;
    std::size_t at = 8, idat = 0;
    bool ended = false;
    while (at + 12 <= b.size()) {
        const std::uint32_t len = be32(at);
        const std::string type(b.begin() + static_cast<std::ptrdiff_t>(at + 4),
                               b.begin() + static_cast<std::ptrdiff_t>(at + 8));
        // A chunk is 4 bytes of length, 4 of type, the data and 4 of checksum. IHDR at 8 with
        // length 13 therefore leads to the next chunk at 33, and a length running past the end
        // means a cut-off file.
        if (at + 12 + len > b.size()) return 0;
        if (type == "IDAT") idat += len;
        ended = ended || type == "IEND";
        at += 12 + len;
    }
    // Without an IEND chunk the image was not written to its end, so the IDAT bytes found so far
    // do not count.
    return ended ? idat : 0;
}

}  // namespace e2e
