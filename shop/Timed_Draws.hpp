#pragma once
// What the shop's draws cost, and the timed gold draws: each has a timer slot of the options as its
// cool-down (4..7 the skin draws, 8..10 the stone draws), tested before the
// draw pays and started by it.

#include "combat/GameScript_GSM.hpp"

namespace eng {
class World;
}  // namespace eng

namespace timed_draws {

// What a shop draw is paid with.
enum class Pay { Gems, Gold, Tickets, Free };
// The price of a draw of `amount` in `pay` (tickets: the record's skin tickets).
GSM_Price price(Pay pay, int amount);

// True while the slot's cool-down runs, and for a slot outside the timers
// (or with no timers), which never draws.
bool running(eng::World& w, int slot);
// Starts the slot's cool-down: through the options' buff grant, which also
// redraws the waiting buttons, or, in a scene without the options, on the
// timers directly with the same seconds.
void start(eng::World& w, int slot);

}  // namespace timed_draws
