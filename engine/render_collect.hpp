#pragma once

#include <cstdint>
#include <vector>

#include "engine/render_context.hpp"

namespace eng {

class Node;
class World;

// Whether a drawable is in the world's layers (below the interface), which
// a camera shake moves as one picture.
inline bool moves_with_shake(const DrawKey& key) { return key.layer < DrawKey::kUiLayer; }

// One drawable of a frame, with the clip its ancestors impose.
struct DrawItem {
    Drawable* drawable = nullptr;
    DrawKey key{};
    std::uint32_t sequence = 0;  // order met in the node tree
    bool clipped = false;
    Rect clip{};
};

// The frame's drawables in drawing order. Walks the active nodes (roots in
// order, children depth first), takes enabled behaviours that are Drawable
// and visible, and sorts by layer, order, then tree order. The list is
// reused between frames, so a steady scene allocates nothing.
class DrawList {
public:
    void collect(World& world);
    const std::vector<DrawItem>& items() const { return items_; }
    void shrink_to_fit() { items_.shrink_to_fit(); }

private:
    void visit(Node& node, bool clipped, Rect clip);
    std::vector<DrawItem> items_;
    std::uint32_t sequence_ = 0;
};

}  // namespace eng
