#pragma once
// Small widget helpers the collection, proficiency and skin-set rows share
// (the ones Screen_Kit does not have): a label's colour and alpha kept apart,
// a generic button told its number, a bar's value and fill colour, and the
// node under a widget link.

#include "combat/NodeRef.hpp"
#include "ui/color.hpp"
#include "ui/widget_ref.hpp"

namespace eng {
class Node;
class World;
}  // namespace eng
namespace ui {
class Label;
class ProgressBar;
class Sprite;
}  // namespace ui

namespace collection_view {

// The colour's channels; the label keeps its alpha.
void set_label_colour(eng::World& w, const ui::WidgetRef<ui::Label>& ref, ui::Color c);
void set_label_alpha(eng::World& w, const ui::WidgetRef<ui::Label>& ref, float a);
// "SetNum" told to the button directly: a row may refill while hidden.
void set_num(eng::World& w, const NodeRef& button, int num);
void set_bar(eng::World& w, const ui::WidgetRef<ui::ProgressBar>& ref, float value, ui::Color fill);
eng::Node* node_of(eng::World& w, const ui::WidgetRef<ui::Sprite>& ref);

}  // namespace collection_view
