/*
 * Plays one-shot clips by list number for gunshots, hits and pickups, once the number, the source
 * and the effect setting all allow it. Hits and pickups share play_listed, while gunshots have
 * their own path with a time gate and a rotation through several sources.
 */
#include "combat/EffectManager_Sound.hpp"

#include "data/PrefKeys.hpp"
#include "engine/audio_source.hpp"
#include "engine/random.hpp"
#include "engine/world.hpp"
#include "platform/prefs.hpp"

eng::Instance<EffectManager_Gunfire> EffectManager_Gunfire::instance;
eng::Instance<EffectManager_Hit> EffectManager_Hit::instance;
eng::Instance<EffectManager_GamePlay> EffectManager_GamePlay::instance;

namespace sound {

// Without a preference store, or with the key unset, effects count as on.
bool effects_off(eng::World& world) {
    plat::PrefStore* prefs = world.services().get<plat::PrefStore>();
    return prefs != nullptr && prefs->get_int(pref_keys::kEffectOff, 0) != 0;
}

// The null test comes first because the source also supplies the world in which the setting is
// looked up.
void play_listed(eng::AudioSource* source, const std::vector<std::string>& clips, int AN) {
    if (source == nullptr || AN < 0 || AN >= static_cast<int>(clips.size())) return;
    if (sound::effects_off(source->world())) return;
    source->play_one_shot(clips[static_cast<std::size_t>(AN)]);
}

}  // namespace sound

// ---------------------------------------------------------------- gunshots

void EffectManager_Gunfire::start() { registration_.enter(world(), this); }
void EffectManager_Gunfire::on_destroy() { registration_.leave(); }

// Only a shot that passes all the tests restarts the gap, so dropped requests do not lengthen it:
// after a shot at 1.00 s, one at 1.02 is dropped and one at 1.04 plays.
void EffectManager_Gunfire::AudioPlay(int AN) {
    if (audioSources.empty() || AN < 0 || AN >= static_cast<int>(AudioSound_.size())) return;
    const double now = world().clock().time();
    // The cheap test first: at most one preference read per gap.
    if (now - lastPlayTime < kMinGap) return;
    if (sound::effects_off(world())) return;
    if (audioIndex < 0 || audioIndex >= static_cast<int>(audioSources.size())) audioIndex = 0;
    if (eng::AudioSource* source = audioSources[static_cast<std::size_t>(audioIndex)]) {
        source->set_pitch(world().random().range(0.95f, 1.05f));
        source->play_one_shot(AudioSound_[static_cast<std::size_t>(AN)]);
    }
    // Moves on even past a null entry, so an empty slot costs one silent shot instead of blocking
    // the rotation.
    audioIndex = (audioIndex + 1) % static_cast<int>(audioSources.size());
    lastPlayTime = now;
}

// ---------------------------------------------------------------- hits

void EffectManager_Hit::start() { registration_.enter(world(), this); }
void EffectManager_Hit::on_destroy() { registration_.leave(); }
void EffectManager_Hit::AudioPlay(int AN) { sound::play_listed(Audio_This, AudioSound_, AN); }

// ---------------------------------------------------------------- pickups

void EffectManager_GamePlay::awake() { registration_.enter(world(), this); }
void EffectManager_GamePlay::on_destroy() { registration_.leave(); }
void EffectManager_GamePlay::AudioPlay(int AN) { sound::play_listed(Audio_This, AudioSound_, AN); }

void EffectManager_GamePlay::AudioPlay_Get_Item() {
    if (Audio_This == nullptr || AudioSound_Get_Item.empty() || sound::effects_off(world())) return;
    Audio_This->play_one_shot(AudioSound_Get_Item);
}
