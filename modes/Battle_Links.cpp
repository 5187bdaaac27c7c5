/*
 * Defines the static handle through which actors reach the battle's slots.
 */
#include "modes/Battle_Links.hpp"

eng::Instance<Battle_Links> Battle_Links::instance;
