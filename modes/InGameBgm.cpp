/*
 * Plays the battle's looping music through one audio source. Choosing a number stores it, loads
 * that clip and starts playback; the two switches afterwards change only the mute.
 */
#include "modes/InGameBgm.hpp"

#include "data/PrefKeys.hpp"
#include "engine/audio_source.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "platform/prefs.hpp"

eng::Instance<InGameBgm> InGameBgm::instance;

void InGameBgm::SetBGM_Number(int number) {
    if (number < 0 || number >= static_cast<int>(BGM_GAME.size()) ||
        BGM_GAME[static_cast<std::size_t>(number)].empty()) {
        eng::log_error("battle: no music clip " + std::to_string(number));
        return;
    }
    selected_ = number;
    if (thisaudio != nullptr) thisaudio->set_clip(BGM_GAME[static_cast<std::size_t>(number)]);
    SetBgm();
}

void InGameBgm::SetBgm() {
    // Nothing plays without a source or before a valid number has been selected.
    if (thisaudio == nullptr || selected_ < 0) return;
    thisaudio->set_loop(true);
    thisaudio->play();
    plat::PrefStore* prefs = world().services().get<plat::PrefStore>();
    // Set again at each start, so an earlier mute does not carry over.
    thisaudio->set_mute(prefs != nullptr && prefs->get_int(pref_keys::kBgmOff) != 0);
}

void InGameBgm::OFFBGM() {
    if (thisaudio != nullptr) thisaudio->set_mute(true);
}

void InGameBgm::ONBGM() {
    if (thisaudio != nullptr) thisaudio->set_mute(false);
}
