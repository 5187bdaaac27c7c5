/*
 * Turns the creation, start and enable steps of objects into sound playing or muting. The first
 * three triggers go through a manager's registered instance and do nothing without one, so the
 * manager must register before they run. SFX_GAME instead mutes a source directly.
 */
#include "combat/SFX_Players.hpp"

#include "combat/EffectManager_Sound.hpp"
#include "engine/audio_source.hpp"
#include "engine/node.hpp"

eng::AudioSource* own_audio_source(eng::Behaviour& b) { return b.node().get<eng::AudioSource>(); }

void play_on_own_source(eng::Behaviour& b, const std::vector<std::string>& clips, int AN) {
    sound::play_listed(own_audio_source(b), clips, AN);
}

void SFX_GUNFIRE::awake() {
    if (EffectManager_Gunfire* g = EffectManager_Gunfire::instance) g->AudioPlay(sfx_number);
}

void SFX_HIT::awake() {
    if (EffectManager_Hit* h = EffectManager_Hit::instance) h->AudioPlay(sfx_number);
}

void INGAME_SFX_ATTACK::start() {
    if (FxManager_GamePlay* fx = FxManager_GamePlay::instance) fx->AudioPlay_ATTACK(ATTACK_SOUND_NUM);
}

void SFX_GAME::awake() {
    if (thisaudio == nullptr) thisaudio = own_audio_source(*this);
    Check_SFX();
}

void SFX_GAME::on_enable() {
    if (Enable_On) Check_SFX();
}

// Sets the mute both ways, so a later check also unmutes the source once effects are back on.
void SFX_GAME::Check_SFX() {
    if (thisaudio != nullptr) thisaudio->set_mute(sound::effects_off(world()));
}
