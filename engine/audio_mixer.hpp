#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio_clip.hpp"

namespace eng {

// The sum of every voice, as the sound device receives it: 16-bit stereo at
// kAudioRate. Each voice is scaled by a fixed headroom before the sum, and a
// limiter on the sum lowers the gain at once where a peak would pass the
// ceiling and lets it recover over a fifth of a second, so no burst of
// sounds, however many overlap, ever clips. Not thread-safe: the owner locks.
class AudioMixer {
public:
    // The gain of one voice in the sum, and the level the output never passes
    // (full scale is 1).
    static constexpr float kHeadroom = 0.5f;
    static constexpr float kCeiling = 0.89f;  // about -1 dB
    static constexpr float kReleaseSeconds = 0.2f;

    explicit AudioMixer(int voices);

    int voice_count() const { return static_cast<int>(voices_.size()); }
    // Starts `clip` on the voice from its beginning, resampled for pitch.
    void play(int voice, const AudioClip& clip, float pitch, float volume, bool loop);
    void stop(int voice);
    bool playing(int voice) const;
    void set_volume(int voice, float volume);

    // Fills `frames` stereo frames (2 * frames samples) and moves every voice on.
    void mix(std::int16_t* out, std::size_t frames);
    // The largest magnitude written so far (0..32767), for measuring a mix.
    int peak() const { return peak_; }

private:
    struct Voice {
        std::vector<std::int16_t> pcm;  // mono, already at the played pitch
        std::size_t at = 0;
        float volume = 0.0f;
        bool loop = false;
        bool on = false;
    };
    bool valid(int voice) const { return voice >= 0 && voice < voice_count(); }

    std::vector<Voice> voices_;
    std::vector<float> sum_;  // reused between calls
    float gain_ = 1.0f;
    float recover_;  // the gain's rise per sample back towards 1
    int peak_ = 0;
};

}  // namespace eng
