#pragma once
// The pieces the upgrade menus' rows are laid out from (menu-local units):
// a row's backdrop, a label in the player's font, an integer button that
// calls a handler on the frame's node, a marker (maximum, locked, learned)
// in a button's place, and a scrolling list of rows.

#include <string>

#include "combat/NodeRef.hpp"
#include "engine/vec2.hpp"
#include "ui/builder.hpp"

namespace eng {
class Node;
}
namespace ui {
class Label;
}

namespace upgrade_layout {

constexpr float kTop = 268.0f;      // below the two tab rows of a menu
constexpr float kBottom = -540.0f;  // above the bottom bar
constexpr float kWidth = 704.0f;

ui::Label& label(ui::Builder& b, const std::string& name, const std::string& s, eng::Vec2 at, int size, int depth);
// A row's group with its backdrop of that height.
ui::Builder row(ui::Builder& page, const std::string& name, eng::Vec2 at, float height);
// An integer button over its sprite, calling `handler` on `root`; its
// caption sits on its upper half (a price goes below). The sprite's node is
// the button's; `sprite_out` gets it too.
eng::Node* int_button(ui::Builder& b, const std::string& name, const std::string& sprite, eng::Vec2 at, eng::Vec2 size,
                      eng::Node* root, const std::string& handler, const std::string& caption, NodeRef* sprite_out);
// A price under a button's caption: the currency icon and the label.
NodeRef price(ui::Builder& button, const std::string& icon, NodeRef* icon_out = nullptr);
// (It takes no taps, so it is drawn in the one unavailable look.)
eng::Node* marker(ui::Builder& b, const std::string& name, eng::Vec2 at, const std::string& caption,
                  eng::Vec2 size = {120.0f, 62.0f});
// A vertical list of rows of `pitch` between top and bottom; rows go into
// the builder it gives, one per group, in order.
ui::Builder list(ui::Builder& page, const std::string& name, float top, float bottom, float pitch);

}  // namespace upgrade_layout
