#include "engine/services.hpp"

namespace eng {

namespace {
Services* g_current = nullptr;  // the game runs its worlds on one thread
}

std::size_t detail::next_service_slot() {
    static std::size_t next = 0;
    return next++;
}

Services* Services::current() { return g_current; }

void Services::make_current() { g_current = this; }

void Services::leave_current() {
    if (g_current == this) g_current = nullptr;
}

}  // namespace eng
