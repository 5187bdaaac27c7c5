/*
 * Plays one clip at a time from a list of named clips. play picks a clip, resolves its targets and
 * writes its first frame; late_update then feeds the frame time to advance, which moves time_ on
 * and applies the clip until it finishes. current_ is an index into clips_, and targets_ belongs
 * to the clip that play resolved. Stopping only clears playing_, so the nodes keep the values
 * written last.
 */
#include "engine/anim_legacy.hpp"

#include <cmath>

#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"

namespace eng {

namespace {
// current_name returns a reference, so the empty name needs an object that outlives the call.
const std::string kNone;
}

LegacyAnimation::LegacyAnimation(std::vector<AnimClipPtr> clips, bool play_automatically)
    : play_automatically_(play_automatically) {
    for (auto& c : clips) add_clip(std::move(c));
}

void LegacyAnimation::add_clip(AnimClipPtr clip) {
    if (!clip) return;
    for (auto& c : clips_) {
        if (c->name() == clip->name()) {
            // Replaced in its slot, so current_ and the other indices stay valid.
            c = std::move(clip);  // the same name replaces the older clip
            return;
        }
    }
    clips_.push_back(std::move(clip));
}

bool LegacyAnimation::has_clip(std::string_view name) const {
    for (const auto& c : clips_) {
        if (c->name() == name) return true;
    }
    return false;
}

bool LegacyAnimation::play(std::string_view name) {
    int found = -1;
    if (name.empty()) {
        found = clips_.empty() ? -1 : 0;
    } else {
        for (std::size_t i = 0; i < clips_.size(); ++i) {
            if (clips_[i]->name() == name) found = static_cast<int>(i);
        }
    }
    if (found < 0) {
        log_warn("animation on '" + node().name() + "': no clip '" + std::string(name) + "'");
        return false;
    }
    current_ = found;
    playing_ = true;
    time_ = 0.0f;
    const AnimClip& clip = *clips_[static_cast<std::size_t>(found)];
    clip.resolve(node(), targets_);
    clip.apply(world(), targets_, 0.0f);
    return true;
}

void LegacyAnimation::stop() { playing_ = false; }

void LegacyAnimation::set_speed(float speed) { speed_ = std::isfinite(speed) && speed > 0.0f ? speed : 0.0f; }

const std::string& LegacyAnimation::current_name() const {
    return current_ < 0 ? kNone : clips_[static_cast<std::size_t>(current_)]->name();
}

void LegacyAnimation::on_enable() {
    if (play_automatically_ && !clips_.empty()) play();
}

void LegacyAnimation::late_update() {
    const Clock& clock = world().clock();
    advance(unscaled_ ? clock.unscaled_dt() : clock.dt());
}

void LegacyAnimation::advance(float dt) {
    if (!playing_ || current_ < 0) return;
    // A zero, negative or non-finite step adds no time, but the clip is still applied below.
    if (std::isfinite(dt) && dt > 0.0f) time_ += dt * speed_;
    const AnimClip& clip = *clips_[static_cast<std::size_t>(current_)];
    clip.apply(world(), targets_, clip.clip_time(time_));
    // Tested after apply, so the values at the clip's end are written before playing stops.
    if (clip.finished(time_)) playing_ = false;
}

}  // namespace eng
