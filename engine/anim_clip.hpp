#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/vec2.hpp"

namespace eng {

class Animatable;
class Node;
class Sprite;
class World;

// What a track of keyframes animates on its target node.
enum class AnimProperty {
    Position,  // local position (linear)
    Scale,     // local scale (linear)
    Rotation,  // local rotation in degrees (linear)
    Alpha,     // sprite or Animatable alpha (linear)
    Sprite,    // sprite name (held until the next key)
    Visible,   // the target node's active flag (held until the next key)
};

// A clip: tracks of keyframes over time, each on the clip's own node or on a
// child found by path ("arm/hand"). Before its first key a track holds the
// first value, after its last the last one.
class AnimClip {
public:
    explicit AnimClip(std::string name, bool loop = false, float speed = 1.0f);

    const std::string& name() const { return name_; }
    bool loop() const { return loop_; }
    float speed() const { return speed_; }
    // Time of the last key (or the length set, when longer).
    float length() const { return length_; }
    AnimClip& set_length(float seconds);

    // Keys in any order; each returns the clip so a clip reads as one expression.
    AnimClip& position(float time, Vec2 value, std::string path = {});
    AnimClip& scale(float time, Vec2 value, std::string path = {});
    AnimClip& rotation(float time, float degrees, std::string path = {});
    AnimClip& alpha(float time, float value, std::string path = {});
    AnimClip& sprite(float time, std::string name, std::string path = {});
    AnimClip& visible(float time, bool shown, std::string path = {});

    // Clip time for a play time (speed applied, wrapped when looping, held at
    // the end otherwise).
    float clip_time(float play_time) const;
    bool finished(float play_time) const { return !loop_ && play_time * speed_ >= length_; }

    struct Key {
        float time = 0.0f;
        Vec2 value{};      // position, scale; x for rotation, alpha, visible
        std::string text;  // sprite name
    };
    struct Track {
        AnimProperty property = AnimProperty::Position;
        std::string path;
        std::vector<Key> keys;  // sorted by time
    };
    const std::vector<Track>& tracks() const { return tracks_; }

    // Sample of one track at a clip time.
    static Key sample(const Track& track, float time);
    // The key in effect at a clip time for held tracks (sprite, visible): the
    // last at or before it, the first before any. The track has keys.
    static const Key& held_key(const Track& track, float time);

    // The nodes a clip's tracks act on, found once when it starts playing.
    struct Target {
        std::uint64_t node_id = 0;  // 0: the path named no node
        Sprite* sprite = nullptr;
        std::vector<Animatable*> animatables;
    };
    void resolve(Node& root, std::vector<Target>& out) const;
    // Writes every track's value at a clip time onto its resolved target;
    // targets gone since are skipped.
    void apply(World& world, const std::vector<Target>& targets, float time) const;

private:
    AnimClip& add_key(AnimProperty property, std::string path, Key key);

    std::string name_;
    bool loop_;
    float speed_;
    float length_ = 0.0f;
    std::vector<Track> tracks_;
};

using AnimClipPtr = std::shared_ptr<const AnimClip>;

}  // namespace eng
