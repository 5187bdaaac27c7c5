#pragma once

#include <cstdint>
#include <string>

#include "engine/pressable.hpp"
#include "ui/widget.hpp"

namespace eng {
class Node;
}

namespace ui {

// An on/off switch. A click flips it; in a group (non-zero) a click only
// turns it on and turns the others of the group off. The check mark node is
// shown while it is on. Each change sends its message with the new value
// (bool) to the target node.
class Toggle : public Widget, public eng::Pressable {
public:
    Toggle() : Widget(true) {}

    bool value() const { return value_; }
    // notify: send the message when the value changes.
    void set_value(bool on, bool notify = true);
    int group() const { return group_; }
    Toggle& set_group(int group) {
        group_ = group;
        return *this;
    }
    Toggle& set_checkmark(eng::Node* checkmark);
    eng::Node* checkmark() const;
    // nullptr target: this toggle's own node.
    Toggle& set_message(eng::Node* target, std::string message);
    const std::string& message() const { return message_; }
    bool interactable() const { return interactable_; }
    Toggle& set_interactable(bool on) {
        interactable_ = on;
        return *this;
    }
    bool interactive() const override { return hit_target() && interactable_; }

    void press() override;
    void on_click() override;

private:
    void show_checkmark();
    void turn_off_group();

    bool value_ = false;
    int group_ = 0;
    bool interactable_ = true;
    std::uint64_t checkmark_id_ = 0;
    std::uint64_t target_id_ = 0;
    std::string message_;
};

}  // namespace ui
