#include "lobby/InterfaceSound.hpp"

namespace lobby {

std::function<void(int)> InterfaceSound::play;
std::function<void(int)> InterfaceSound::play_click;

}  // namespace lobby
