#pragma once
// A scene object held across frames by id: empty once the object is gone or
// being destroyed, so a setting that points at a removed object reads as
// "not there" instead of dangling.

#include <cstdint>

#include "engine/node.hpp"
#include "engine/world.hpp"

struct NodeRef {
    std::uint64_t id = 0;

    NodeRef() = default;
    NodeRef(eng::Node* n) : id(n != nullptr ? n->id() : 0) {}  // NOLINT: implicit on purpose

    eng::Node* get(const eng::World& world) const {
        if (id == 0) return nullptr;
        eng::Node* n = world.by_id(id);
        return n != nullptr && !n->is_destroyed() ? n : nullptr;
    }
    explicit operator bool() const { return id != 0; }
};
