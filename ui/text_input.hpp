#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/render_context.hpp"
#include "ui/widget.hpp"

namespace eng {
class Node;
}

namespace ui {

class Label;

// A single line of typed text. A tap gives it the keyboard; typed and pasted
// text goes in at the caret (line breaks and control characters become
// nothing, broken UTF-8 is dropped), Backspace, Delete, Left, Right, Home and
// End edit, Enter submits: the message with the text as a string goes to the
// target and the keyboard is let go. The text shows on its label, with
// markup off since it is the player's own.
class TextInput : public Widget, public eng::Drawable {
public:
    TextInput() : Widget(true) {}

    const std::string& value() const { return value_; }
    // Replaces the text (cleaned and cut to the limit); the caret goes to the end.
    void set_value(std::string_view text);
    // Characters (code points) allowed; 0: no limit.
    std::size_t max_length() const { return max_length_; }
    TextInput& set_max_length(std::size_t chars);
    // Caret position in code points.
    std::size_t caret() const { return caret_; }
    TextInput& set_label(Label* label);
    // nullptr target: this input's own node.
    TextInput& set_submit_message(eng::Node* target, std::string message);
    void add_change_listener(std::function<void(const std::string&)> listener) {
        listeners_.push_back(std::move(listener));
    }
    bool focused() const { return focused_; }

    // Edits as the keyboard does (also used by update while focused).
    void insert(std::string_view text);
    void backspace();
    void delete_forward();
    void move_caret(long delta);
    void caret_home() { caret_ = 0; }
    void caret_end() { caret_ = length(); }
    void submit();

    bool wants_focus() const override { return true; }
    void on_focus(bool focused) override { focused_ = focused; }
    void update() override;

    // A blinking caret over the label while it has the keyboard.
    eng::DrawKey draw_key() const override;
    bool draw_visible() const override;
    void draw(eng::RenderContext& context) override;

private:
    // Inserts at the caret without telling anyone; false if nothing went in.
    bool put(std::string_view text);
    std::size_t length() const;
    std::size_t byte_at(std::size_t chars) const;
    Label* label() const;
    void changed();

    std::string value_;
    std::size_t max_length_ = 0;
    std::size_t caret_ = 0;
    bool focused_ = false;
    std::uint64_t label_node_ = 0;
    Label* label_ = nullptr;
    std::uint64_t target_id_ = 0;
    std::string message_;
    std::vector<std::function<void(const std::string&)>> listeners_;
};

}  // namespace ui
