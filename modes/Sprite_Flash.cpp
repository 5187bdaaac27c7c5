#include "modes/Sprite_Flash.hpp"

#include "engine/node.hpp"
#include "engine/routine.hpp"
#include "engine/sprite.hpp"

void Sprite_Flash::awake() {
    if (Target == nullptr) Target = node().get<eng::Sprite>();
}

void Sprite_Flash::Flash(float seconds, float delay) {
    stop_routine("Blink");
    start_routine(Blink(seconds, delay), "Blink");
}

eng::Routine Sprite_Flash::Blink(float seconds, float delay) {
    flashing_ = true;
    if (delay > 0.0f) co_await eng::wait_seconds(delay);
    constexpr float kHalf = 0.1f;
    bool dim = true;
    for (float left = seconds; left > 0.0f; left -= kHalf) {
        if (Target != nullptr) Target->set_alpha(dim ? 0.25f : 1.0f);
        dim = !dim;
        co_await eng::wait_seconds(kHalf);
    }
    if (Target != nullptr) Target->set_alpha(1.0f);
    flashing_ = false;
}
