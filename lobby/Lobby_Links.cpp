/*
 * Storage for the static handle through which lobby::links() finds the hooks.
 */
#include "lobby/Lobby_Links.hpp"

eng::Instance<Lobby_Links> Lobby_Links::instance;
