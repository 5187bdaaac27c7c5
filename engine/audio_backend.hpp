#pragma once

#include <functional>
#include <memory>

#include "engine/audio_clip.hpp"

namespace eng {

// Where Audio's voices sound. Voices 0..voice_count()-1 carry one-shots and
// looping sources; voice voice_count() is kept for the music.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    virtual int voice_count() const = 0;
    // Starts `clip` on the voice from its beginning (stopping what it played),
    // resampled for pitch (2 is an octave up and half as long).
    virtual void play(int voice, const AudioClip& clip, float pitch, float volume, bool loop) = 0;
    virtual void stop(int voice) = 0;
    virtual bool playing(int voice) const = 0;
    virtual void set_volume(int voice, float volume) = 0;
    // False for a backend that sounds nothing: a loop it plays needs no samples.
    virtual bool sounds() const { return true; }
};

// Plays nothing but keeps time: a voice is busy for its clip's length over
// the pitch, by the given clock (seconds), or for ever when looping.
std::unique_ptr<AudioBackend> make_silent_audio_backend(int voices, std::function<double()> clock);

// The sound device through SDL, fed by an AudioMixer; nullptr (logged) when there is none.
std::unique_ptr<AudioBackend> make_sdl_audio_backend(int voices);

}  // namespace eng
