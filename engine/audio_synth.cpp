// The game's sounds, made from a few oscillators and envelopes when first played,
// so that no sound file ships with it.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio_clip.hpp"

namespace eng {

namespace {

constexpr double kTau = 6.283185307179586;
constexpr double kRate = static_cast<double>(kAudioRate);

enum class Wave { Sine, Square, Triangle, Saw };

double oscillator(Wave w, double phase) {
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

using Buffer = std::vector<double>;

std::size_t samples_for(double seconds) { return static_cast<std::size_t>(seconds * kRate); }

// Adds a note with a short attack and an exponential decay.
void note(Buffer& out, double start, double length, double freq_from, double freq_to, Wave wave, double gain,
          double decay) {
    const std::size_t first = samples_for(start);
    const std::size_t count = samples_for(length);
    if (out.size() < first + count) out.resize(first + count, 0.0);
    double phase = 0.0;
    const double attack = 0.004;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = freq_from + (freq_to - freq_from) * (t / length);
        phase += f / kRate;
        double env = std::exp(-t * decay);
        if (t < attack) env *= t / attack;
        const double tail = length - t;  // ends at zero, so loops and clips never click
        if (tail < 0.01) env *= tail / 0.01;
        out[first + i] += oscillator(wave, phase) * gain * env;
    }
}

void noise_burst(Buffer& out, double start, double length, double gain, double decay, double smooth,
                 std::uint32_t seed) {
    const std::size_t first = samples_for(start);
    const std::size_t count = samples_for(length);
    if (out.size() < first + count) out.resize(first + count, 0.0);
    Noise n{seed};
    double low = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        low += (n.next() - low) * smooth;  // one-pole low-pass: smaller is duller
        double env = std::exp(-t * decay);
        const double tail = length - t;
        if (tail < 0.01) env *= tail / 0.01;
        out[first + i] += low * gain * env;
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

// An 8 s loop: bass and a lead over a pentatonic scale, drawn from a seed.
Buffer music_loop(int index) {
    static const int kScale[] = {0, 2, 4, 7, 9, 12, 14, 16};
    static const int kRoots[] = {45, 48, 43, 50, 41, 47, 52};
    const int root = kRoots[index % 7];
    const double step = 0.25;  // eighth notes at 120 beats a minute
    Buffer b(samples_for(8.0), 0.0);
    Noise pick{static_cast<std::uint32_t>(0x9E3779B9u * static_cast<std::uint32_t>(index + 1))};
    const int progression[4] = {0, 5, 3, 4};
    for (int bar = 0; bar < 4; ++bar) {
        const int bass = root + kScale[progression[(bar + index) % 4] % 8] - 12;
        for (int beat = 0; beat < 4; ++beat) {
            const double t = bar * 2.0 + beat * 0.5;
            note(b, t, 0.45, midi(bass), midi(bass), Wave::Triangle, 0.30, 3.0);
        }
        for (int s = 0; s < 8; ++s) {
            const double r = pick.next();
            if (r < -0.4) continue;  // a rest
            const int degree = static_cast<int>((r + 1.0) * 3.99) % 8;
            const double f = midi(root + 12 + kScale[degree]);
            note(b, bar * 2.0 + s * step, step * 0.95, f, f, index % 2 == 0 ? Wave::Square : Wave::Saw, 0.10, 5.0);
        }
        // A soft hat on the off-beats.
        for (int s = 1; s < 8; s += 2) noise_burst(b, bar * 2.0 + s * step, 0.05, 0.08, 60.0, 0.9, 77u + bar * 8u + s);
    }
    b.resize(samples_for(8.0));
    return b;
}

using Recipe = std::function<Buffer()>;

// Every clip of the game, by name, as the recipe that makes it.
std::vector<std::pair<std::string, Recipe>> recipes() {
    std::vector<std::pair<std::string, Recipe>> r;
    auto add = [&r](std::string name, Recipe make) { r.emplace_back(std::move(name), std::move(make)); };

    // Interface.
    add("click_0", [] {
        Buffer b;
        note(b, 0.0, 0.035, 1400.0, 1100.0, Wave::Sine, 0.7, 80.0);
        return b;
    });
    add("click_1", [] {
        Buffer b;
        note(b, 0.0, 0.05, 900.0, 700.0, Wave::Square, 0.35, 60.0);
        return b;
    });
    add("close_0", [] {
        Buffer b;
        note(b, 0.0, 0.05, 900.0, 900.0, Wave::Sine, 0.6, 40.0);
        note(b, 0.05, 0.06, 600.0, 600.0, Wave::Sine, 0.6, 40.0);
        return b;
    });
    add("success_0", [] { return arpeggio({72, 76, 79, 84}, 0.08, 0.25, Wave::Square, 0.3); });
    add("success_1", [] { return arpeggio({67, 72, 76, 79, 84, 88}, 0.09, 0.4, Wave::Square, 0.3); });
    add("failure_0", [] { return arpeggio({67, 63, 60, 55}, 0.14, 0.3, Wave::Square, 0.3); });
    add("error_0", [] {
        Buffer b;
        note(b, 0.0, 0.22, 180.0, 160.0, Wave::Square, 0.35, 8.0);
        return b;
    });
    add("equip_0", [] {
        Buffer b;
        note(b, 0.0, 0.18, 620.0, 620.0, Wave::Sine, 0.4, 18.0);
        note(b, 0.0, 0.18, 930.0, 930.0, Wave::Sine, 0.3, 22.0);
        return b;
    });
    for (int i = 0; i < 3; ++i) {
        add("upgrade_" + std::to_string(i), [i] {
            Buffer b;
            note(b, 0.0, 0.3 + 0.1 * i, 300.0 + 100.0 * i, 900.0 + 300.0 * i, Wave::Saw, 0.25, 5.0);
            return b;
        });
    }
    for (int i = 0; i < 2; ++i) {
        add("sell_" + std::to_string(i), [i] {
            return arpeggio({76 + i * 2, 71 + i * 2}, 0.07, 0.2, Wave::Square, 0.3);
        });
    }

    // Battle: shots are noise bursts of different brightness over a thump.
    for (int i = 0; i < 6; ++i) {
        add("shot_" + std::to_string(i), [i] {
            Buffer b;
            noise_burst(b, 0.0, 0.12 + 0.03 * i, 0.9, 30.0 - 3.0 * i, 0.9 - 0.12 * i,
                        1000u + static_cast<std::uint32_t>(i));
            note(b, 0.0, 0.08, 160.0 - 10.0 * i, 60.0, Wave::Sine, 0.5, 25.0);
            return b;
        });
    }
    for (int i = 0; i < 4; ++i) {
        add("hit_" + std::to_string(i), [i] {
            Buffer b;
            note(b, 0.0, 0.12, 220.0 - 30.0 * i, 70.0, Wave::Sine, 0.8, 20.0);
            noise_burst(b, 0.0, 0.06, 0.4, 50.0, 0.3, 2000u + static_cast<std::uint32_t>(i));
            return b;
        });
    }

    // Pickups.
    add("coin", [] { return arpeggio({83, 88}, 0.06, 0.2, Wave::Square, 0.28); });
    add("gem", [] { return arpeggio({88, 91, 96}, 0.05, 0.18, Wave::Sine, 0.5); });
    add("item", [] { return arpeggio({72, 79, 84}, 0.06, 0.2, Wave::Triangle, 0.5); });
    add("weapon", [] { return arpeggio({60, 64, 67, 72}, 0.0, 0.6, Wave::Saw, 0.15); });

    for (int i = 0; i < 7; ++i) add("bgm_" + std::to_string(i), [i] { return music_loop(i); });
    return r;
}

std::vector<std::int16_t> to_samples(const Buffer& b) {
    std::vector<std::int16_t> out(b.size());
    for (std::size_t i = 0; i < b.size(); ++i) {
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(b[i], -1.0, 1.0) * 30000.0));
    }
    return out;
}

}  // namespace

ClipBankPtr make_default_clip_bank() {
    auto bank = std::make_shared<ClipBank>();
    for (auto& [name, make] : recipes()) {
        bank->add_recipe(name, [make = std::move(make)] { return to_samples(make()); });
    }
    return bank;
}

std::vector<std::string> default_clip_names() {
    std::vector<std::string> out;
    for (const auto& entry : recipes()) out.push_back(entry.first);
    return out;
}

}  // namespace eng
