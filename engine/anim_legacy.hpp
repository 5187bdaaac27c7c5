#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim_clip.hpp"
#include "engine/behaviour.hpp"

namespace eng {

// Named clips played by name, one at a time, advanced by the frame time in
// its late step. A clip that does not loop stops after its last key (its
// final values stay). With play_automatically the first clip starts each
// time it is enabled.
class LegacyAnimation : public Behaviour {
public:
    explicit LegacyAnimation(std::vector<AnimClipPtr> clips = {}, bool play_automatically = true);

    void add_clip(AnimClipPtr clip);
    bool has_clip(std::string_view name) const;
    // Starts the clip (the first one when no name) from its beginning.
    // False, logged, for an unknown name.
    bool play(std::string_view name = {});
    void stop();
    bool is_playing() const { return playing_; }
    bool is_playing(std::string_view name) const { return playing_ && current_name() == name; }
    // The clip playing or played last ("" before any).
    const std::string& current_name() const;
    float time() const { return time_; }
    void set_unscaled_time(bool unscaled) { unscaled_ = unscaled; }
    // Clip time per second of frame time (1 by default); a negative or
    // non-finite speed counts as 0 (the clip holds where it is).
    void set_speed(float speed);
    float speed() const { return speed_; }

    void advance(float dt);

    void on_enable() override;
    void late_update() override;

private:
    std::vector<AnimClipPtr> clips_;
    bool play_automatically_;
    bool unscaled_ = false;
    float speed_ = 1.0f;
    int current_ = -1;
    bool playing_ = false;
    float time_ = 0.0f;
    std::vector<AnimClip::Target> targets_;
};

}  // namespace eng
