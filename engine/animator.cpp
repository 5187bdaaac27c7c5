/*
 * Builds graphs of animation states and runs them on nodes. The controller turns state names into
 * indices as transitions are added, so a state has to be added before a transition that names it.
 * The animator holds the current state, its time, the targets resolved for that state's clip and
 * the parameters. Each late step calls advance, which moves the time on, writes the state's values
 * and takes at most one transition.
 */
#include "engine/animator.hpp"

#include <cmath>

#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"

namespace eng {

namespace {
const std::string kNoState;

// Game code sets parameters every frame: a known name is found without
// building a key string.
template <class V>
void put(std::map<std::string, V, std::less<>>& map, std::string_view name, V value) {
    if (auto it = map.find(name); it != map.end()) {
        it->second = value;
    } else {
        map.emplace(std::string(name), value);
    }
}
}  // namespace

// ---------------------------------------------------------------- controller

AnimatorController& AnimatorController::state(std::string name, AnimClipPtr clip, float speed) {
    // find returns the first match, so a second state of the same name could not be reached by
    // name.
    if (find(name) >= 0) {
        log_warn("animator controller: state '" + name + "' added twice; the first one is kept");
        return *this;
    }
    // Zero is kept as a valid speed. Such a state stays at normalized time 0 if its clip has a
    // length, so it never reaches a positive exit time.
    if (!std::isfinite(speed) || speed < 0.0f) speed = 1.0f;
    states_.push_back({std::move(name), std::move(clip), speed});
    return *this;
}

AnimatorController& AnimatorController::set_default(std::string_view name) {
    const int i = find(name);
    if (i < 0) {
        log_warn("animator controller: no state '" + std::string(name) + "' to make the default");
    } else {
        default_state_ = i;
    }
    return *this;
}

AnimatorController& AnimatorController::transition(std::string_view from, std::string_view to,
                                                   std::vector<AnimCondition> conditions, float exit_time,
                                                   bool to_self) {
    // -1 stands for any state here but is also what find returns for an unknown name, so the check
    // below compares the name as well.
    const int f = from == kAnyState ? -1 : find(from);
    const int t = find(to);
    if ((f < 0 && from != kAnyState) || t < 0) {
        log_warn("animator controller: transition '" + std::string(from) + "' -> '" + std::string(to) +
                 "' names an unknown state; left out");
        return *this;
    }
    // A non-finite exit time becomes -1, which means no waiting at all.
    transitions_.push_back({f, t, std::move(conditions), std::isfinite(exit_time) ? exit_time : -1.0f, to_self});
    return *this;
}

int AnimatorController::find(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// ---------------------------------------------------------------- animator

Animator::Animator(AnimatorControllerPtr controller) : controller_(std::move(controller)) {}

void Animator::set_controller(AnimatorControllerPtr controller) {
    controller_ = std::move(controller);
    // The index and the targets refer to the old controller's states, so neither may outlive it.
    state_ = -1;
    targets_.clear();
    // A disabled animator is left without a state; on_enable restarts it later.
    if (active_and_enabled()) restart();
}

void Animator::restart() {
    if (!controller_ || controller_->states().empty()) {
        state_ = -1;
        return;
    }
    enter(controller_->default_state());
    // Writes the state's values at time 0 now and does not leave them to the next late step.
    apply();
}

void Animator::on_enable() { restart(); }

void Animator::late_update() {
    const Clock& clock = world().clock();
    advance(unscaled_ ? clock.unscaled_dt() : clock.dt());
}

void Animator::set_trigger(std::string_view name) { put(triggers_, name, true); }

void Animator::reset_trigger(std::string_view name) {
    auto it = triggers_.find(name);
    if (it != triggers_.end()) it->second = false;
}

bool Animator::trigger_set(std::string_view name) const {
    auto it = triggers_.find(name);
    return it != triggers_.end() && it->second;
}

void Animator::set_bool(std::string_view name, bool value) { put(bools_, name, value); }

bool Animator::get_bool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::set_int(std::string_view name, int value) { put(ints_, name, value); }

int Animator::get_int(std::string_view name) const {
    auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second;
}

const std::string& Animator::state_name() const {
    if (!controller_ || state_ < 0) return kNoState;
    return controller_->states()[static_cast<std::size_t>(state_)].name;
}

float Animator::normalized_time() const {
    if (!controller_ || state_ < 0) return 0.0f;
    const auto& s = controller_->states()[static_cast<std::size_t>(state_)];
    if (!s.clip || s.clip->length() <= 0.0f) return 1.0f;  // an empty state is done at once
    // Not wrapped for looping clips: 3 s in a state whose clip lasts 2 s, at speed 1, gives 1.5.
    // An exit time above 1 therefore waits for more than one pass.
    return state_time_ * s.speed * s.clip->speed() / s.clip->length();
}

void Animator::set_speed(float speed) {
    // A bad value leaves the current speed alone, unlike a bad state speed, which becomes 1.
    if (std::isfinite(speed) && speed >= 0.0f) speed_ = speed;
}

// Writes nothing to the nodes; each caller runs apply afterwards.
void Animator::enter(int state) {
    state_ = state;
    state_time_ = 0.0f;
    const auto& s = controller_->states()[static_cast<std::size_t>(state)];
    if (s.clip) {
        s.clip->resolve(node(), targets_);
    } else {
        targets_.clear();
    }
}

bool Animator::holds(const AnimCondition& c) const {
    switch (c.kind) {
        case AnimCondition::Kind::Trigger: return trigger_set(c.parameter);
        case AnimCondition::Kind::BoolIs: return get_bool(c.parameter) == (c.value != 0);
        case AnimCondition::Kind::IntEquals: return get_int(c.parameter) == c.value;
        case AnimCondition::Kind::IntNotEquals: return get_int(c.parameter) != c.value;
        case AnimCondition::Kind::IntGreater: return get_int(c.parameter) > c.value;
        case AnimCondition::Kind::IntLess: return get_int(c.parameter) < c.value;
    }
    return false;
}

void Animator::apply() {
    if (!controller_ || state_ < 0) return;
    const auto& s = controller_->states()[static_cast<std::size_t>(state_)];
    // The state's speed is applied here and the clip's own speed inside clip_time, the same
    // product that normalized_time uses.
    if (s.clip) s.clip->apply(world(), targets_, s.clip->clip_time(state_time_ * s.speed));
}

void Animator::advance(float dt) {
    if (!controller_ || controller_->states().empty()) return;
    // Covers an advance that comes before any state was entered, as after set_controller on a
    // disabled animator.
    if (state_ < 0 || static_cast<std::size_t>(state_) >= controller_->states().size())
        enter(controller_->default_state());
    if (std::isfinite(dt) && dt > 0.0f) state_time_ += dt * speed_;
    // The state's values at its new time, also when it is left now (a clip
    // ending on this frame shows its last key).
    apply();

    const auto& transitions = controller_->transitions();
    const AnimatorController::Transition* chosen = nullptr;
    // Any-state transitions first, then those of the current state.
    for (int pass = 0; pass < 2 && chosen == nullptr; ++pass) {
        for (const auto& t : transitions) {
            // Pass 0 sees only the any-state transitions and pass 1 only those of the current
            // state. Within a pass the transition added first wins.
            if (pass == 0 ? t.from != -1 : t.from != state_) continue;
            // on_bool and on_int turn to_self off. Their parameter keeps its value after the
            // change, so an any-state transition would otherwise restart its own target state on
            // every frame.
            if (pass == 0 && !t.to_self && t.to == state_) continue;
            if (t.exit_time >= 0.0f && normalized_time() < t.exit_time) continue;
            bool ok = true;
            // With no conditions ok stays true, so the exit time alone decides, as with after().
            for (const auto& c : t.conditions) ok = ok && holds(c);
            if (ok) {
                chosen = &t;
                break;
            }
        }
    }
    if (chosen != nullptr) {
        for (const auto& c : chosen->conditions) {
            // Cleared before the new state is entered, or the same trigger could start another
            // transition on the next advance.
            if (c.kind == AnimCondition::Kind::Trigger) reset_trigger(c.parameter);
        }
        enter(chosen->to);
        // The new state's first values go out in the same frame. Properties that only the old clip
        // animated keep what it wrote last.
        apply();
    }
}

}  // namespace eng
