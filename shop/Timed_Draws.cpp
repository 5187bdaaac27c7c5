/*
 * Turns a way of paying into a price and keeps the gold draws' cool-downs in the timer slots of
 * DataStreamManager. A draw asks running before it pays and calls start once it is granted.
 */
#include "shop/Timed_Draws.hpp"

#include <cstddef>

#include "data/DataStreamManager.hpp"
#include "engine/world.hpp"
#include "lobby/Game_Option.hpp"

namespace timed_draws {

GSM_Price price(Pay pay, int amount) {
    const auto a = static_cast<double>(amount);
    switch (pay) {
        case Pay::Gems: return {.in = GSM_Price::In::Gem, .amount = a};
        case Pay::Gold: return {.in = GSM_Price::In::Gold, .amount = a};
        case Pay::Tickets: return {.in = GSM_Price::In::Skin_Ticket, .amount = a};
        case Pay::Free: break;
    }
    return {};
}

bool running(eng::World& w, int slot) {
    const DataStreamManager* stream = w.services().get<DataStreamManager>();
    if (stream == nullptr || slot < 0 || slot >= DataStreamManager::kSlots) return true;
    return stream->BuffBool[static_cast<std::size_t>(slot)];
}

void start(eng::World& w, int slot) {
    if (Game_Option* opt = Game_Option::instance) {
        opt->Buff_Go(slot);
        return;
    }
    DataStreamManager* stream = w.services().get<DataStreamManager>();
    if (stream == nullptr || slot < 0 || slot >= DataStreamManager::kSlots) return;
    const auto k = static_cast<std::size_t>(slot);
    // The seconds are added to what is left: 10 remaining plus a grant of 60 gives 70. The flag
    // must be set too, as running reads nothing else.
    stream->TimeBuff[k] += Game_Option::Buff_Seconds(slot);
    stream->BuffBool[k] = true;
}

}  // namespace timed_draws
