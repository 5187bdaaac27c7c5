/*
 * Gathers input events in the fed_ fields and turns them into one frame's steady state when latch
 * runs. Queries read only the latched fields, so events fed in mid-frame stay unseen until the
 * next latch. Keys are bits of a 64-bit mask, and the named controls are pairs of such masks.
 */
#include "engine/input.hpp"

#include <utility>

namespace eng {
namespace {
// Needs each Key value to stay below 64, the width of the mask.
std::uint64_t key_bit(Key key) { return std::uint64_t{1} << static_cast<unsigned>(key); }

struct Control {
    std::string_view name;
    std::uint64_t negative;
    std::uint64_t positive;
};

// Any key of a mask is enough for its side. Fire1 has empty masks because the button queries
// answer it from the pointer state; its axis therefore reads 0.
const Control kControls[] = {
    {"Horizontal", key_bit(Key::Left) | key_bit(Key::A), key_bit(Key::Right) | key_bit(Key::D)},
    {"Vertical", key_bit(Key::Down) | key_bit(Key::S), key_bit(Key::Up) | key_bit(Key::W)},
    {"Jump", 0, key_bit(Key::Space)},
    {"Fire1", 0, 0},  // the pointer
};

const Control* control(std::string_view name) {
    for (const Control& c : kControls)
        if (c.name == name) return &c;
    return nullptr;
}
}  // namespace

std::optional<Key> letter_key(char c) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c < 'a' || c > 'z') return std::nullopt;
    // Relies on Key listing A to Z without gaps: 'C' becomes 'c', then Key::A + 2, which is
    // Key::C.
    return static_cast<Key>(static_cast<int>(Key::A) + (c - 'a'));
}

bool Input::key_pressed(Key key) const { return (keys_ & key_bit(key)) != 0; }
bool Input::key_down(Key key) const { return (keys_down_ & key_bit(key)) != 0; }
bool Input::key_held(Key key) const { return (keys_held_ & key_bit(key)) != 0; }

float Input::axis(std::string_view name) const {
    const Control* c = control(name);
    if (c == nullptr) return 0.0f;
    float v = 0.0f;
    // Opposite keys held together cancel out to 0.
    if ((keys_held_ & c->positive) != 0) v += 1.0f;
    if ((keys_held_ & c->negative) != 0) v -= 1.0f;
    return v;
}

bool Input::button_held(std::string_view name) const {
    const Control* c = control(name);
    if (c == nullptr) return false;
    // down_ counts too, so a press and release between two latches still reads as held for one
    // frame. The key masks below do the same.
    if (name == "Fire1") return held_ || down_;
    return (keys_held_ & (c->positive | c->negative)) != 0 || (keys_down_ & (c->positive | c->negative)) != 0;
}

bool Input::button_down(std::string_view name) const {
    const Control* c = control(name);
    if (c == nullptr) return false;
    if (name == "Fire1") return down_;
    return (keys_down_ & (c->positive | c->negative)) != 0;
}

void Input::feed_pointer_down(Vec2 p) {
    fed_down_ = true;
    fed_held_ = true;
    fed_position_ = p;
    fed_down_position_ = p;
}

void Input::feed_pointer_move(Vec2 p) { fed_position_ = p; }

void Input::feed_pointer_up(Vec2 p) {
    fed_up_ = true;
    fed_held_ = false;
    fed_position_ = p;
}

void Input::feed_back() { fed_back_ = true; }

void Input::feed_text(std::string text) { fed_text_ += text; }

// Sets neither the down nor the held bit; those come from feed_key_down.
void Input::feed_key(Key key) { fed_keys_ |= key_bit(key); }

void Input::feed_key_down(Key key) {
    fed_keys_down_ |= key_bit(key);
    fed_keys_held_ |= key_bit(key);
}

void Input::feed_key_up(Key key) { fed_keys_held_ &= ~key_bit(key); }

// A press already fed stays in fed_keys_down_, so the next frame still sees it go down.
void Input::release_keys() { fed_keys_held_ = 0; }

void Input::latch() {
    down_ = fed_down_;
    up_ = fed_up_;
    held_ = fed_held_;
    back_ = fed_back_;
    position_ = fed_position_;
    // Without a new press, the position of the last one stays readable, for instance during a
    // drag.
    if (fed_down_) down_position_ = fed_down_position_;
    // The swap hands last frame's text to the feed, so it must be cleared before new text is added
    // to it.
    text_.swap(fed_text_);
    fed_text_.clear();
    keys_ = fed_keys_;
    keys_down_ = fed_keys_down_;
    keys_held_ = fed_keys_held_;
    wheel_ = fed_wheel_;

    fed_down_ = false;
    fed_up_ = false;
    fed_back_ = false;
    fed_keys_ = 0;
    fed_keys_down_ = 0;
    fed_wheel_ = 0.0f;
    // held keys, held and position carry over: the pointer stays where it was.
}

}  // namespace eng
