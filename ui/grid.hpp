#pragma once

#include <cstdint>

#include "engine/behaviour.hpp"
#include "ui/grid_layout.hpp"

namespace ui {

// Lays its node's active children out in rows and columns (in sibling
// order), and again whenever the set of active children changes.
class Grid : public eng::Behaviour {
public:
    const GridLayout& layout() const { return layout_; }
    Grid& set_layout(const GridLayout& layout);
    // Lays out now (else it happens at the end of the frame the children change).
    void reposition();
    // Lays out only if the children changed since the last layout.
    void refresh();
    // Active children at the last layout.
    int cell_count() const { return cell_count_; }
    // Width and height the laid-out cells cover.
    eng::Vec2 extent() const { return grid_extent(layout_, cell_count_); }

    // Laid out as it shows: a grid shown inside a frame's update draws in
    // that frame, before its first late_update (or its start) comes.
    void on_enable() override { reposition(); }
    void start() override { reposition(); }
    void late_update() override;

private:
    std::uint64_t children_signature() const;

    GridLayout layout_;
    int cell_count_ = 0;
    std::uint64_t signature_ = 0;
    bool dirty_ = true;
};

}  // namespace ui
