/*
 * Checks a web address and hands it to xdg-open in a child process. open_link refuses what
 * is_openable_link rejects, then calls the installed spawner, or spawn_detached when none is set.
 * A mutex guards the spawner, which set_link_spawner can swap at run time.
 */
#include "platform/link_opener.hpp"

#include <mutex>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

#include "engine/log.hpp"

extern char** environ;

namespace plat {
namespace {

constexpr std::size_t kMaxLinkBytes = 2048;

bool spawn_detached(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    // posix_spawnp finds the end of the arguments by this null, hence the extra slot reserved.
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
    // Reap the opener when it ends so it leaves no zombie behind.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

std::mutex g_mutex;
LinkSpawner g_spawner;

}  // namespace

bool is_openable_link(std::string_view url) {
    if (url.size() > kMaxLinkBytes) return false;
    std::string_view rest;
    if (url.rfind("https://", 0) == 0) {
        rest = url.substr(8);
    } else if (url.rfind("http://", 0) == 0) {
        rest = url.substr(7);
    } else {
        return false;
    }
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return false;
    // Unsigned, so UTF-8 bytes from 0x80 up pass; as negative signed chars they would fail the
    // 0x20 test.
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) return false;
    }
    return true;
}

bool open_link(std::string_view url) {
    if (!is_openable_link(url)) {
        eng::log_warn("link refused (only http and https addresses are opened)");
        return false;
    }
    LinkSpawner spawner;
    {
        // Copied out so the spawner runs unlocked and may itself call set_link_spawner.
        std::lock_guard lock(g_mutex);
        spawner = g_spawner;
    }
    const std::vector<std::string> argv = {"xdg-open", std::string(url)};
    const bool started = spawner ? spawner(argv) : spawn_detached(argv);
    if (!started) eng::log_error("cannot start xdg-open to open a link");
    return started;
}

LinkSpawner set_link_spawner(LinkSpawner spawner) {
    std::lock_guard lock(g_mutex);
    // Leaves the previous spawner in the parameter, ready to return.
    std::swap(g_spawner, spawner);
    return spawner;
}

}  // namespace plat
