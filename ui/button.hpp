#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/pressable.hpp"
#include "ui/sprite.hpp"
#include "ui/widget.hpp"

namespace eng {
class Node;
}

namespace ui {

// A button: a click (or a script's press) sends its named message, with its
// int when it has one, to the target node, the way the game's screens bind
// handlers to buttons. Disabled, it takes no taps and sends nothing. Its
// looks (a tint and optionally another sprite per state) show on the Sprite
// of its own node.
class Button : public Widget, public eng::Pressable {
public:
    enum class State { Normal, Hover, Pressed, Disabled };
    struct Looks {
        Color hover_tint{0.9f, 0.9f, 0.9f, 1.0f};
        Color pressed_tint{0.7f, 0.7f, 0.7f, 1.0f};
        Color disabled_tint{1.0f, 1.0f, 1.0f, 1.0f};
        std::string hover_sprite;  // empty: the sprite's own
        std::string pressed_sprite;
        std::string disabled_sprite = kUnavailablePlate;  // the one look of what cannot be pressed now
    };

    Button() : Widget(true) {}

    // Message and target (nullptr: this button's own node).
    Button& set_message(eng::Node* target, std::string message);
    Button& set_message(eng::Node* target, std::string message, int arg);
    Button& set_arg(std::optional<int> arg) {
        arg_ = arg;
        return *this;
    }
    const std::string& message() const { return message_; }
    std::optional<int> arg() const { return arg_; }
    // nullptr when the target is gone.
    eng::Node* target() const;

    // The button's depth, and its picture's (the Sprite of its node) with it
    // when that lies lower: a press goes by the button's depth, so its plate
    // is drawn there too, never hidden under what the button lies over.
    Button& set_depth(int depth);

    bool interactable() const { return interactable_; }
    Button& set_interactable(bool on);
    bool interactive() const override { return hit_target() && interactable_; }

    State state() const;
    const Looks& looks() const;
    Button& set_looks(Looks looks);
    // Clip played through the ui system on each click (empty: none).
    const std::string& click_sound() const { return click_sound_; }
    Button& set_click_sound(std::string clip) {
        click_sound_ = std::move(clip);
        return *this;
    }
    // Called on each click after the message.
    void add_click_listener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

    // From a script: the same as a click; refused (logged) when the button
    // is hidden or disabled, as a player could not press it either.
    void press() override;
    // The click itself: sound, message, listeners.
    void click();

    void awake() override { apply_looks(); }
    void on_enable() override;
    void on_hover(bool over) override;
    void on_press(bool down) override;
    void on_click() override { click(); }

private:
    void apply_looks();

    std::uint64_t target_id_ = 0;  // 0: own node
    std::string message_;
    std::optional<int> arg_;
    bool interactable_ = true;
    bool hovered_ = false;
    bool pressed_ = false;
    // Null: the default looks, which nearly every button keeps (one shared copy).
    std::unique_ptr<Looks> looks_;
    std::string click_sound_;
    std::vector<std::function<void()>> listeners_;
};

}  // namespace ui
