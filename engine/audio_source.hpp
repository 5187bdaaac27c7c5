#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.hpp"
#include "engine/behaviour.hpp"

namespace eng {

// A sound emitter on a node, playing through the world's Audio service
// (silently nothing when there is none). Its clip plays with play(); other
// clips overlap it with play_one_shot(). Volume and mute act on what is
// sounding now; pitch on the next play. Disabling it stops its sounds.
class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    explicit AudioSource(std::string clip, bool loop = false) : clip_(std::move(clip)), loop_(loop) {}

    const std::string& clip() const { return clip_; }
    void set_clip(std::string clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    void set_volume(float volume);
    float pitch() const { return pitch_; }
    void set_pitch(float pitch);
    bool mute() const { return mute_; }
    void set_mute(bool mute);
    bool loop() const { return loop_; }
    void set_loop(bool loop) { loop_ = loop; }

    // Its clip from the start (the previous play() stops).
    void play();
    // Any clip once, over whatever it plays.
    void play_one_shot(std::string_view clip, float volume_scale = 1.0f);
    void stop();
    // Its play() clip is sounding.
    bool is_playing() const;

    void on_disable() override { stop(); }

private:
    float effective(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
    void refresh_volumes();

    std::string clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool mute_ = false;
    bool loop_ = false;
    SoundId main_ = 0;
    std::vector<std::pair<SoundId, float>> shots_;  // one-shots still sounding, with their scale
};

}  // namespace eng
