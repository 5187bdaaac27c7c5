#pragma once
// Pressing every button of a page once, as a player, and the error lines
// the presses log: each reachable button (press_rule) is pressed through
// the walk's press, what the press set going with the gate closed runs its
// course, and the page is restored (page_restore) before the next press.

#include <set>
#include <string>
#include <vector>

#include "engine/log.hpp"
#include "platform/link_opener.hpp"
#include "tests/support/page_restore.hpp"

namespace eng {
class Node;
}
namespace lobby_walk {
class LobbyWalk;
}

namespace presser {

// Error lines logged while it lives, each with the press it followed; links
// are taken without starting the desktop's opener.
class Errors {
public:
    Errors();
    ~Errors();
    Errors(const Errors&) = delete;
    Errors& operator=(const Errors&) = delete;

    std::string context = "the lobby's start";
    std::vector<std::string> lines;

private:
    eng::LogSink previous_;
    plat::LinkSpawner previous_spawner_;
};

class Presser {
public:
    Presser(lobby_walk::LobbyWalk& lobby, Errors& errors) : lobby_(lobby), errors_(errors) {}

    int pressed = 0;
    std::set<std::string> pressed_paths;
    std::vector<std::string> unreached;

    // Presses every button of the page under root not pressed before.
    void press_page(page_restore::Place place, eng::Node* root);
    // One press of the button at `path` on the page at `place`.
    void press(const page_restore::Place& place, const std::string& path, eng::Node* n);

private:
    lobby_walk::LobbyWalk& lobby_;
    Errors& errors_;
};

// The first n lines, one a line.
std::string first(const std::vector<std::string>& v, std::size_t n = 30);

}  // namespace presser
