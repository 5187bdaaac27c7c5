#pragma once
// Where the lobby stands, and the way back there after a press changed it:
// the lobby loaded again if the press left it (another scene, a language),
// the popups the press spawned gone, the gate open, the same layer, menu
// and tabs, every node shown or hidden as it was, and the page's popup (a
// weapon sub-panel, a social popup) open again.

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "lobby/GameScript_UI_Tabs.hpp"

namespace eng {
class World;
}
namespace lobby_walk {
class LobbyWalk;
struct Page;
}  // namespace lobby_walk

namespace page_restore {

struct Place {
    std::string path = "lobby";  // the walk's path of the page
    int menu = -1;               // the walk's open menu (-1: none)
    std::string popup;           // "", "UI_2_BREAK_k", "Leaderboards", "Achievements"
    std::uint64_t frame = 0;     // the lobby frame's node (another one after a scene load)
    bool open = false;           // the frame's own state
    int open_menu = 0, layer = 0;
    std::array<int, kTabGroups> tabs{};
    std::set<std::uint64_t> roots;                      // every top-level object
    std::set<std::uint64_t> tops;                       // the shown ones and the shown ones under "UI Root"
    std::set<std::string> top_names;                    // their names, which a lobby made anew keeps
    std::vector<std::pair<std::uint64_t, bool>> shown;  // every node's own active flag
};

// The lobby as it stands, on the walk's page (nullptr: the lobby itself).
Place place_of(lobby_walk::LobbyWalk& lobby, const lobby_walk::Page* page = nullptr);

// Back to p. When the lobby had to be made anew, p is moved onto the new
// lobby's objects; true when the lobby is the same as at p.
bool restore(lobby_walk::LobbyWalk& lobby, Place& p);

// A new object at the top that something reachable lies under: a popup
// (not a flying number or an effect). On a lobby made anew, before p is
// moved onto it, p's objects are known by their names only.
bool popup_over(eng::World& world, const Place& p, bool by_name = false);

}  // namespace page_restore
