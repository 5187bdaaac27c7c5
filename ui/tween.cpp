/*
 * Moves a tween on by one frame at a time: update() advances the timeline, sample() hands the
 * eased value to the subclass's apply(), and a run that ends goes on to finished(). That sends the
 * message first and then calls the listeners.
 */
#include "ui/tween.hpp"

#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "ui/panel.hpp"
#include "ui/widget.hpp"

namespace ui {
namespace {

eng::Vec2 lerp(eng::Vec2 a, eng::Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

}  // namespace

// After a reverse play the start is `to`: the timeline resets to factor 1 there, and sampling
// shows it without waiting for update().
void Tween::reset_to_beginning() {
    timeline_.reset();
    sample();
}

Tween& Tween::set_finished_message(eng::Node* target, std::string message) {
    target_id_ = target != nullptr ? target->id() : 0;
    message_ = std::move(message);
    return *this;
}

void Tween::update() {
    // A stopped tween applies nothing, so other code can set the same property meanwhile.
    if (!timeline_.running()) return;
    const eng::Clock& clock = world().clock();
    bool done = timeline_.advance(ignore_time_scale_ ? clock.unscaled_dt() : clock.dt());
    // The end value is applied before finished(), so handlers find the node in its final state.
    sample();
    if (done) finished();
}

void Tween::finished() {
    if (!message_.empty()) {
        eng::Node* to = target_id_ == 0 ? &node() : world().by_id(target_id_);
        if (to != nullptr && !to->is_destroyed()) {
            world().send(to, message_, {}, true);
        } else {
            eng::log_warn("tween on \"" + node().name() + "\": target of \"" + message_ + "\" is gone");
        }
    }
    for (std::size_t i = 0, n = listeners_.size(); i < n; ++i) listeners_[i]();
}

void TweenPosition::apply(float t) { node().set_local_position(lerp(from, to, t)); }

void TweenScale::apply(float t) { node().set_local_scale(lerp(from, to, t)); }

void TweenAlpha::apply(float t) {
    float a = from + (to - from) * t;
    if (Widget* w = node().get<Widget>()) {
        w->set_alpha(a);
    } else if (Panel* p = node().get<Panel>()) {
        p->set_alpha(a);
    }
}

void TweenColor::apply(float t) {
    if (Widget* w = node().get<Widget>()) w->set_color(lerp(from, to, t));
}

}  // namespace ui
