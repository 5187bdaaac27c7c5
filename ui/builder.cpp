/*
 * Builds widget trees by creating a node, adding components to it and handing back either the
 * widget or a new Builder aimed at the node to fill. Named widgets go through make(), which
 * parents the node and records it in last_. A Builder from in() starts with its own empty last_,
 * so children made through it leave the outer one's last_ alone. caption() relies on that: it
 * attaches to whatever last_ names, so it has to follow directly after the widget it describes.
 */
#include "ui/builder.hpp"

#include "engine/node.hpp"
#include "engine/world.hpp"
#include "ui/button.hpp"
#include "ui/grid.hpp"
#include "ui/label.hpp"
#include "ui/panel.hpp"
#include "ui/progress_bar.hpp"
#include "ui/scroll_list.hpp"
#include "ui/sprite.hpp"
#include "ui/text_input.hpp"
#include "ui/toggle.hpp"

namespace ui {

eng::Node* Builder::make(const std::string& name, eng::Vec2 position) {
    eng::Node* n = world_.create(name, parent_);
    n->set_local_position(position);
    last_ = n;
    return n;
}

Builder Builder::group(const std::string& name, eng::Vec2 position) { return in(make(name, position)); }

Builder Builder::panel(const std::string& name, int depth, eng::Vec2 position) {
    eng::Node* n = make(name, position);
    n->add<Panel>()->set_depth(depth);
    return in(n);
}

Label& Builder::label(const std::string& name, const std::string& text, eng::Vec2 position, int font_size) {
    Label* l = make(name, position)->add<Label>(text);
    // The font size goes in before the box is measured from the label.
    l->set_font_size(font_size);
    // A box as wide as the text is likely to be, one line high.
    l->set_size({l->text_size().x, l->line_height()});
    return *l;
}

Sprite& Builder::sprite(const std::string& name, const std::string& sprite_name, eng::Vec2 position, eng::Vec2 size) {
    Sprite* s = make(name, position)->add<Sprite>(sprite_name);
    s->set_size(size);
    return *s;
}

ProgressBar& Builder::bar(const std::string& name, eng::Vec2 position, eng::Vec2 size, float value) {
    ProgressBar* b = make(name, position)->add<ProgressBar>();
    b->set_size(size);
    b->set_value(value);
    return *b;
}

Button& Builder::button(const std::string& name, const std::string& sprite_name, eng::Vec2 position, eng::Vec2 size) {
    eng::Node* n = make(name, position);
    // The picture goes on before the Button, which looks for a Sprite on its own node to show its
    // state. Both get the same size, so the area that takes presses matches the plate.
    n->add<Sprite>(sprite_name)->set_size(size);
    Button* b = n->add<Button>();
    b->set_size(size);
    return *b;
}

Button& Builder::button(const std::string& name, const std::string& sprite_name, eng::Vec2 position, eng::Vec2 size,
                        eng::Node* target, const std::string& message, std::optional<int> arg) {
    Button& b = button(name, sprite_name, position, size);
    // set_message clears any earlier argument, so set_arg has to come after it.
    b.set_message(target, message);
    b.set_arg(arg);
    return b;
}

Label& Builder::caption(const std::string& text, int font_size) {
    // With nothing made yet the caption goes under the parent. The label is made by a separate
    // builder, so last_ still names the owner and a second caption would land on the same widget.
    // The owner's depth is read once, here, so set it before calling.
    eng::Node* owner = last_ != nullptr ? last_ : parent_;
    Builder inside = in(owner);
    Label& l = inside.label("Label", text, {}, font_size);
    // Text over a widget sits above it.
    if (const Widget* w = owner != nullptr ? owner->get<Widget>() : nullptr) l.set_depth(w->depth() + 1);
    return l;
}

Toggle& Builder::toggle(const std::string& name, const std::string& sprite_name, const std::string& check_sprite,
                        eng::Vec2 position, eng::Vec2 size, bool on) {
    eng::Node* n = make(name, position);
    n->add<Sprite>(sprite_name)->set_size(size);
    Toggle* t = n->add<Toggle>();
    t->set_size(size);
    // The check mark comes from a separate builder, so a caption() after this call hangs on the
    // toggle's node and not on the mark.
    Builder inside = in(n);
    Sprite& check = inside.sprite("Checkmark", check_sprite, {}, size);
    check.set_depth(1);
    t->set_value(on, false);
    t->set_checkmark(&check.node());
    last_ = n;
    return *t;
}

TextInput& Builder::input(const std::string& name, const std::string& sprite_name, eng::Vec2 position, eng::Vec2 size,
                          int font_size) {
    eng::Node* n = make(name, position);
    n->add<Sprite>(sprite_name)->set_size(size);
    TextInput* input = n->add<TextInput>();
    input->set_size(size);
    Builder inside = in(n);
    Label& text = inside.label("Label", "", {}, font_size);
    text.set_alignment(Align::Left);
    // The text box is 16 units narrower than the background, so 200 gives 184. At a width of 16 or
    // less that would leave nothing, so the full width is kept.
    text.set_size({size.x - 16.0f > 0.0f ? size.x - 16.0f : size.x, size.y});
    text.set_depth(1);
    input->set_label(&text);
    last_ = n;
    return *input;
}

Builder Builder::scroll_list(const std::string& name, eng::Vec2 position, eng::Vec2 view, const GridLayout& layout,
                             bool vertical) {
    eng::Node* n = make(name, position);
    n->add<Panel>()->set_clipping(view);
    ScrollList* list = n->add<ScrollList>();
    list->set_size(view);
    list->set_direction(vertical ? ScrollList::Direction::Vertical : ScrollList::Direction::Horizontal);
    // Created directly and not through make(), so the inner node does not become last_.
    eng::Node* content = world_.create("Grid", n);
    // The view's origin is its centre with y up, so the first cell's centre is half a view out and
    // half a cell back in. A 600 by 800 view with 130 by 130 cells gives (-300 + 65, 400 - 65) =
    // (-235, 335).
    content->set_local_position({-view.x * 0.5f + layout.cell_width * 0.5f, view.y * 0.5f - layout.cell_height * 0.5f});
    content->add<Grid>()->set_layout(layout);
    list->set_content(content);
    last_ = n;
    // Positions given to active children made through this builder are overwritten when the Grid
    // lays them out in sibling order.
    return in(content);
}

Builder Builder::grid(const std::string& name, eng::Vec2 position, const GridLayout& layout) {
    eng::Node* n = make(name, position);
    n->add<Grid>()->set_layout(layout);
    return in(n);
}

}  // namespace ui
