#pragma once

#include <optional>
#include <string>

#include "engine/vec2.hpp"
#include "ui/grid_layout.hpp"

namespace eng {
class Node;
class World;
}  // namespace eng

namespace ui {

class Button;
class Label;
class Panel;
class ProgressBar;
class ScrollList;
class Sprite;
class TextInput;
class Toggle;

// Lays a screen out in code, one line per widget, under a parent node:
//
//   ui::Builder b(world, screen_node);
//   b.label("Label_Title", "Weapons", {0, 560}, 40);
//   b.button("Btn_Close", "btn_close", {300, 560}, {80, 80}).set_message(screen_node, "toclose");
//   ui::Builder cells = b.scroll_list("List", {0, 0}, {600, 800}, {130, 130, 5});
//   cells.sprite("Cell_1", "g1", {}, {120, 120});
//
// Positions are local to the parent (ui space: x right, y up). Every call
// makes a node of that name; last() is the node made last.
class Builder {
public:
    explicit Builder(eng::World& world, eng::Node* parent = nullptr) : world_(world), parent_(parent) {}

    eng::World& world() const { return world_; }
    eng::Node* parent() const { return parent_; }
    eng::Node* last() const { return last_; }
    // A builder for the children of another node.
    Builder in(eng::Node* node) const { return Builder(world_, node); }

    // A plain node to group others; the builder returned fills it.
    Builder group(const std::string& name, eng::Vec2 position = {});
    // A node with a Panel of that depth; the builder returned fills it.
    Builder panel(const std::string& name, int depth, eng::Vec2 position = {});

    Label& label(const std::string& name, const std::string& text, eng::Vec2 position, int font_size = 24);
    Sprite& sprite(const std::string& name, const std::string& sprite_name, eng::Vec2 position, eng::Vec2 size);
    ProgressBar& bar(const std::string& name, eng::Vec2 position, eng::Vec2 size, float value = 0.0f);
    // A sprite with a button on the same node.
    Button& button(const std::string& name, const std::string& sprite_name, eng::Vec2 position, eng::Vec2 size);
    // The same, sending `message` (with `arg` when given) to target on click.
    Button& button(const std::string& name, const std::string& sprite_name, eng::Vec2 position, eng::Vec2 size,
                   eng::Node* target, const std::string& message, std::optional<int> arg = std::nullopt);
    // A caption label as a child of the node made last (a button's text).
    Label& caption(const std::string& text, int font_size = 24);
    // A box sprite with a check-mark sprite child shown while on.
    Toggle& toggle(const std::string& name, const std::string& sprite_name, const std::string& check_sprite,
                   eng::Vec2 position, eng::Vec2 size, bool on = false);
    // A background sprite with a left-aligned label child showing the text.
    TextInput& input(const std::string& name, const std::string& sprite_name, eng::Vec2 position, eng::Vec2 size,
                     int font_size = 24);
    // A clipped, scrolling view of `view` size whose content child "Grid"
    // lays its cells out; the first cell sits at the view's top-left corner
    // plus half a cell. The builder returned fills the grid.
    Builder scroll_list(const std::string& name, eng::Vec2 position, eng::Vec2 view, const GridLayout& layout,
                        bool vertical = true);
    // A grid node (no scrolling); the builder returned fills it.
    Builder grid(const std::string& name, eng::Vec2 position, const GridLayout& layout);

private:
    eng::Node* make(const std::string& name, eng::Vec2 position);

    eng::World& world_;
    eng::Node* parent_;
    eng::Node* last_ = nullptr;
};

}  // namespace ui
