/*
 * Sets single properties of linked widgets for the collection rows; a link that does not resolve
 * is passed over, so callers need no checks.
 */
#include "progression/Collection_View.hpp"

#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/UI_Message_Buttons.hpp"
#include "ui/label.hpp"
#include "ui/progress_bar.hpp"
#include "ui/sprite.hpp"

namespace collection_view {

void set_label_colour(eng::World& w, const ui::WidgetRef<ui::Label>& ref, ui::Color c) {
    // Keeping the label's own alpha lets a faded stat line be recoloured without becoming opaque.
    if (ui::Label* l = ref.get(w)) l->set_color(ui::Color{c.r, c.g, c.b, l->alpha()});
}

void set_label_alpha(eng::World& w, const ui::WidgetRef<ui::Label>& ref, float a) {
    if (ui::Label* l = ref.get(w)) l->set_alpha(a);
}

void set_num(eng::World& w, const NodeRef& button, int num) {
    if (eng::Node* n = button.get(w)) {
        // A node without the integer button component is left alone.
        if (auto* b = n->get<BTN_MSG_INT>()) b->SetNum(num);
    }
}

void set_bar(eng::World& w, const ui::WidgetRef<ui::ProgressBar>& ref, float value, ui::Color fill) {
    if (ui::ProgressBar* bar = ref.get(w)) bar->set_value(value).set_foreground_color(fill);
}

eng::Node* node_of(eng::World& w, const ui::WidgetRef<ui::Sprite>& ref) {
    // Null when the link does not resolve, so callers must accept it.
    ui::Sprite* s = ref.get(w);
    return s != nullptr ? &s->node() : nullptr;
}

}  // namespace collection_view
