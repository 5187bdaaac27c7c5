#pragma once
// Makes one sprite blink: after a delay it is shown and hidden in turn every
// 0.1 s of game time for the given seconds, then shown again. A new flash
// replaces one still running.

#include "engine/behaviour.hpp"

namespace eng {
class Sprite;
}

class Sprite_Flash : public eng::Behaviour {
public:
    eng::Sprite* Target = nullptr;  // the sprite on this node when unset

    void awake() override;
    void Flash(float seconds, float delay);
    bool flashing() const { return flashing_; }

private:
    eng::Routine Blink(float seconds, float delay);
    bool flashing_ = false;
};
