#pragma once
// Makes one sprite blink: after a delay it is reddened and shown in its own
// colours in turn every 0.1 s of game time for the given seconds, then
// shown in its own colours again. It never fades: a wall under hit after hit
// blinks all the time and still reads as whole. A new flash replaces one
// still running.

#include "engine/behaviour.hpp"
#include "engine/render_types.hpp"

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
    eng::Rgba own_{};  // the sprite's colours before the blink
};
