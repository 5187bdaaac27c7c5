/*
 * Resamples a clip once, when a voice starts it, so that mixing only steps an index through each
 * voice's own buffer. mix() adds the sounding voices into one mono sum, passes it through the
 * limiter and writes each result to both channels. The limiter's gain outlives the call, so its
 * recovery runs on across blocks.
 */
#include "engine/audio_mixer.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// std::clamp lets NaN through, and one NaN volume would spoil the whole sum.
float clean_volume(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

// Linear resampling to the played pitch (2 is an octave up and half as long).
void resample(const AudioClip& clip, float pitch, std::vector<std::int16_t>& out) {
    const std::size_t n = clip.samples.size();
    // 1000 samples at pitch 2 make 500; at least one is kept because mix() reads a sample before
    // it checks for the end.
    const std::size_t frames = std::max<std::size_t>(1, static_cast<std::size_t>(static_cast<double>(n) / pitch));
    out.resize(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const double src = static_cast<double>(i) * static_cast<double>(pitch);
        // n - 1 relies on play() refusing empty clips. At the end both indices meet, which holds
        // the last sample.
        const std::size_t a = std::min(n - 1, static_cast<std::size_t>(src));
        const std::size_t b = std::min(n - 1, a + 1);
        const double f = src - static_cast<double>(a);
        const double v = clip.samples[a] + (clip.samples[b] - clip.samples[a]) * f;
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(v, -32768.0, 32767.0)));
    }
}

}  // namespace

AudioMixer::AudioMixer(int voices)
    : voices_(static_cast<std::size_t>(std::max(1, voices))),
      recover_(1.0f / (kReleaseSeconds * static_cast<float>(kAudioRate))) {}

void AudioMixer::play(int voice, const AudioClip& clip, float pitch, float volume, bool loop) {
    if (!valid(voice) || clip.samples.empty()) return;
    Voice& v = voices_[static_cast<std::size_t>(voice)];
    resample(clip, pitch > 0.0f && std::isfinite(pitch) ? pitch : 1.0f, v.pcm);
    v.at = 0;
    v.volume = clean_volume(volume);
    v.loop = loop;
    v.on = true;
}

void AudioMixer::stop(int voice) {
    if (valid(voice)) voices_[static_cast<std::size_t>(voice)].on = false;
}

bool AudioMixer::playing(int voice) const { return valid(voice) && voices_[static_cast<std::size_t>(voice)].on; }

void AudioMixer::set_volume(int voice, float volume) {
    if (valid(voice)) voices_[static_cast<std::size_t>(voice)].volume = clean_volume(volume);
}

void AudioMixer::mix(std::int16_t* out, std::size_t frames) {
    sum_.assign(frames, 0.0f);
    for (Voice& v : voices_) {
        if (!v.on) continue;
        // Two full-scale voices at volume 1 sum to 1.0, which the limiter brings down to 0.89.
        const float g = v.volume * kHeadroom / 32768.0f;
        for (std::size_t i = 0; i < frames && v.on; ++i) {
            sum_[i] += static_cast<float>(v.pcm[v.at]) * g;
            if (++v.at >= v.pcm.size()) {
                v.at = 0;
                v.on = v.loop;
            }
        }
    }
    for (std::size_t i = 0; i < frames; ++i) {
        const float x = sum_[i];
        const float level = std::fabs(x) * gain_;
        // Down at once to what keeps this sample under the ceiling, up slowly.
        if (level > kCeiling) gain_ = kCeiling / std::fabs(x);
        const float y = std::clamp(x * gain_, -kCeiling, kCeiling);
        // Raised after use, by 1/8820 a sample: a sum of 2.0 drops the gain to 0.445, which takes
        // about 4900 quieter samples to return to 1.
        gain_ = std::min(1.0f, gain_ + recover_);
        const auto s = static_cast<std::int16_t>(std::lround(y * 32767.0f));
        peak_ = std::max(peak_, static_cast<int>(std::abs(s)));
        out[i * 2] = s;
        out[i * 2 + 1] = s;
    }
}

}  // namespace eng
