/*
 * Scrolls a content node by setting its local position to a remembered base plus a shift made from
 * a single offset. Drags and relative scrolls end in set_offset, which clamps against the content
 * and view lengths and then moves the node. The content is kept by id and looked up at each use,
 * so a destroyed node reads as none.
 */
#include "ui/scroll_list.hpp"

#include "engine/node.hpp"
#include "engine/world.hpp"
#include "ui/grid.hpp"

namespace ui {

ScrollList& ScrollList::set_content(eng::Node* content) {
    content_id_ = content != nullptr ? content->id() : 0;
    // A node still shifted by an earlier scroll would have that shift taken into its base.
    if (content != nullptr) content_base_ = content->local_position();
    offset_ = 0.0f;
    return *this;
}

eng::Node* ScrollList::content() const {
    if (content_id_ == 0) return nullptr;
    eng::Node* n = world().by_id(content_id_);
    return n != nullptr && !n->is_destroyed() ? n : nullptr;
}

float ScrollList::content_length() const {
    if (content_length_ > 0.0f) return content_length_;
    eng::Node* c = content();
    const Grid* grid = c != nullptr ? c->get<Grid>() : nullptr;
    if (grid == nullptr) return 0.0f;
    eng::Vec2 extent = grid->extent();
    return direction_ == Direction::Vertical ? extent.y : extent.x;
}

float ScrollList::view_length() const { return direction_ == Direction::Vertical ? size().y : size().x; }

void ScrollList::set_offset(float offset) {
    offset_ = clamp_scroll(offset, content_length(), view_length());
    apply();
}

void ScrollList::drag_by(eng::Vec2 delta) {
    // Content scrolls on down the list as the pointer pulls it up (or left).
    scroll_by(direction_ == Direction::Vertical ? delta.y : -delta.x);
}

void ScrollList::apply() {
    eng::Node* c = content();
    if (c == nullptr) return;
    // With y up, a positive offset lifts vertical content: 30 gives a shift of (0, 30), or (-30,
    // 0) when horizontal.
    eng::Vec2 shift = direction_ == Direction::Vertical ? eng::Vec2{0.0f, offset_} : eng::Vec2{-offset_, 0.0f};
    c->set_local_position(content_base_ + shift);
}

void ScrollList::late_update() {
    // The content's grid may not have had its turn yet this frame.
    if (eng::Node* c = content()) {
        if (Grid* grid = c->get<Grid>()) grid->refresh();
    }
    float clamped = clamp_scroll(offset_, content_length(), view_length());
    if (clamped != offset_) set_offset(clamped);
}

}  // namespace ui
