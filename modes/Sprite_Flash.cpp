#include "modes/Sprite_Flash.hpp"

#include <cstdint>

#include "engine/node.hpp"
#include "engine/routine.hpp"
#include "engine/sprite.hpp"

void Sprite_Flash::awake() {
    if (Target == nullptr) Target = node().get<eng::Sprite>();
}

void Sprite_Flash::Flash(float seconds, float delay) {
    // A flash that replaces a running one keeps the colours from before both.
    if (!flashing_ && Target != nullptr) own_ = Target->tint();
    stop_routine("Blink");
    start_routine(Blink(seconds, delay), "Blink");
}

eng::Routine Sprite_Flash::Blink(float seconds, float delay) {
    flashing_ = true;
    if (delay > 0.0f) co_await eng::wait_seconds(delay);
    constexpr float kHalf = 0.1f;
    // The hit's red, as the enemies' shields flash theirs.
    const eng::Rgba hit{own_.r, static_cast<std::uint8_t>(own_.g * 5 / 8), static_cast<std::uint8_t>(own_.b * 5 / 8),
                        own_.a};
    bool red = true;
    for (float left = seconds; left > 0.0f; left -= kHalf) {
        if (Target != nullptr) Target->set_tint(red ? hit : own_);
        red = !red;
        co_await eng::wait_seconds(kHalf);
    }
    if (Target != nullptr) Target->set_tint(own_);
    flashing_ = false;
}
