#pragma once

#include <cstdint>

#include "engine/vec2.hpp"
#include "ui/widget.hpp"

namespace eng {
class Node;
}

namespace ui {

// A scrolling view: the widget's box is the view, its content node (a child,
// often carrying a Grid) moves under it by drag or wheel, kept inside the
// content's length. Put a clipping Panel on the same node to cut the content
// off at the view's edges.
class ScrollList : public Widget {
public:
    enum class Direction { Vertical, Horizontal };

    ScrollList() : Widget(true) {}

    Direction direction() const { return direction_; }
    ScrollList& set_direction(Direction d) {
        direction_ = d;
        return *this;
    }
    // The node that moves; its local position now is the unscrolled one.
    ScrollList& set_content(eng::Node* content);
    eng::Node* content() const;
    // Length of the content along the direction; 0 (default): the Grid's
    // extent on the content node.
    ScrollList& set_content_length(float length) {
        content_length_ = length;
        return *this;
    }
    float content_length() const;
    float view_length() const;

    // How far the content is scrolled (0 at the start).
    float offset() const { return offset_; }
    void set_offset(float offset);
    void scroll_by(float amount) { set_offset(offset_ + amount); }
    // Pointer drag of delta (ui space): the content follows the pointer.
    void drag_by(eng::Vec2 delta);
    void reset_position() { set_offset(0.0f); }

    // Keeps the offset valid when the content shrinks.
    void late_update() override;

private:
    void apply();

    Direction direction_ = Direction::Vertical;
    std::uint64_t content_id_ = 0;
    eng::Vec2 content_base_{};
    float content_length_ = 0.0f;
    float offset_ = 0.0f;
};

}  // namespace ui
