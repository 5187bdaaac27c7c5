/*
 * Switches a node between pressable and not: its tap targets, the catcher that stands in for them
 * and the look of its plate change together. It also builds plates that have the unavailable look
 * from the start.
 */
#include "ui/unavailable.hpp"

#include "engine/node.hpp"
#include "ui/builder.hpp"
#include "ui/button.hpp"

namespace ui {

void set_pressable(eng::Node& button, bool on, float dim_alpha, Sprite* plate) {
    Widget* first = nullptr;
    for (Widget* w : button.get_all<Widget>()) {
        // Catchers are left out because they work the opposite way: enabled while the button is
        // off.
        if (!w->hit_target() || dynamic_cast<Tap_Catcher*>(w) != nullptr) continue;
        if (first == nullptr) first = w;
        if (auto* b = dynamic_cast<Button*>(w)) {
            if (b->interactable() != on) b->set_interactable(on);
        } else if (w->enabled() != on) {
            // A game's own message button: disabled, it takes no taps and sends nothing.
            w->set_enabled(on);
        }
    }
    Tap_Catcher* catcher = button.get<Tap_Catcher>();
    // Made only when a node with a tap target is first turned off; later calls reuse it.
    if (catcher == nullptr && !on && first != nullptr) catcher = button.add<Tap_Catcher>();
    if (catcher != nullptr) {
        if (first != nullptr) {
            catcher->set_size(first->size());
            catcher->set_pivot(first->pivot());
            catcher->set_depth(first->depth());
        }
        // Equal states mean the catcher is wrong, as it must be the reverse of `on`.
        if (catcher->enabled() == on) catcher->set_enabled(!on);
    }
    if (plate == nullptr) plate = button.get<Sprite>();
    if (plate != nullptr) plate->set_dimmed(!on, dim_alpha);
}

Sprite& unavailable_plate(Builder& b, const std::string& name, eng::Vec2 at, eng::Vec2 size) {
    Sprite& s = b.sprite(name, kUnavailablePlate, at, size);
    s.set_unavailable(true);
    return s;
}

}  // namespace ui
