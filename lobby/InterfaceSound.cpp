#include "lobby/InterfaceSound.hpp"

namespace lobby {

eng::Hook<void(int)> InterfaceSound::play;
eng::Hook<void(int)> InterfaceSound::play_click;

}  // namespace lobby
