#pragma once

#include <cstdint>

#include "engine/node.hpp"
#include "engine/world.hpp"

namespace ui {

// A widget held across frames: empty once its node is gone or being destroyed.
template <class T>
class WidgetRef {
public:
    WidgetRef() = default;
    WidgetRef(T* widget) { reset(widget); }  // NOLINT: implicit on purpose

    void reset(T* widget = nullptr) {
        widget_ = widget;
        node_id_ = widget != nullptr ? widget->node().id() : 0;
    }
    T* get(const eng::World& world) const {
        if (widget_ == nullptr) return nullptr;
        eng::Node* n = world.by_id(node_id_);
        return n != nullptr && !n->is_destroyed() ? widget_ : nullptr;
    }
    bool is(const T* widget) const { return widget_ != nullptr && widget_ == widget; }

private:
    T* widget_ = nullptr;
    std::uint64_t node_id_ = 0;
};

}  // namespace ui
