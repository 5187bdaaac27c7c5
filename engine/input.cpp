#include "engine/input.hpp"

#include <utility>

namespace eng {
namespace {
std::uint32_t key_bit(Key key) { return 1u << static_cast<unsigned>(key); }
}  // namespace

bool Input::key_pressed(Key key) const { return (keys_ & key_bit(key)) != 0; }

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

void Input::feed_key(Key key) { fed_keys_ |= key_bit(key); }

void Input::latch() {
  down_ = fed_down_;
  up_ = fed_up_;
  held_ = fed_held_;
  back_ = fed_back_;
  position_ = fed_position_;
  if (fed_down_) down_position_ = fed_down_position_;
  text_.swap(fed_text_);
  fed_text_.clear();
  keys_ = fed_keys_;
  wheel_ = fed_wheel_;

  fed_down_ = false;
  fed_up_ = false;
  fed_back_ = false;
  fed_keys_ = 0;
  fed_wheel_ = 0.0f;
  // held and position carry over: the pointer stays where it was.
}

}  // namespace eng
