#pragma once

#include <cstddef>
#include <vector>

namespace eng {

namespace detail {
std::size_t next_service_slot();
// One small index per service type, handed out on first use.
template <class T>
std::size_t service_slot() {
    static const std::size_t slot = next_service_slot();
    return slot;
}
}  // namespace detail

// Typed registry so subsystems (renderer, physics, audio, ui, the game's
// managers) find each other through their world rather than globals. Not
// owning. A lookup is one index into a small table: cheap enough for every
// frame.
class Services {
public:
    template <class T>
    void set(T* service) {
        const std::size_t slot = detail::service_slot<T>();
        if (slot >= slots_.size()) {
            if (service == nullptr) return;
            slots_.resize(slot + 1, nullptr);
        }
        slots_[slot] = service;
    }
    template <class T>
    T* get() const {
        const std::size_t slot = detail::service_slot<T>();
        return slot < slots_.size() ? static_cast<T*>(slots_[slot]) : nullptr;
    }
    template <class T>
    void remove() {
        set<T>(nullptr);
    }
    // Removes T only if it is still this object (an owner leaving after a replacement).
    template <class T>
    void remove_if_same(T* service) {
        if (get<T>() == service) remove<T>();
    }

    // The services of the world that last ran (was created, built, stepped or
    // loaded a scene): what the game's static `instance` accessors read.
    static Services* current();
    void make_current();
    void leave_current();

private:
    std::vector<void*> slots_;
};

}  // namespace eng
