#pragma once
// The start-up screens' interface sounds: EffectManager::AudioPlay(n) and
// AudioPlay_Click(n) once the feedback hub registers; silent until then.

#include <functional>

namespace lobby {

struct InterfaceSound {
  static std::function<void(int)> play;        // EffectManager::AudioPlay
  static std::function<void(int)> play_click;  // EffectManager::AudioPlay_Click
};

inline void audio_play(int n) {
  if (InterfaceSound::play) InterfaceSound::play(n);
}
inline void audio_play_click(int n) {
  if (InterfaceSound::play_click) InterfaceSound::play_click(n);
}

}  // namespace lobby
