#pragma once

namespace ui {

enum class TweenStyle { Once, Loop, PingPong };
enum class Ease { Linear, In, Out, InOut };

// Eased value of t in 0..1 (t outside is clamped).
float apply_ease(Ease ease, float t);

// The time line of one tween: a factor moving between 0 and 1 at 1/duration
// per second, in the play direction, after an initial delay. Once stops at the
// end it heads for, Loop wraps round, PingPong turns back at each end.
class TweenTimeline {
public:
    float duration = 1.0f;
    float delay = 0.0f;
    TweenStyle style = TweenStyle::Once;
    Ease ease = Ease::Linear;

    // Runs toward 1 (forward) or toward 0 (back) from the current factor; the
    // delay counts again.
    void play(bool forward);
    void stop() { running_ = false; }
    // Back to the start of the current direction (0 forward, 1 back), stopped
    // until played again.
    void reset();
    // Jumps to a raw factor (clamped to 0..1).
    void set_factor(float factor);

    // Advances by dt seconds; returns true when a Once run reaches its end in
    // this call (the moment on-finished handlers run).
    bool advance(float dt);

    float factor() const { return factor_; }
    // The factor through the easing curve: what a tween applies.
    float value() const { return apply_ease(ease, factor_); }
    bool running() const { return running_; }
    bool forward() const { return direction_ > 0; }

private:
    float factor_ = 0.0f;
    float delay_left_ = 0.0f;
    int direction_ = 1;
    bool running_ = false;
};

}  // namespace ui
