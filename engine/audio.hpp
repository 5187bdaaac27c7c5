#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio_backend.hpp"
#include "engine/audio_clip.hpp"

namespace eng {

class World;

// Handle of one playing clip; 0 is none.
using SoundId = std::uint64_t;

struct AudioOptions {
    int voices = 16;      // one-shots and looping sources sounding at once
    bool silent = false;  // no device at all (headless runs)
};

// The world's sound (the Audio service): one-shot clips on a pool of voices,
// and one looping music track. The same code runs on the sound device or on
// the silent back end, whose state (recent clips, music) tests read.
class Audio {
public:
    Audio(ClipBankPtr bank, std::unique_ptr<AudioBackend> backend);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // The installed one, or nullptr.
    static Audio* of(World& world);
    // Registers it as the world's Audio service until it is destroyed (which
    // must happen before the world is).
    void attach(World& world);

    const char* backend_name() const { return backend_->name(); }
    bool has_clip(std::string_view name) const { return bank_->contains(name); }
    const ClipBank& bank() const { return *bank_; }

    // Plays a clip once (or looping) at a volume (0..1) and pitch (0.25..4,
    // 1 as recorded). When every voice is busy the oldest one-shot gives way;
    // when all loop, the new sound is dropped. 0 for an unknown clip (logged
    // once per name) or a dropped sound.
    SoundId play(std::string_view clip, float volume = 1.0f, float pitch = 1.0f, bool loop = false);
    void stop(SoundId id);
    bool is_playing(SoundId id) const;
    void set_volume(SoundId id, float volume);
    int voice_count() const { return backend_->voice_count(); }
    int voices_in_use() const;

    // Music: puts `clip` on the music track from its start, unless it is
    // already playing and `restart` is false. The mute flag belongs to the
    // track: a muted track keeps playing silently, and stays muted across swaps.
    bool play_music(std::string_view clip, bool restart = true);
    void stop_music();
    void set_music_muted(bool muted);
    bool music_muted() const { return music_muted_; }
    void set_music_volume(float volume);
    float music_volume() const { return music_volume_; }
    bool music_playing() const;
    const std::string& music_clip() const { return music_clip_; }
    // How many times a music clip was started from its beginning.
    int music_starts() const { return music_starts_; }

    // The last clips played (up to 64, oldest first) and the count of all plays.
    const std::deque<std::string>& recent() const { return recent_; }
    std::uint64_t play_count() const { return play_count_; }

private:
    struct Voice {
        SoundId id = 0;
        std::string clip;
        bool loop = false;
    };
    int voice_of(SoundId id) const;
    static float clean_volume(float v);

    ClipBankPtr bank_;
    std::unique_ptr<AudioBackend> backend_;
    World* world_ = nullptr;
    std::vector<Voice> voices_;
    SoundId next_id_ = 1;
    std::string music_clip_;
    bool music_muted_ = false;
    float music_volume_ = 1.0f;
    int music_starts_ = 0;
    std::deque<std::string> recent_;
    std::uint64_t play_count_ = 0;
    std::vector<std::string> unknown_logged_;
};

// Builds the synthesised clips and the back end (the device unless silent
// or there is none, then the silent one with the world's real-time clock),
// and attaches it to the world. The caller owns it and drops it before the world.
std::unique_ptr<Audio> make_audio(World& world, AudioOptions options = {});

}  // namespace eng
