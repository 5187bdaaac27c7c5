#include "ui/grid.hpp"

#include "engine/node.hpp"

namespace ui {

Grid& Grid::set_layout(const GridLayout& layout) {
    layout_ = layout;
    dirty_ = true;
    return *this;
}

std::uint64_t Grid::children_signature() const {
    // FNV-1a over the active children's ids in order: changes when a child
    // comes, goes, is shown, hidden or moved among its siblings.
    std::uint64_t h = 1469598103934665603ull;
    for (const eng::Node* child : node().children()) {
        if (!child->active_self() || child->is_destroyed()) continue;
        h = (h ^ child->id()) * 1099511628211ull;
    }
    return h;
}

void Grid::reposition() {
    int index = 0;
    for (eng::Node* child : node().children()) {
        if (!child->active_self() || child->is_destroyed()) continue;
        child->set_local_position(grid_cell_position(layout_, index));
        ++index;
    }
    cell_count_ = index;
    signature_ = children_signature();
    dirty_ = false;
}

void Grid::refresh() {
    if (dirty_ || children_signature() != signature_) reposition();
}

void Grid::late_update() { refresh(); }

}  // namespace ui
