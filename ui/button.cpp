/*
 * Turns input and script presses into a sound, a message and listener calls, and shows the
 * button's state on the Sprite beside it. Hover, press and enable changes set flags, state() ranks
 * them, and apply_looks() repaints from the result, so code that changes a flag must call it
 * afterwards. Player clicks and press() both end in click(), which does the sending.
 */
#include "ui/button.hpp"
#include "engine/art_atlas.hpp"

#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "ui/sprite.hpp"
#include "ui/ui_system.hpp"

namespace ui {

Button& Button::set_message(eng::Node* target, std::string message) {
    // An id is kept and not the pointer, so a target destroyed later is found missing at click
    // time instead of being reached through a dangling pointer.
    target_id_ = target != nullptr ? target->id() : 0;
    message_ = std::move(message);
    arg_.reset();
    return *this;
}

Button& Button::set_message(eng::Node* target, std::string message, int arg) {
    // The two-argument form resets arg_, so the argument is stored after it.
    set_message(target, std::move(message));
    arg_ = arg;
    return *this;
}

eng::Node* Button::target() const {
    if (target_id_ == 0) return &node();
    eng::Node* n = world().by_id(target_id_);
    // A node marked destroyed may still be found by its id, so it counts as gone too.
    return n != nullptr && !n->is_destroyed() ? n : nullptr;
}

Button& Button::set_interactable(bool on) {
    interactable_ = on;
    // Dropping the press here keeps a button disabled while held from coming back as Pressed. The
    // hover flag stays, so it may return as Hover.
    if (!on) pressed_ = false;
    apply_looks();
    return *this;
}

Button::State Button::state() const {
    // The order is the ranking: disabled beats pressed, and pressed beats hover, so a held button
    // under the pointer shows as Pressed.
    if (!interactable_) return State::Disabled;
    if (pressed_) return State::Pressed;
    if (hovered_) return State::Hover;
    return State::Normal;
}

const Button::Looks& Button::looks() const {
    static const Looks kDefault;
    return looks_ ? *looks_ : kDefault;
}

Button& Button::set_looks(Looks looks) {
    looks_ = std::make_unique<Looks>(std::move(looks));
    apply_looks();
    return *this;
}

void Button::on_enable() {
    // A button hidden while held comes back unpressed.
    pressed_ = false;
    hovered_ = false;
    apply_looks();
}

void Button::on_hover(bool over) {
    hovered_ = over;
    apply_looks();
}

void Button::on_press(bool down) {
    pressed_ = down;
    apply_looks();
}

Button& Button::set_depth(int depth) {
    Widget::set_depth(depth);
    // The picture is only ever raised. Going to depth 5 lifts a sprite at 2 to 5, but going back
    // to 1 leaves it at 5.
    if (Sprite* sprite = node().get<Sprite>(); sprite != nullptr && sprite->depth() < depth) sprite->set_depth(depth);
    return *this;
}

void Button::apply_looks() {
    Sprite* sprite = node().get<Sprite>();
    if (sprite == nullptr) return;
    const Looks& l = looks();
    switch (state()) {
        // White and an empty name undo the tint and sprite of the state before.
        case State::Normal: sprite->set_look(Color::white(), {}); break;
        case State::Hover: sprite->set_look(l.hover_tint, l.hover_sprite); break;
        case State::Pressed:
            // Without a sprite of its own, a held button shows its picture pushed in.
            sprite->set_look(l.pressed_tint, l.pressed_sprite.empty() && !sprite->sprite_name().empty()
                                                 ? eng::art_pressed(sprite->sprite_name())
                                                 : l.pressed_sprite);
            break;
        case State::Disabled: sprite->set_look(l.disabled_tint, l.disabled_sprite); break;
    }
}

void Button::press() {
    if (!shown() || !interactable_) {
        eng::log_warn("button \"" + node().name() + "\" is " + (shown() ? "disabled" : "hidden") + ": press ignored");
        return;
    }
    click();
}

void Button::click() {
    // Checked again because on_click() comes straight here, without the tests in press().
    if (!interactable_) return;
    if (const UiSystem* system = UiSystem::of(world())) system->play_click(click_sound_);
    if (!message_.empty()) {
        eng::Node* to = target();
        // A missing target stops only the message; the listeners below still run.
        if (to == nullptr) {
            eng::log_warn("button \"" + node().name() + "\": target of \"" + message_ + "\" is gone");
        } else {
            eng::MsgArg arg = arg_ ? eng::MsgArg(*arg_) : eng::MsgArg();
            world().send(to, message_, arg, true);
        }
    }
    // Listeners may add listeners; index loop over the ones present now.
    for (std::size_t i = 0, n = listeners_.size(); i < n; ++i) listeners_[i]();
}

}  // namespace ui
