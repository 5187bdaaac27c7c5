#pragma once
// The start-up screens' interface sounds: EffectManager::AudioPlay(n) and
// AudioPlay_Click(n) once the feedback hub registers; silent until then.

#include "engine/hook.hpp"

namespace lobby {

struct InterfaceSound {
    static eng::Hook<void(int)> play;        // EffectManager::AudioPlay
    static eng::Hook<void(int)> play_click;  // EffectManager::AudioPlay_Click
};

inline void audio_play(int n) { InterfaceSound::play(n); }
inline void audio_play_click(int n) { InterfaceSound::play_click(n); }

}  // namespace lobby
