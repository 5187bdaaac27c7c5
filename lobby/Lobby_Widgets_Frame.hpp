#pragma once
// The lobby widgets' part of the lobby scene: the popups, the tutorial under
// the frame's tutorial layer, and the links that let them reach the frame
// (top layer, the level-up jump, the review page), which the frame's object
// fills when it starts.

#include "lobby/Lobby_Frame.hpp"

namespace lobby {

lobby_frame::Frame_Part lobby_widgets_part();

}  // namespace lobby
