#pragma once
// Opens a web address in the desktop's browser.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Runs a program given as argv (argv[0] is looked up in PATH); true when it started.
using LinkSpawner = std::function<bool(const std::vector<std::string>& argv)>;

// http:// or https:// with a host, at most 2048 bytes, no spaces or control characters.
bool is_openable_link(std::string_view url);

// Runs `xdg-open URL` (the address as one argument, never through a shell).
// false, and a log line, when the address is refused or the opener did not start.
bool open_link(std::string_view url);

// Replaces how the opener is started (tests); an empty function restores
// posix_spawnp. Returns the previous one.
LinkSpawner set_link_spawner(LinkSpawner spawner);

}  // namespace plat
