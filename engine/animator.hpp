#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim_clip.hpp"
#include "engine/behaviour.hpp"

namespace eng {

// One condition of a transition on the animator's parameters.
struct AnimCondition {
    enum class Kind { Trigger, BoolIs, IntEquals, IntNotEquals, IntGreater, IntLess };
    Kind kind = Kind::Trigger;
    std::string parameter;
    int value = 0;  // the int compared, or 1 / 0 for a bool

    static AnimCondition trigger(std::string name) { return {Kind::Trigger, std::move(name), 0}; }
    static AnimCondition is(std::string name, bool v) { return {Kind::BoolIs, std::move(name), v ? 1 : 0}; }
    static AnimCondition equals(std::string name, int v) { return {Kind::IntEquals, std::move(name), v}; }
    static AnimCondition not_equals(std::string name, int v) { return {Kind::IntNotEquals, std::move(name), v}; }
    static AnimCondition greater(std::string name, int v) { return {Kind::IntGreater, std::move(name), v}; }
    static AnimCondition less(std::string name, int v) { return {Kind::IntLess, std::move(name), v}; }
};

// States (each plays one clip) and the transitions between them. Shared by
// every animator made from one template; built in code:
//
//   auto c = std::make_shared<AnimatorController>();
//   c->state("idle", idle).state("hit", hit)
//    .on_trigger(kAnyState, "hit", "hit")   // from any state
//    .after("hit", "idle");                 // when its clip has played once
class AnimatorController {
public:
    static constexpr std::string_view kAnyState = "*";

    struct State {
        std::string name;
        AnimClipPtr clip;  // may be empty: a state that animates nothing
        float speed = 1.0f;
    };
    struct Transition {
        int from = -1;  // state index; -1 from any state
        int to = 0;
        std::vector<AnimCondition> conditions;  // all must hold
        float exit_time = -1.0f;                // >= 0: also wait until the state's clip has played this fraction
        bool to_self = true;                    // an any-state transition may restart the state it is in
    };

    // The first state added is the default one.
    AnimatorController& state(std::string name, AnimClipPtr clip = nullptr, float speed = 1.0f);
    AnimatorController& set_default(std::string_view name);
    // Unknown state names are logged and the transition is left out.
    AnimatorController& transition(std::string_view from, std::string_view to, std::vector<AnimCondition> conditions,
                                   float exit_time = -1.0f, bool to_self = true);
    AnimatorController& on_trigger(std::string_view from, std::string_view to, std::string trigger) {
        return transition(from, to, {AnimCondition::trigger(std::move(trigger))});
    }
    AnimatorController& on_bool(std::string_view from, std::string_view to, std::string name, bool value) {
        return transition(from, to, {AnimCondition::is(std::move(name), value)}, -1.0f, false);
    }
    AnimatorController& on_int(std::string_view from, std::string_view to, std::string name, int value) {
        return transition(from, to, {AnimCondition::equals(std::move(name), value)}, -1.0f, false);
    }
    AnimatorController& after(std::string_view from, std::string_view to, float exit_time = 1.0f) {
        return transition(from, to, {}, exit_time);
    }

    const std::vector<State>& states() const { return states_; }
    const std::vector<Transition>& transitions() const { return transitions_; }
    int default_state() const { return default_state_; }
    int find(std::string_view name) const;  // -1 if none

private:
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    int default_state_ = 0;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

// Plays a controller's states on its node, advanced by the frame time in its
// late step (so parameters set in this frame's updates take effect this
// frame), the same with or without a window. Each advance moves the state's
// time on, then takes the first transition whose conditions hold (any-state
// transitions first), consuming the triggers it used; the new state starts
// at time 0. Triggers stay set until a transition uses them. Parameters of
// any name may be set; unset ones read false / 0. Enabling it again
// restarts the default state and keeps the parameters.
class Animator : public Behaviour {
public:
    explicit Animator(AnimatorControllerPtr controller = nullptr);

    void set_controller(AnimatorControllerPtr controller);
    const AnimatorControllerPtr& controller() const { return controller_; }

    void set_trigger(std::string_view name);
    void reset_trigger(std::string_view name);
    bool trigger_set(std::string_view name) const;
    void set_bool(std::string_view name, bool value);
    bool get_bool(std::string_view name) const;
    void set_int(std::string_view name, int value);
    int get_int(std::string_view name) const;

    // "" without a controller.
    const std::string& state_name() const;
    bool in_state(std::string_view name) const { return state_name() == name; }
    // Seconds in the current state, and that in lengths of its clip.
    float state_time() const { return state_time_; }
    float normalized_time() const;
    float speed() const { return speed_; }
    void set_speed(float speed);
    // Interface animations keep playing while the game's time scale is 0.
    void set_unscaled_time(bool unscaled) { unscaled_ = unscaled; }

    // Moves it on by dt seconds (its late step calls this with the frame time).
    void advance(float dt);
    void restart();

    void on_enable() override;
    void late_update() override;

private:
    void enter(int state);
    bool holds(const AnimCondition& c) const;
    void apply();

    AnimatorControllerPtr controller_;
    int state_ = -1;
    float state_time_ = 0.0f;
    float speed_ = 1.0f;
    bool unscaled_ = false;
    std::map<std::string, bool, std::less<>> triggers_;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, int, std::less<>> ints_;
    std::vector<AnimClip::Target> targets_;
};

}  // namespace eng
