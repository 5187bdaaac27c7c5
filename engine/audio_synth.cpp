// The game's sounds, made from a few oscillators, filtered noise and envelopes
// when first played, so that no sound file ships with it. Every clip is
// balanced to the loudness of its kind and keeps its peak below full scale.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio_clip.hpp"

namespace eng {

namespace {

constexpr double kTau = 6.283185307179586;
constexpr double kRate = static_cast<double>(kAudioRate);
constexpr double kMaxPeak = 0.89;  // no clip comes nearer full scale than this

enum class Wave { Sine, Square, Triangle, Saw };

inline double oscillator(Wave w, double phase) {
    const double p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine: return std::sin(kTau * p);
        case Wave::Square: return p < 0.5 ? 1.0 : -1.0;
        case Wave::Triangle: return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
        case Wave::Saw: return 2.0 * p - 1.0;
    }
    return 0.0;
}

// Small deterministic noise source (the same sounds every run).
struct Noise {
    std::uint32_t state;
    double next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<double>(state) / 2147483648.0 - 1.0;
    }
};

// Samples of a clip from its sample `origin` on: 0 for a whole clip, later
// for the window a long clip is made in a stretch at a time.
struct Buffer : std::vector<double> {
    using std::vector<double>::vector;
    std::size_t origin = 0;
};

std::size_t samples_for(double seconds) { return static_cast<std::size_t>(seconds * kRate); }

// Adds a note of one wave to `count` samples from `o` on.
template <Wave W>
void note_of(double* o, std::size_t count, double length, double freq_from, double freq_to, double gain, double decay) {
    double phase = 0.0;
    const double attack = 0.004;
    // The decay as a running product: one multiply a sample, not an exp.
    const double step = std::exp(-decay / kRate);
    double fall = 1.0;
    const bool glide = freq_to != freq_from;
    const auto sample = [&](std::size_t i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = freq_from + (freq_to - freq_from) * (t / length);
        phase += f / kRate;
        double env = fall;
        fall *= step;
        if (t < attack) env *= t / attack;
        const double tail = length - t;  // ends at zero, so loops and clips never click
        if (tail < 0.01) env *= tail / 0.01;
        o[i] += oscillator(W, phase) * gain * env;
    };
    // A steady note between its attack and its tail needs no time: the same
    // sums as sample(), without its three divisions (most of the music's cost).
    std::size_t i = 0;
    for (; i < count && (glide || static_cast<double>(i) / kRate < attack); ++i) sample(i);
    std::size_t tail_from = count;
    while (tail_from > i && length - static_cast<double>(tail_from - 1) / kRate < 0.01) --tail_from;
    const double advance = freq_from / kRate;
    for (; i < tail_from; ++i) {
        phase += advance;
        const double env = fall;
        fall *= step;
        o[i] += oscillator(W, phase) * gain * env;
    }
    for (; i < count; ++i) sample(i);
}

// Adds a note with a short attack and an exponential decay.
void note(Buffer& out, double start, double length, double freq_from, double freq_to, Wave wave, double gain,
          double decay) {
    const std::size_t first = samples_for(start) - out.origin;  // never starts before the window
    const std::size_t count = samples_for(length);
    if (out.size() < first + count) out.resize(first + count, 0.0);
    double* o = out.data() + first;
    switch (wave) {
        case Wave::Sine: return note_of<Wave::Sine>(o, count, length, freq_from, freq_to, gain, decay);
        case Wave::Square: return note_of<Wave::Square>(o, count, length, freq_from, freq_to, gain, decay);
        case Wave::Triangle: return note_of<Wave::Triangle>(o, count, length, freq_from, freq_to, gain, decay);
        case Wave::Saw: return note_of<Wave::Saw>(o, count, length, freq_from, freq_to, gain, decay);
    }
}

double midi(int n) { return 440.0 * std::pow(2.0, (n - 69) / 12.0); }

// Arpeggio of MIDI notes, one every `step` seconds.
Buffer arpeggio(const std::vector<int>& notes, double step, double hold, Wave wave, double gain) {
    Buffer b;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const double f = midi(notes[i]);
        note(b, static_cast<double>(i) * step, hold, f, f, wave, gain, 6.0);
    }
    return b;
}

// A one-pole low-passed noise hit shaped by an envelope (attack, then decay).
void noise_hit(Buffer& out, double start, double length, double gain, double decay, double smooth, std::uint32_t seed,
               double attack = 0.002) {
    const std::size_t first = samples_for(start) - out.origin;  // never starts before the window
    const std::size_t count = samples_for(length);
    if (out.size() < first + count) out.resize(first + count, 0.0);
    Noise n{seed};
    double low = 0.0, lower = 0.0;
    const double step = std::exp(-decay / kRate);
    double fall = 1.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        low += (n.next() - low) * smooth;
        lower += (low - lower) * smooth;
        double env = fall;
        fall *= step;
        if (t < attack) env *= t / attack;
        const double tail = length - t;
        if (tail < 0.01) env *= tail / 0.01;
        out[first + i] += lower * gain * env;
    }
}

// Copies of the sound, later and softer (a room's echo).
void echo(Buffer& b, double delay, double feedback, int copies) {
    const std::size_t d = samples_for(delay);
    const std::size_t old = b.size();
    b.resize(old + d * static_cast<std::size_t>(copies), 0.0);
    for (int c = 1; c <= copies; ++c) {
        const double g = std::pow(feedback, c);
        for (std::size_t i = 0; i < old; ++i) b[i + d * static_cast<std::size_t>(c)] += b[i] * g;
    }
    // Fade the last copy out so the clip ends at zero.
    const std::size_t fade = std::min<std::size_t>(b.size(), samples_for(0.02));
    for (std::size_t i = 0; i < fade; ++i) b[b.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
}

// Chord of MIDI notes played together.
void chord(Buffer& b, double start, double length, const std::vector<int>& notes, Wave wave, double gain,
           double decay) {
    for (int n : notes) note(b, start, length, midi(n), midi(n), wave, gain, decay);
}

// Drums for the music.
void kick(Buffer& b, double t, double gain) { note(b, t, 0.22, 130.0, 42.0, Wave::Sine, gain, 14.0); }
void snare(Buffer& b, double t, double gain, std::uint32_t seed) {
    noise_hit(b, t, 0.16, gain, 22.0, 0.6, seed);
    note(b, t, 0.08, 220.0, 180.0, Wave::Triangle, gain * 0.4, 30.0);
}
void hat(Buffer& b, double t, double gain, std::uint32_t seed) { noise_hit(b, t, 0.04, gain, 80.0, 0.95, seed); }

// Loudness: every clip of a kind sounds about as loud as the others of its
// kind (by RMS), and no clip's peak comes near full scale.
struct Level {
    double peak = 0.0, sum = 0.0;  // the largest magnitude, the sum of squares
    std::size_t count = 0;
    void add(double v) {
        peak = std::max(peak, std::fabs(v));
        sum += v * v;
        ++count;
    }
    // What the samples are multiplied by (1 for silence).
    double gain(double target_rms) const {
        if (count == 0 || peak <= 0.0) return 1.0;
        const double rms = std::sqrt(sum / static_cast<double>(count));
        return std::min(target_rms / rms, kMaxPeak / peak);
    }
};

void balance(Buffer& b, double target_rms) {
    Level level;
    for (double v : b) level.add(v);
    const double gain = level.gain(target_rms);
    for (double& v : b) v *= gain;
}

std::int16_t to_sample(double v) { return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0)); }

// A music loop of four-bar phrases of four beats at `bpm`, as many as make at
// least kMusicSeconds before it repeats: drums, bass, a chord pad and a
// pentatonic lead drawn from a seed that runs on through the whole loop, so
// no two phrases' leads are alike; every other phrase turns the chords round,
// every third sets the lead an octave down, and each phrase ends on a drum
// fill. The mood by track.
struct Track {
    int root;  // MIDI note of the key
    double bpm;
    int prog[4];  // chord roots in scale steps
    bool minor;
    Wave lead;
    int drums;  // 0 soft, 1 driving, 2 heavy
};
constexpr Track kTracks[7] = {
    {57, 96.0, {0, 5, 3, 4}, false, Wave::Triangle, 0},  // lobby: calm, warm
    {52, 132.0, {0, 3, 5, 4}, true, Wave::Square, 1},    // battle mode 1
    {50, 140.0, {0, 6, 5, 4}, true, Wave::Saw, 2},       // battle mode 2
    {55, 124.0, {0, 4, 5, 3}, false, Wave::Square, 1},   // battle mode 3
    {53, 118.0, {0, 5, 6, 4}, true, Wave::Triangle, 1},  // battle mode 4
    {48, 146.0, {0, 3, 4, 3}, true, Wave::Saw, 2},       // battle mode 5
    {45, 152.0, {0, 1, 5, 4}, true, Wave::Saw, 2},       // boss
};

constexpr double kMusicSeconds = 60.0;
// Longer than any note or drum of the music rings past its bar's end (the
// longest, a kick, 0.22 s).
constexpr double kBarTailSeconds = 0.5;

// Hands the loop's samples to take(sample) in order. It is made a bar at a
// time in a window of about one bar (a bar's notes start in it, and what no
// later bar reaches is handed on), since a minute of samples in doubles
// would be several times the clip itself.
template <typename Take>
void music_loop(int index, Take&& take) {
    const Track& tr = kTracks[index % 7];
    static const int kMajor[] = {0, 2, 4, 5, 7, 9, 11};
    static const int kMinor[] = {0, 2, 3, 5, 7, 8, 10};
    static const int kPentaMajor[] = {0, 2, 4, 7, 9, 12, 14, 16};
    static const int kPentaMinor[] = {0, 3, 5, 7, 10, 12, 15, 17};
    const int* scale = tr.minor ? kMinor : kMajor;
    const int* penta = tr.minor ? kPentaMinor : kPentaMajor;
    const double beat = 60.0 / tr.bpm;
    const double phrase = beat * 16.0;
    const int bars = 4 * static_cast<int>(std::ceil(kMusicSeconds / phrase - 1e-9));
    const double length = beat * 4.0 * bars;
    const std::size_t total = samples_for(length);
    const std::size_t fade = samples_for(0.005);  // both ends at zero, so the loop never clicks
    Buffer b;
    b.reserve(samples_for(beat * 4.0 + kBarTailSeconds));
    Noise pick{static_cast<std::uint32_t>(0x9E3779B9u * static_cast<std::uint32_t>(index + 1))};
    for (int bar = 0; bar < bars; ++bar) {
        const double t0 = bar * 4.0 * beat;
        const int ph = bar / 4;
        const bool turned = ph % 2 == 1;
        const int slot = turned && (bar % 4 == 1 || bar % 4 == 2) ? 3 - bar % 4 : bar % 4;
        const int degree = tr.prog[slot];
        const int chord_root = tr.root + scale[degree % 7];
        const int third = tr.root + scale[(degree + 2) % 7] + ((degree + 2) >= 7 ? 12 : 0);
        const int fifth = tr.root + scale[(degree + 4) % 7] + ((degree + 4) >= 7 ? 12 : 0);
        // Pad: the chord held over the bar.
        chord(b, t0, beat * 4.0 - 0.02, {chord_root, third, fifth}, Wave::Triangle, 0.07, 0.6);
        // Bass on the beats (eighths when driving).
        const int steps = tr.drums == 0 ? 4 : 8;
        for (int s = 0; s < steps; ++s) {
            const double t = t0 + s * beat * 4.0 / steps;
            const int n = chord_root - 24 + ((s % 4 == 3 && tr.drums > 0) ? 7 : 0);
            note(b, t, beat * 4.0 / steps * 0.9, midi(n), midi(n), Wave::Triangle, 0.32, 4.0);
        }
        // Drums.
        for (int q = 0; q < 4; ++q) {
            const double t = t0 + q * beat;
            if (tr.drums == 0) {
                if (q == 0 || q == 2) kick(b, t, 0.45);
                hat(b, t + beat * 0.5, 0.05, 91u + static_cast<std::uint32_t>(bar * 4 + q));
            } else {
                kick(b, t, 0.6);
                if (tr.drums == 2 && q % 2 == 1) kick(b, t + beat * 0.5, 0.45);
                if (q % 2 == 1) snare(b, t, 0.28, 300u + static_cast<std::uint32_t>(bar * 4 + q));
                hat(b, t + beat * 0.5, 0.07, 91u + static_cast<std::uint32_t>(bar * 4 + q));
                hat(b, t, 0.04, 191u + static_cast<std::uint32_t>(bar * 4 + q));
            }
        }
        // The phrase's last beat: a fill into the next.
        if (bar % 4 == 3) {
            const double t = t0 + 3.0 * beat;
            for (int k = 1; k < 4; ++k) {
                const auto seed = 700u + static_cast<std::uint32_t>(bar * 4 + k);
                if (tr.drums == 0) hat(b, t + k * beat * 0.25, 0.05, seed);
                else snare(b, t + k * beat * 0.25, 0.12 + 0.05 * k, seed);
            }
        }
        // Lead: eighth notes from the pentatonic scale, with rests; the last
        // bar answers the first.
        for (int s = 0; s < 8; ++s) {
            const double r = pick.next();
            if (r < (tr.drums == 0 ? -0.1 : -0.45)) continue;
            const int deg = static_cast<int>((r + 1.0) * 3.99) % 8;
            const double f = midi(tr.root + (ph % 3 == 2 ? 0 : 12) + penta[deg]);
            note(b, t0 + s * beat * 0.5, beat * 0.45, f, f, tr.lead, 0.07, 5.0);
        }
        // The next bar starts there: nothing comes before it any more.
        const std::size_t done = bar + 1 < bars ? samples_for((bar + 1) * 4.0 * beat) : total;
        if (b.size() < done - b.origin) b.resize(done - b.origin, 0.0);
        for (std::size_t i = b.origin; i < done; ++i) {
            double v = b[i - b.origin];
            if (i < fade) v *= static_cast<double>(i) / static_cast<double>(fade);
            if (total - 1 - i < fade) v *= static_cast<double>(total - 1 - i) / static_cast<double>(fade);
            take(v);
        }
        b.erase(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(done - b.origin));
        b.origin = done;
    }
}

// The loop balanced to `loudness`: made twice, once for its level and once
// for its samples, so that only the clip itself is ever held whole.
std::vector<std::int16_t> music_clip(int index, double loudness) {
    Level level;
    music_loop(index, [&level](double v) { level.add(v); });
    const double gain = level.gain(loudness);
    std::vector<std::int16_t> out;
    out.reserve(level.count);
    music_loop(index, [&out, gain](double v) { out.push_back(to_sample(v * gain)); });
    return out;
}

// The loudness (RMS) each kind of clip is balanced to.
constexpr double kUiLoudness = 0.11;
constexpr double kPickupLoudness = 0.12;
constexpr double kBattleLoudness = 0.15;
constexpr double kEventLoudness = 0.12;
constexpr double kMusicLoudness = 0.09;

using Recipe = ClipBank::Recipe;

std::vector<std::int16_t> to_samples(const Buffer& b) {
    std::vector<std::int16_t> out(b.size());
    for (std::size_t i = 0; i < b.size(); ++i) out[i] = to_sample(b[i]);
    return out;
}

// A recipe balanced to a loudness.
Recipe at(double loudness, std::function<Buffer()> make) {
    return [loudness, make = std::move(make)] {
        Buffer b = make();
        balance(b, loudness);
        return to_samples(b);
    };
}

// Every clip of the game, by name, as the recipe that makes it.
std::vector<std::pair<std::string, Recipe>> recipes() {
    std::vector<std::pair<std::string, Recipe>> r;
    auto add = [&r](std::string name, double loudness, std::function<Buffer()> make) {
        r.emplace_back(std::move(name), at(loudness, std::move(make)));
    };

    // Interface: soft clicks, a closing blip, a chime for success, a falling
    // figure for failure, a low buzz for errors.
    add("click_0", kUiLoudness, [] {
        Buffer b;
        note(b, 0.0, 0.04, 1500.0, 1100.0, Wave::Sine, 0.7, 70.0);
        noise_hit(b, 0.0, 0.012, 0.3, 200.0, 0.8, 5u);
        return b;
    });
    add("click_1", kUiLoudness, [] {
        Buffer b;
        note(b, 0.0, 0.05, 900.0, 760.0, Wave::Triangle, 0.6, 60.0);
        return b;
    });
    add("close_0", kUiLoudness, [] {
        Buffer b;
        note(b, 0.0, 0.06, 880.0, 880.0, Wave::Sine, 0.6, 35.0);
        note(b, 0.06, 0.08, 587.0, 587.0, Wave::Sine, 0.6, 30.0);
        return b;
    });
    add("success_0", kEventLoudness, [] {  // an upgrade that took: a rising major chime
        Buffer b = arpeggio({72, 76, 79, 84}, 0.07, 0.3, Wave::Triangle, 0.4);
        chord(b, 0.28, 0.5, {84, 88, 91}, Wave::Sine, 0.25, 5.0);
        return b;
    });
    add("success_1", kEventLoudness, [] {  // a bigger reward: a fanfare
        Buffer b = arpeggio({67, 72, 76, 79}, 0.08, 0.25, Wave::Square, 0.18);
        chord(b, 0.32, 0.7, {72, 76, 79, 84}, Wave::Triangle, 0.22, 3.0);
        return b;
    });
    add("failure_0", kEventLoudness, [] {  // an upgrade that failed: a falling minor figure
        Buffer b = arpeggio({67, 63, 60}, 0.13, 0.3, Wave::Triangle, 0.4);
        note(b, 0.39, 0.45, midi(55), midi(53), Wave::Square, 0.15, 4.0);
        return b;
    });
    add("error_0", kUiLoudness, [] {
        Buffer b;
        note(b, 0.0, 0.09, 196.0, 185.0, Wave::Square, 0.3, 10.0);
        note(b, 0.11, 0.12, 185.0, 170.0, Wave::Square, 0.3, 10.0);
        return b;
    });
    add("equip_0", kUiLoudness, [] {
        Buffer b;
        noise_hit(b, 0.0, 0.05, 0.5, 60.0, 0.5, 11u);
        note(b, 0.02, 0.2, 620.0, 620.0, Wave::Sine, 0.4, 16.0);
        note(b, 0.02, 0.2, 930.0, 930.0, Wave::Sine, 0.3, 20.0);
        return b;
    });
    for (int i = 0; i < 3; ++i) {
        add("upgrade_" + std::to_string(i), kEventLoudness, [i] {  // a rising sweep with a sparkle on top
            Buffer b;
            note(b, 0.0, 0.3 + 0.1 * i, 300.0 + 100.0 * i, 900.0 + 300.0 * i, Wave::Triangle, 0.35, 4.0);
            note(b, 0.0, 0.3 + 0.1 * i, 600.0 + 200.0 * i, 1800.0 + 600.0 * i, Wave::Sine, 0.15, 5.0);
            note(b, 0.25 + 0.1 * i, 0.25, midi(88 + 2 * i), midi(88 + 2 * i), Wave::Sine, 0.25, 10.0);
            return b;
        });
    }
    for (int i = 0; i < 2; ++i) {
        add("sell_" + std::to_string(i), kPickupLoudness, [i] {  // a cash register's ring
            Buffer b = arpeggio({79 + i * 2, 84 + i * 2}, 0.06, 0.22, Wave::Triangle, 0.4);
            noise_hit(b, 0.0, 0.04, 0.4, 90.0, 0.9, 21u + static_cast<std::uint32_t>(i));
            return b;
        });
    }

    // Guns, by the weapon's look: pistol, revolver and SMG; shotgun; assault
    // rifle and machine gun; sniper rifle and railgun; laser and plasma;
    // grenade launcher and flamethrower.
    add("shot_0", kBattleLoudness, [] {
        Buffer b;
        noise_hit(b, 0.0, 0.1, 0.9, 38.0, 0.7, 1000u);
        note(b, 0.0, 0.07, 190.0, 70.0, Wave::Sine, 0.6, 30.0);
        return b;
    });
    add("shot_1", kBattleLoudness, [] {
        Buffer b;
        noise_hit(b, 0.0, 0.32, 1.0, 11.0, 0.3, 1001u, 0.004);
        note(b, 0.0, 0.18, 110.0, 40.0, Wave::Sine, 0.8, 14.0);
        noise_hit(b, 0.24, 0.04, 0.25, 90.0, 0.9, 1011u);  // the pump
        return b;
    });
    add("shot_2", kBattleLoudness, [] {
        Buffer b;
        noise_hit(b, 0.0, 0.12, 1.0, 30.0, 0.85, 1002u);
        note(b, 0.0, 0.05, 160.0, 80.0, Wave::Square, 0.25, 40.0);
        return b;
    });
    add("shot_3", kBattleLoudness, [] {
        Buffer b;
        noise_hit(b, 0.0, 0.14, 1.0, 26.0, 0.95, 1003u, 0.001);
        note(b, 0.0, 0.12, 140.0, 50.0, Wave::Sine, 0.7, 16.0);
        echo(b, 0.11, 0.35, 3);
        return b;
    });
    add("shot_4", kBattleLoudness, [] {
        Buffer b;
        note(b, 0.0, 0.16, 1900.0, 320.0, Wave::Square, 0.25, 14.0);
        note(b, 0.0, 0.16, 2400.0, 500.0, Wave::Sine, 0.3, 12.0);
        return b;
    });
    add("shot_5", kBattleLoudness, [] {
        Buffer b;
        note(b, 0.0, 0.22, 95.0, 38.0, Wave::Sine, 0.9, 10.0);
        noise_hit(b, 0.0, 0.35, 0.5, 8.0, 0.2, 1005u, 0.02);  // the whoosh
        return b;
    });
    // Hits: an ordinary hit, a critical (brighter, with a crunch), a special
    // round or a crate, and the skill bomb's explosion.
    add("hit_0", kBattleLoudness * 0.8, [] {
        Buffer b;
        note(b, 0.0, 0.09, 230.0, 90.0, Wave::Sine, 0.8, 24.0);
        noise_hit(b, 0.0, 0.05, 0.4, 60.0, 0.4, 2000u);
        return b;
    });
    add("hit_1", kBattleLoudness, [] {
        Buffer b;
        note(b, 0.0, 0.12, 320.0, 80.0, Wave::Sine, 0.8, 18.0);
        noise_hit(b, 0.0, 0.09, 0.7, 30.0, 0.8, 2001u);
        note(b, 0.01, 0.15, 1760.0, 1320.0, Wave::Sine, 0.2, 20.0);  // a ting
        return b;
    });
    add("hit_2", kBattleLoudness * 0.8, [] {
        Buffer b;
        note(b, 0.0, 0.1, 520.0, 260.0, Wave::Triangle, 0.5, 25.0);
        noise_hit(b, 0.0, 0.06, 0.5, 50.0, 0.6, 2002u);
        return b;
    });
    add("hit_3", kBattleLoudness * 1.1, [] {
        Buffer b;
        noise_hit(b, 0.0, 0.7, 1.0, 6.0, 0.15, 2003u, 0.005);
        note(b, 0.0, 0.45, 80.0, 30.0, Wave::Sine, 1.0, 6.0);
        noise_hit(b, 0.05, 0.3, 0.3, 12.0, 0.7, 2013u);  // debris
        return b;
    });

    // Pickups and events.
    add("coin", kPickupLoudness, [] {
        Buffer b = arpeggio({88, 93}, 0.05, 0.16, Wave::Sine, 0.5);
        note(b, 0.0, 0.16, midi(100), midi(100), Wave::Sine, 0.12, 25.0);
        return b;
    });
    add("gem", kPickupLoudness, [] { return arpeggio({88, 91, 96, 100}, 0.045, 0.2, Wave::Sine, 0.45); });
    add("item", kPickupLoudness, [] {
        Buffer b = arpeggio({72, 79, 84}, 0.05, 0.18, Wave::Triangle, 0.5);
        noise_hit(b, 0.0, 0.03, 0.3, 100.0, 0.7, 31u);
        return b;
    });
    add("weapon", kPickupLoudness, [] {
        Buffer b;
        noise_hit(b, 0.0, 0.06, 0.5, 50.0, 0.6, 41u);  // a clack
        Buffer a = arpeggio({60, 64, 67, 72}, 0.06, 0.4, Wave::Triangle, 0.35);
        if (b.size() < a.size()) b.resize(a.size(), 0.0);
        for (std::size_t i = 0; i < a.size(); ++i) b[i] += a[i];
        return b;
    });
    add("chest", kPickupLoudness, [] {
        Buffer b;
        note(b, 0.0, 0.12, 140.0, 90.0, Wave::Triangle, 0.6, 18.0);  // the lid
        noise_hit(b, 0.0, 0.08, 0.4, 40.0, 0.4, 51u);
        Buffer a = arpeggio({79, 83, 86, 91}, 0.05, 0.3, Wave::Sine, 0.35);
        const std::size_t at = samples_for(0.1);
        b.resize(std::max(b.size(), at + a.size()), 0.0);
        for (std::size_t i = 0; i < a.size(); ++i) b[at + i] += a[i];
        return b;
    });
    add("levelup", kEventLoudness, [] {
        Buffer b = arpeggio({60, 64, 67, 72, 76, 79}, 0.07, 0.3, Wave::Square, 0.14);
        chord(b, 0.42, 0.9, {72, 76, 79, 84}, Wave::Triangle, 0.22, 2.5);
        return b;
    });
    add("draw", kEventLoudness, [] {  // a drum roll and a reveal
        Buffer b;
        for (int k = 0; k < 8; ++k) snare(b, 0.035 * k, 0.15 + 0.03 * k, 61u + static_cast<std::uint32_t>(k));
        chord(b, 0.3, 0.6, {76, 79, 84}, Wave::Triangle, 0.25, 3.0);
        return b;
    });

    // Music: the lobby (track 0) and a track for each battle mode.
    for (int i = 0; i < 7; ++i) {
        r.emplace_back("bgm_" + std::to_string(i), [i] { return music_clip(i, kMusicLoudness); });
    }
    return r;
}

}  // namespace

ClipBankPtr make_default_clip_bank() {
    auto bank = std::make_shared<ClipBank>();
    for (auto& [name, make] : recipes()) {
        bank->add_recipe(name, std::move(make));
    }
    return bank;
}

std::vector<std::string> default_clip_names() {
    std::vector<std::string> out;
    for (const auto& entry : recipes()) out.push_back(entry.first);
    return out;
}

}  // namespace eng
