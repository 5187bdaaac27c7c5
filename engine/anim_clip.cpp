/*
 * Stores keyframes grouped by property and node path, and writes their values onto nodes. The
 * builder calls go through add_key, which keeps a track sorted by time and length_ no shorter than
 * the latest key. A player calls resolve to turn the tracks into a list of targets, clip_time to
 * map its own clock to the clip, and apply to write the values. Targets pair with tracks by index
 * alone, so a list has to come from the same clip, resolved after its last track was added.
 */
#include "engine/anim_clip.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim_target.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"

namespace eng {

// A negative or non-finite speed becomes 1. Zero is accepted and holds the clip at time 0.
AnimClip::AnimClip(std::string name, bool loop, float speed)
    : name_(std::move(name)), loop_(loop), speed_(std::isfinite(speed) && speed >= 0.0f ? speed : 1.0f) {}

AnimClip& AnimClip::set_length(float seconds) {
    // Only lengthens. With the last key at 2 s, a call with 1 changes nothing, and a call with 3
    // adds one second in which the tracks hold their last values.
    if (std::isfinite(seconds) && seconds > length_) length_ = seconds;
    return *this;
}

AnimClip& AnimClip::add_key(AnimProperty property, std::string path, Key key) {
    // A NaN time would break the ordering that the binary searches rely on, so it is turned away
    // before a track is made for it.
    if (!std::isfinite(key.time) || key.time < 0.0f) {
        log_warn("animation clip '" + name_ + "': key at a negative or non-finite time ignored");
        return *this;
    }
    auto track = std::find_if(tracks_.begin(), tracks_.end(),
                              [&](const Track& t) { return t.property == property && t.path == path; });
    if (track == tracks_.end()) {
        tracks_.push_back({property, std::move(path), {}});
        // push_back may have moved the vector's storage, so the old iterator cannot be used any
        // more.
        track = tracks_.end() - 1;
    }
    // After any key at the same time, so a later call wins at that instant.
    auto at = std::upper_bound(track->keys.begin(), track->keys.end(), key.time,
                               [](float t, const Key& k) { return t < k.time; });
    length_ = std::max(length_, key.time);
    track->keys.insert(at, std::move(key));
    return *this;
}

AnimClip& AnimClip::position(float time, Vec2 value, std::string path) {
    return add_key(AnimProperty::Position, std::move(path), {time, value, {}});
}
AnimClip& AnimClip::scale(float time, Vec2 value, std::string path) {
    return add_key(AnimProperty::Scale, std::move(path), {time, value, {}});
}
AnimClip& AnimClip::rotation(float time, float degrees, std::string path) {
    return add_key(AnimProperty::Rotation, std::move(path), {time, {degrees, 0.0f}, {}});
}
AnimClip& AnimClip::alpha(float time, float value, std::string path) {
    return add_key(AnimProperty::Alpha, std::move(path), {time, {value, 0.0f}, {}});
}
AnimClip& AnimClip::sprite(float time, std::string name, std::string path) {
    return add_key(AnimProperty::Sprite, std::move(path), {time, {}, std::move(name)});
}
AnimClip& AnimClip::visible(float time, bool shown, std::string path) {
    return add_key(AnimProperty::Visible, std::move(path), {time, {shown ? 1.0f : 0.0f, 0.0f}, {}});
}

float AnimClip::clip_time(float play_time) const {
    // A NaN or infinite play time shows the clip's start, like a time before the beginning.
    if (!std::isfinite(play_time) || play_time <= 0.0f) return 0.0f;
    const float t = play_time * speed_;
    if (length_ <= 0.0f) return 0.0f;
    // With length 2 and speed 1.5, a play time of 3 gives 4.5 and wraps to 0.5. A time exactly at
    // the length wraps to 0, so a loop goes straight back to its first values.
    if (loop_) return std::fmod(t, length_);
    return std::min(t, length_);
}

const AnimClip::Key& AnimClip::held_key(const Track& track, float time) {
    const std::vector<Key>& keys = track.keys;
    // First key later than `time`.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    // front() needs at least one key; sample and apply both test for an empty track before they
    // call this.
    return next == keys.begin() ? keys.front() : *(next - 1);
}

AnimClip::Key AnimClip::sample(const Track& track, float time) {
    const std::vector<Key>& keys = track.keys;
    if (keys.empty()) return {};
    const bool stepped = track.property == AnimProperty::Sprite || track.property == AnimProperty::Visible;
    // Held tracks return a copy of the whole key, with that key's own time and not the time asked
    // for.
    if (stepped) return held_key(track, time);
    // First key later than `time`.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    if (next == keys.begin()) return keys.front();
    if (next == keys.end()) return keys.back();
    const Key& a = *(next - 1);
    const Key& b = *next;
    const float span = b.time - a.time;
    // Keys at 1 and 3 sampled at 1.5 give f = 0.25. Of several keys at one instant, a is the last,
    // because next is strictly later than the time asked for.
    const float f = span > 0.0f ? (time - a.time) / span : 1.0f;
    Key out;
    out.time = time;
    out.value = {a.value.x + (b.value.x - a.value.x) * f, a.value.y + (b.value.y - a.value.y) * f};
    return out;
}

// Pushes a target for each track even when the path finds no node, so that index i still means
// tracks_[i] in apply. Such a target keeps node id 0.
void AnimClip::resolve(Node& root, std::vector<Target>& out) const {
    out.clear();
    out.reserve(tracks_.size());
    for (const Track& track : tracks_) {
        Target t;
        Node* n = track.path.empty() ? &root : root.find_child(track.path);
        if (n == nullptr) {
            log_warn("animation clip '" + name_ + "': no node '" + track.path + "' below '" + root.name() + "'");
        } else {
            t.node_id = n->id();
            t.sprite = n->get<Sprite>();
            t.animatables = n->get_all<Animatable>();
        }
        out.push_back(std::move(t));
    }
}

void AnimClip::apply(World& world, const std::vector<Target>& targets, float time) const {
    // The smaller count keeps the index inside both lists if they differ in length.
    const std::size_t count = std::min(targets.size(), tracks_.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Target& target = targets[i];
        if (target.node_id == 0) continue;
        // Looked up by id on each call, so a node that has gone since resolve is noticed before
        // the sprite and animatable pointers are used.
        Node* n = world.by_id(target.node_id);
        if (n == nullptr || n->is_destroyed()) continue;
        const Track& track = tracks_[i];
        if (track.property == AnimProperty::Sprite) {
            if (track.keys.empty()) continue;
            // By reference: a sprite track runs every frame and its names need not be copied.
            const std::string& name = held_key(track, time).text;
            // The sprite is written only when the name changes, while the animatables get the name
            // on each call and must accept repeats.
            if (target.sprite != nullptr && target.sprite->sprite_name() != name) target.sprite->set_sprite_name(name);
            for (Animatable* a : target.animatables) a->anim_set_sprite(name);
            continue;
        }
        const Key k = sample(track, time);
        switch (track.property) {
            case AnimProperty::Position: n->set_local_position(k.value); break;
            case AnimProperty::Scale: n->set_local_scale(k.value); break;
            case AnimProperty::Rotation: n->set_local_rotation(k.value.x); break;
            case AnimProperty::Alpha:
                if (target.sprite != nullptr) target.sprite->set_alpha(k.value.x);
                for (Animatable* a : target.animatables) a->anim_set_alpha(k.value.x);
                break;
            case AnimProperty::Sprite: break;  // above
            case AnimProperty::Visible: {
                // Visible keys hold exactly 1 or 0, so the threshold in the middle tells them
                // apart.
                const bool shown = k.value.x > 0.5f;
                if (n->active_self() != shown) n->set_active(shown);
                break;
            }
        }
    }
}

}  // namespace eng
