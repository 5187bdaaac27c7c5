#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/behaviour.hpp"
#include "engine/vec2.hpp"
#include "ui/color.hpp"
#include "ui/tween_timeline.hpp"

namespace eng {
class Node;
}

namespace ui {

// A value moved from `from` to `to` over time on its node. Plays forward
// (toward `to`) or back, resets, and calls its on-finished listeners (and
// sends its finished message) when a Once run reaches its end. Runs on real
// time by default, so tweens keep moving while the game is paused.
class Tween : public eng::Behaviour {
public:
    TweenTimeline& timeline() { return timeline_; }
    const TweenTimeline& timeline() const { return timeline_; }
    Tween& set_duration(float seconds) {
        timeline_.duration = seconds;
        return *this;
    }
    Tween& set_delay(float seconds) {
        timeline_.delay = seconds;
        return *this;
    }
    Tween& set_style(TweenStyle style) {
        timeline_.style = style;
        return *this;
    }
    Tween& set_ease(Ease ease) {
        timeline_.ease = ease;
        return *this;
    }
    bool ignore_time_scale() const { return ignore_time_scale_; }
    Tween& set_ignore_time_scale(bool on) {
        ignore_time_scale_ = on;
        return *this;
    }

    void play_forward() { timeline_.play(true); }
    void play_reverse() { timeline_.play(false); }
    void play(bool forward) { timeline_.play(forward); }
    // Back to the start of the current direction, applied at once, stopped.
    void reset_to_beginning();
    // Applies the value at the current factor.
    void sample() { apply(timeline_.value()); }
    bool playing() const { return timeline_.running(); }

    void add_finished_listener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    // nullptr target: the tween's own node.
    Tween& set_finished_message(eng::Node* target, std::string message);

    void update() override;

protected:
    // Sets the tweened value for an eased factor t (0 at `from`, 1 at `to`).
    virtual void apply(float t) = 0;

private:
    void finished();

    TweenTimeline timeline_;
    bool ignore_time_scale_ = true;
    std::vector<std::function<void()>> listeners_;
    std::uint64_t target_id_ = 0;
    std::string message_;
};

// The node's local position.
class TweenPosition : public Tween {
public:
    TweenPosition(eng::Vec2 from, eng::Vec2 to) : from(from), to(to) {}
    eng::Vec2 from;
    eng::Vec2 to;

protected:
    void apply(float t) override;
};

// The node's local scale.
class TweenScale : public Tween {
public:
    TweenScale(eng::Vec2 from, eng::Vec2 to) : from(from), to(to) {}
    eng::Vec2 from;
    eng::Vec2 to;

protected:
    void apply(float t) override;
};

// The alpha of the node's widget, or of its panel when it has no widget.
class TweenAlpha : public Tween {
public:
    TweenAlpha(float from, float to) : from(from), to(to) {}
    float from;
    float to;

protected:
    void apply(float t) override;
};

// The colour (alpha included) of the node's widget.
class TweenColor : public Tween {
public:
    TweenColor(Color from, Color to) : from(from), to(to) {}
    Color from;
    Color to;

protected:
    void apply(float t) override;
};

}  // namespace ui
