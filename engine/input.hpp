#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/vec2.hpp"

namespace eng {

enum class Key {
    F11,
    F12,
    Enter,
    Backspace,
    Delete,
    Tab,
    Left,
    Right,
    Home,
    End,
    Up,
    Down,
    Space,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z
};

// The letter key of 'a'..'z' (either case); nullopt for anything else.
std::optional<Key> letter_key(char c);

// Pointer and keys as seen by one frame. Screen coordinates are virtual units
// (720 x 1280), origin top-left, y down; world coordinates come from cameras.
// Events are fed at any time and latched at the start of a frame.
class Input {
public:
    static constexpr float kScreenWidth = 720.0f;
    static constexpr float kScreenHeight = 1280.0f;

    bool pointer_down() const { return down_; }  // pressed this frame
    bool pointer_held() const { return held_; }  // held at the end of this frame's events
    bool pointer_up() const { return up_; }      // released this frame
    Vec2 pointer_position() const { return position_; }
    Vec2 pointer_down_position() const { return down_position_; }
    bool back_pressed() const { return back_; }
    const std::string& text() const { return text_; }  // UTF-8 typed this frame
    bool key_pressed(Key key) const;                   // pressed this frame, key repeats included (editing)
    bool key_down(Key key) const;                      // went down this frame (no repeats)
    bool key_held(Key key) const;                      // held at the end of this frame's events
    // Named virtual controls: "Horizontal" (left/right arrows, a/d) and
    // "Vertical" (down/up arrows, s/w) read -1, 0 or 1 with no smoothing;
    // "Jump" is the space bar, "Fire1" the pointer. An unknown name reads 0 /
    // false.
    float axis(std::string_view name) const;
    bool button_held(std::string_view name) const;
    bool button_down(std::string_view name) const;
    float wheel() const { return wheel_; }  // wheel steps this frame, positive away from the user

    void feed_pointer_down(Vec2 p);
    void feed_pointer_move(Vec2 p);
    void feed_pointer_up(Vec2 p);
    void feed_back();
    void feed_text(std::string text);
    void feed_key(Key key);       // a press or a key repeat
    void feed_key_down(Key key);  // the key went down (not a repeat)
    void feed_key_up(Key key);
    void release_keys();  // focus lost: nothing stays held
    void feed_wheel(float steps) { fed_wheel_ += steps; }

    // Makes the fed events this frame's state and clears the feed.
    void latch();

private:
    // This frame.
    bool down_ = false;
    bool held_ = false;
    bool up_ = false;
    bool back_ = false;
    Vec2 position_{};
    Vec2 down_position_{};
    std::string text_;
    std::uint64_t keys_ = 0;
    std::uint64_t keys_down_ = 0;
    std::uint64_t keys_held_ = 0;
    float wheel_ = 0.0f;

    // Fed since the last latch.
    bool fed_down_ = false;
    bool fed_up_ = false;
    bool fed_held_ = false;
    bool fed_back_ = false;
    Vec2 fed_position_{};
    Vec2 fed_down_position_{};
    std::string fed_text_;
    std::uint64_t fed_keys_ = 0;
    std::uint64_t fed_keys_down_ = 0;
    std::uint64_t fed_keys_held_ = 0;
    float fed_wheel_ = 0.0f;
};

}  // namespace eng
