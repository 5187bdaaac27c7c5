/*
 * Ties sound ids to the voices of a backend. A play picks a voice, stamps it with a fresh id and
 * starts the clip; later calls search the voice table for that id, so a handle whose voice went to
 * another sound matches nothing. The table says who holds a voice and the backend says whether it
 * still sounds, so finding a free one needs both. Music has no id: it runs on the extra voice
 * numbered voice_count(), with its name, volume and mute flag kept here.
 */
#include "engine/audio.hpp"

#include <algorithm>
#include <cmath>

#include "engine/log.hpp"
#include "engine/world.hpp"

namespace eng {

namespace {
constexpr std::size_t kRecentMax = 64;
}

Audio::Audio(ClipBankPtr bank, std::unique_ptr<AudioBackend> backend)
    : bank_(bank ? std::move(bank) : std::make_shared<const ClipBank>()), backend_(std::move(backend)) {
    // Without a clock the silent backend's time stands still at 0, so a one-shot stays busy until
    // it is stopped or replaced.
    if (!backend_) backend_ = make_silent_audio_backend(16, nullptr);
    // The music voice gets no entry here, so the search in play can never hand it to a sound.
    voices_.resize(static_cast<std::size_t>(backend_->voice_count()));
}

Audio::~Audio() {
    if (world_ != nullptr) world_->services().remove_if_same<Audio>(this);
}

Audio* Audio::of(World& world) { return world.services().get<Audio>(); }

void Audio::attach(World& world) {
    world_ = &world;
    world.services().set<Audio>(this);
}

// The finite test comes first because a clamp lets NaN through. 1.7 becomes 1, while NaN or
// infinity becomes 0.
float Audio::clean_volume(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

int Audio::voice_of(SoundId id) const {
    // Free voices hold id 0, so a search for 0 would match one of them.
    if (id == 0) return -1;
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        if (voices_[i].id == id) return static_cast<int>(i);
    }
    return -1;
}

namespace {

// The clip to play, made now if it was a recipe; but a loop on a backend that
// sounds nothing needs only its name (it never ends), so the loops, the
// costliest clips to make (a battle's music on its scene's source), are not
// made for it: `unmade` stands in.
const AudioClip* clip_to_play(const ClipBank& bank, const AudioBackend& backend, std::string_view name, bool loop,
                              AudioClip& unmade) {
    if (backend.sounds() || !loop) return bank.find(name);
    // Asking for the name alone does not run the recipe, yet an unknown name still fails as it
    // does on a sounding backend.
    if (!bank.contains(name)) return nullptr;
    unmade.name = std::string(name);
    return &unmade;
}

}  // namespace

SoundId Audio::play(std::string_view clip_name, float volume, float pitch, bool loop) {
    AudioClip unmade;
    const AudioClip* clip = clip_to_play(*bank_, *backend_, clip_name, loop, unmade);
    if (clip == nullptr) {
        if (std::find(unknown_logged_.begin(), unknown_logged_.end(), clip_name) == unknown_logged_.end()) {
            unknown_logged_.emplace_back(clip_name);
            log_warn("audio: no clip '" + std::string(clip_name) + "'");
        }
        return 0;
    }
    pitch = std::isfinite(pitch) ? std::clamp(pitch, 0.25f, 4.0f) : 1.0f;

    // A free voice, else the oldest one-shot (ids grow with time).
    int chosen = -1;
    // With voices holding ids 7 (a loop), 5 and 9, all sounding, the loop is passed over, 5 is
    // taken as the oldest and 9 does not beat it, so voice 1 is reused.
    SoundId oldest = 0;
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        const int v = static_cast<int>(i);
        // A one-shot that ran out still has its id in the table, so the backend is asked as well.
        if (voices_[i].id == 0 || !backend_->playing(v)) {
            chosen = v;
            break;
        }
        if (!voices_[i].loop && (oldest == 0 || voices_[i].id < oldest)) {
            oldest = voices_[i].id;
            chosen = v;
        }
    }
    if (chosen < 0) return 0;  // every voice loops

    Voice& voice = voices_[static_cast<std::size_t>(chosen)];
    // Overwriting the id retires the handle of the sound that gave way: a late stop or set_volume
    // with it cannot touch the new one.
    voice.id = next_id_++;
    voice.clip = clip->name;
    voice.loop = loop;
    backend_->play(chosen, *clip, pitch, clean_volume(volume), loop);
    ++play_count_;
    recent_.push_back(clip->name);
    if (recent_.size() > kRecentMax) recent_.pop_front();
    return voice.id;
}

void Audio::stop(SoundId id) {
    const int v = voice_of(id);
    if (v < 0) return;
    backend_->stop(v);
    voices_[static_cast<std::size_t>(v)].id = 0;
}

bool Audio::is_playing(SoundId id) const {
    const int v = voice_of(id);
    return v >= 0 && backend_->playing(v);
}

void Audio::set_volume(SoundId id, float volume) {
    const int v = voice_of(id);
    if (v >= 0) backend_->set_volume(v, clean_volume(volume));
}

int Audio::voices_in_use() const {
    int n = 0;
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        if (voices_[i].id != 0 && backend_->playing(static_cast<int>(i))) ++n;
    }
    return n;
}

bool Audio::play_music(std::string_view clip_name, bool restart) {
    AudioClip unmade;
    const AudioClip* clip = clip_to_play(*bank_, *backend_, clip_name, true, unmade);  // music always loops
    // Returning before the track is touched leaves the current music running when the name is
    // unknown.
    if (clip == nullptr) {
        log_warn("audio: no music clip '" + std::string(clip_name) + "'");
        return false;
    }
    if (!restart && music_clip_ == clip_name && music_playing()) return true;
    // The name is copied because the clip may be the local `unmade`, which ends with this call.
    music_clip_ = clip->name;
    ++music_starts_;
    backend_->play(backend_->voice_count(), *clip, 1.0f, music_muted_ ? 0.0f : music_volume_, true);
    return true;
}

void Audio::stop_music() {
    backend_->stop(backend_->voice_count());
    music_clip_.clear();
}

void Audio::set_music_muted(bool muted) {
    music_muted_ = muted;
    backend_->set_volume(backend_->voice_count(), muted ? 0.0f : music_volume_);
}

// While muted, the new level is only stored. Set 0.4 under mute and the backend hears of it when
// set_music_muted(false) sends 0.4.
void Audio::set_music_volume(float volume) {
    music_volume_ = clean_volume(volume);
    if (!music_muted_) backend_->set_volume(backend_->voice_count(), music_volume_);
}

bool Audio::music_playing() const { return !music_clip_.empty() && backend_->playing(backend_->voice_count()); }

std::unique_ptr<Audio> make_audio(World& world, AudioOptions options) {
    const int voices = std::clamp(options.voices, 1, 64);
    std::unique_ptr<AudioBackend> backend;
    if (!options.silent) backend = make_sdl_audio_backend(voices);
    // Reached both when silence was asked for and when the device could not be opened.
    if (!backend) {
        World* w = &world;
        backend = make_silent_audio_backend(voices, [w] { return w->clock().real_time(); });
    }
    auto audio = std::make_unique<Audio>(make_default_clip_bank(), std::move(backend));
    audio->attach(world);
    log_info(std::string("audio: ") + audio->backend_name() + " back end");
    return audio;
}

}  // namespace eng
