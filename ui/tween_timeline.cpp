#include "ui/tween_timeline.hpp"

#include <cmath>

namespace ui {

float apply_ease(Ease ease, float t) {
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::In: return t * t;
        case Ease::Out: return t * (2.0f - t);
        case Ease::InOut: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    }
    return t;
}

void TweenTimeline::play(bool forward) {
    direction_ = forward ? 1 : -1;
    delay_left_ = delay > 0.0f ? delay : 0.0f;
    running_ = true;
}

void TweenTimeline::reset() {
    factor_ = direction_ > 0 ? 0.0f : 1.0f;
    delay_left_ = delay > 0.0f ? delay : 0.0f;
    running_ = false;
}

void TweenTimeline::set_factor(float factor) {
    if (!(factor > 0.0f)) factor = 0.0f;
    if (factor > 1.0f) factor = 1.0f;
    factor_ = factor;
}

bool TweenTimeline::advance(float dt) {
    if (!running_ || !(dt > 0.0f)) return false;
    if (delay_left_ > 0.0f) {
        delay_left_ -= dt;
        if (delay_left_ > 0.0f) return false;
        dt = -delay_left_;  // the part of the frame after the delay
        delay_left_ = 0.0f;
        if (!(dt > 0.0f)) return false;
    }
    // A zero (or broken) duration jumps to the end; a loop of no length would
    // otherwise spin forever.
    if (!(duration > 0.0f)) {
        factor_ = direction_ > 0 ? 1.0f : 0.0f;
        running_ = false;
        return true;
    }
    factor_ += dt / duration * static_cast<float>(direction_);
    switch (style) {
        case TweenStyle::Once:
            // Only the end it heads for finishes it.
            if (direction_ > 0 ? factor_ >= 1.0f : factor_ <= 0.0f) {
                factor_ = direction_ > 0 ? 1.0f : 0.0f;
                running_ = false;
                return true;
            }
            return false;
        case TweenStyle::Loop:
            if (factor_ > 1.0f || factor_ < 0.0f) factor_ -= std::floor(factor_);
            return false;
        case TweenStyle::PingPong:
            // Each end crossed turns the direction; many at once in a long frame.
            while (factor_ > 1.0f || factor_ < 0.0f) {
                factor_ = factor_ > 1.0f ? 2.0f - factor_ : -factor_;
                direction_ = -direction_;
            }
            return false;
    }
    return false;
}

}  // namespace ui
