#pragma once
// The link buttons of the start-up and lobby screens: the address opens in
// the desktop's browser; when there is none, or the desktop cannot open it,
// the player is told by a system message rather than left guessing.

#include <string>
#include <string_view>

namespace eng {
class World;
}

namespace lobby {

// True when the browser was started for `url`; otherwise the refusal
// message (with the address, when there is one) shows and false.
bool open_link_button(eng::World& world, const std::string& url);

// The address as the message shows it: control characters as '?', cut to
// a length a message line can hold.
std::string shown_address(std::string_view url);

}  // namespace lobby
