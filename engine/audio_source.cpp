/*
 * Remembers the ids of the sounds it started and uses them to carry later volume, mute and stop
 * calls to the world's Audio. The service is looked up on each use; without one, settings are
 * still stored and apply to the next play. Id 0 means no sound.
 */
#include "engine/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include "engine/world.hpp"

namespace eng {

void AudioSource::set_volume(float volume) {
    if (!std::isfinite(volume)) return;
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    refresh_volumes();
}

void AudioSource::set_pitch(float pitch) {
    if (std::isfinite(pitch) && pitch > 0.0f) pitch_ = pitch;
}

void AudioSource::set_mute(bool mute) {
    mute_ = mute;
    refresh_volumes();
}

void AudioSource::refresh_volumes() {
    Audio* audio = Audio::of(world());
    if (audio == nullptr) return;
    if (main_ != 0) audio->set_volume(main_, effective(1.0f));
    for (const auto& [id, scale] : shots_) audio->set_volume(id, effective(scale));
}

void AudioSource::play() {
    Audio* audio = Audio::of(world());
    if (audio == nullptr || clip_.empty()) return;
    if (main_ != 0) audio->stop(main_);
    main_ = audio->play(clip_, effective(1.0f), pitch_, loop_);
}

void AudioSource::play_one_shot(std::string_view clip, float volume_scale) {
    Audio* audio = Audio::of(world());
    if (audio == nullptr) return;
    if (!std::isfinite(volume_scale) || volume_scale < 0.0f) volume_scale = 0.0f;
    // Forget the ones that have ended (the list stays as short as what sounds).
    std::erase_if(shots_, [audio](const auto& s) { return !audio->is_playing(s.first); });
    // A muted shot still starts, at volume 0, so unmuting can bring it up.
    const SoundId id = audio->play(clip, effective(volume_scale), pitch_, false);
    // The scale is kept so refresh_volumes() can work out the level again: at scale 0.5, volume
    // 0.8 gives 0.4.
    if (id != 0) shots_.emplace_back(id, volume_scale);
}

void AudioSource::stop() {
    Audio* audio = Audio::of(world());
    if (audio != nullptr) {
        if (main_ != 0) audio->stop(main_);
        for (const auto& s : shots_) audio->stop(s.first);
    }
    // Forgotten even without a service, so no old id is used later.
    main_ = 0;
    shots_.clear();
}

bool AudioSource::is_playing() const {
    Audio* audio = Audio::of(world());
    return audio != nullptr && main_ != 0 && audio->is_playing(main_);
}

}  // namespace eng
