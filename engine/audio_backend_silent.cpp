/*
 * Stores an end time for each voice instead of sounding it: play writes when the clip would
 * finish, stop writes a time already past, and playing compares the stored time with the clock.
 * Voices therefore fall free as the clock advances, with no update call.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/audio_backend.hpp"

namespace eng {

namespace {

class SilentBackend final : public AudioBackend {
public:
    // The extra slot is the music's. Its size comes from voices_, which is declared first and so
    // is already raised to at least 1.
    SilentBackend(int voices, std::function<double()> clock)
        : voices_(std::max(1, voices)), clock_(std::move(clock)), ends_(static_cast<std::size_t>(voices_) + 1, -1.0) {}

    const char* name() const override { return "silent"; }
    int voice_count() const override { return voices_; }

    void play(int voice, const AudioClip& clip, float pitch, float /*volume*/, bool loop) override {
        if (!valid(voice)) return;
        // A 3 second clip at pitch 1.5 started at time 10 ends at 12; a loop's infinite end is
        // never reached.
        const double length = static_cast<double>(clip.seconds()) / static_cast<double>(pitch > 0.0f ? pitch : 1.0f);
        ends_[static_cast<std::size_t>(voice)] = loop ? std::numeric_limits<double>::infinity() : now() + length;
    }
    void stop(int voice) override {
        if (valid(voice)) ends_[static_cast<std::size_t>(voice)] = -1.0;
    }
    bool playing(int voice) const override { return valid(voice) && now() < ends_[static_cast<std::size_t>(voice)]; }
    void set_volume(int /*voice*/, float /*volume*/) override {}
    bool sounds() const override { return false; }

private:
    bool valid(int voice) const { return voice >= 0 && voice <= voices_; }
    double now() const { return clock_ ? clock_() : 0.0; }

    int voices_;
    std::function<double()> clock_;
    std::vector<double> ends_;
};

}  // namespace

std::unique_ptr<AudioBackend> make_silent_audio_backend(int voices, std::function<double()> clock) {
    return std::make_unique<SilentBackend>(voices, std::move(clock));
}

}  // namespace eng
