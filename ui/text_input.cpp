/*
 * Edits a line of UTF-8 text from the frame's keyboard input while focused, mirrors it on a label
 * and draws a blinking caret there. The caret and the limit count code points while the string is
 * indexed in bytes, so byte_at converts between them before a cut or an insert. Edits that alter
 * the text end in changed(), which updates the label first and then calls the listeners; put() is
 * the silent step under both insert and set_value.
 */
#include "ui/text_input.hpp"

#include <cmath>

#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "ui/label.hpp"
#include "ui/text_layout.hpp"
#include "ui/ui_space.hpp"
#include "ui/ui_system.hpp"

namespace ui {
namespace {

// Printable characters only, whole UTF-8 sequences only.
std::string clean(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t len = utf8_sequence_length(text, i);
        std::uint32_t cp = utf8_decode(text, i);
        // utf8_decode gives 0xFFFD both for a broken byte and for a real U+FFFD character;
        // comparing the bytes keeps the real one.
        bool broken = cp == 0xFFFD && text.substr(i, len) != "\xEF\xBF\xBD";
        if (!broken && cp >= 0x20 && cp != 0x7F) out.append(text.substr(i, len));
        i += len;
    }
    return out;
}

std::size_t count_chars(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); i += utf8_sequence_length(text, i)) ++n;
    return n;
}

}  // namespace

std::size_t TextInput::length() const { return count_chars(value_); }

// Byte offset of the code point at index `chars`, stopping at the end of the text: in "aéb", 2
// gives 3 and 9 gives 4.
std::size_t TextInput::byte_at(std::size_t chars) const {
    std::size_t i = 0;
    for (std::size_t n = 0; n < chars && i < value_.size(); ++n) i += utf8_sequence_length(value_, i);
    return i;
}

void TextInput::set_value(std::string_view text) {
    value_.clear();
    caret_ = 0;
    // The result is ignored because clearing alone may already have altered the text, so changed()
    // has to run either way.
    put(text);
    changed();
}

TextInput& TextInput::set_max_length(std::size_t chars) {
    max_length_ = chars;
    if (max_length_ > 0 && length() > max_length_) {
        value_.resize(byte_at(max_length_));
        if (caret_ > max_length_) caret_ = max_length_;
        changed();
    }
    return *this;
}

TextInput& TextInput::set_label(Label* label) {
    label_ = label;
    label_node_ = label != nullptr ? label->node().id() : 0;
    if (label != nullptr) {
        label->set_markup(false);
        label->set_text(value_);
    }
    return *this;
}

TextInput& TextInput::set_submit_message(eng::Node* target, std::string message) {
    target_id_ = target != nullptr ? target->id() : 0;
    message_ = std::move(message);
    return *this;
}

void TextInput::insert(std::string_view text) {
    if (put(text)) changed();
}

bool TextInput::put(std::string_view text) {
    std::string add = clean(text);
    if (max_length_ > 0) {
        // The comparison keeps the unsigned subtraction from wrapping once the text fills the
        // limit. With a limit of 5 and 3 characters held, room is 2 and a pasted "abcd" is cut to
        // "ab".
        std::size_t room = max_length_ > length() ? max_length_ - length() : 0;
        std::size_t cut = 0;
        for (std::size_t n = 0; n < room && cut < add.size(); ++n) cut += utf8_sequence_length(add, cut);
        add.resize(cut);
    }
    if (add.empty()) return false;
    value_.insert(byte_at(caret_), add);
    caret_ += count_chars(add);
    return true;
}

void TextInput::backspace() {
    if (caret_ == 0) return;
    // Takes out the whole code point before the caret: in "aé" with the caret at 2, from is 1 and
    // two bytes go.
    std::size_t from = byte_at(caret_ - 1);
    value_.erase(from, byte_at(caret_) - from);
    --caret_;
    changed();
}

void TextInput::delete_forward() {
    if (caret_ >= length()) return;
    std::size_t from = byte_at(caret_);
    value_.erase(from, byte_at(caret_ + 1) - from);
    changed();
}

void TextInput::move_caret(long delta) {
    long pos = static_cast<long>(caret_) + delta;
    long len = static_cast<long>(length());
    // The position is signed so that a step left from 0 gives -1 and is clamped, where an unsigned
    // one would wrap to a huge value.
    caret_ = static_cast<std::size_t>(pos < 0 ? 0 : pos > len ? len : pos);
}

void TextInput::submit() {
    if (!message_.empty()) {
        eng::Node* to = target_id_ == 0 ? &node() : world().by_id(target_id_);
        if (to == nullptr || to->is_destroyed()) {
            eng::log_warn("text input \"" + node().name() + "\": target of \"" + message_ + "\" is gone");
        } else {
            world().send(to, message_, value_, true);
        }
    }
    // Code may call submit while another widget has the keyboard, so focus is taken away only if
    // this input holds it.
    if (UiSystem* system = UiSystem::of(world()); system != nullptr && system->focused() == this) {
        system->set_focus(nullptr);
    }
    focused_ = false;
}

// Hands out the stored pointer only while its node is still found by id and not destroyed; callers
// have to handle null.
Label* TextInput::label() const {
    if (label_ == nullptr) return nullptr;
    eng::Node* n = world().by_id(label_node_);
    return n != nullptr && !n->is_destroyed() ? label_ : nullptr;
}

void TextInput::changed() {
    if (Label* l = label()) l->set_text(value_);
    for (std::size_t i = 0, n = listeners_.size(); i < n; ++i) listeners_[i](value_);
}

void TextInput::update() {
    if (!focused_) return;
    const eng::Input& in = world().input();
    // Text goes in before the keys are handled and Enter comes last, so text typed in the same
    // frame as Enter is part of what is submitted.
    if (!in.text().empty()) insert(in.text());
    if (in.key_pressed(eng::Key::Backspace)) backspace();
    if (in.key_pressed(eng::Key::Delete)) delete_forward();
    if (in.key_pressed(eng::Key::Left)) move_caret(-1);
    if (in.key_pressed(eng::Key::Right)) move_caret(1);
    if (in.key_pressed(eng::Key::Home)) caret_home();
    if (in.key_pressed(eng::Key::End)) caret_end();
    if (in.key_pressed(eng::Key::Enter)) submit();
}

eng::DrawKey TextInput::draw_key() const {
    const Label* l = label();
    float order = l != nullptr ? l->sort_order() : sort_order();
    return {eng::DrawKey::kUiLayer, order + 0.5f};
}

bool TextInput::draw_visible() const {
    const Label* l = label();
    if (!focused_ || l == nullptr || !l->shown() || !draw_shown()) return false;
    // Shows during the first half of each second: 12.3 leaves 0.3 and shows, 12.7 leaves 0.7 and
    // hides.
    return std::fmod(world().clock().real_time(), 1.0) < 0.5;
}

void TextInput::draw(eng::RenderContext& context) {
    const Label* l = label();
    if (l == nullptr) return;
    int language = l->font_language();
    std::string_view text = value_;
    float before = context.measure_text(text.substr(0, byte_at(caret_)), l->font_size(), language);
    float width = context.measure_text(text, l->font_size(), language);
    Rect box = l->rect();
    // Finds where the label's text begins, to which the width before the caret is added. Centred
    // text 40 wide in a box at x 100 and 200 wide starts at 180; with 15 measured before the
    // caret, the caret stands at 195.
    float start = l->alignment() == Align::Left    ? box.x
                  : l->alignment() == Align::Right ? box.right() - width
                                                   : box.x + (box.w - width) * 0.5f;
    float h = static_cast<float>(l->font_size());
    Rect caret{start + before, box.y + (box.h - h) * 0.5f, 2.0f, h};
    Color c = l->color();
    c.a = l->final_alpha();
    context.fill_rect(to_screen(caret), to_rgba(c));
}

}  // namespace ui
