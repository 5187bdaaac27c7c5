#pragma once
// The start-up screens' interface sounds, as the feedback hub plays them
// (EffectManager::AudioPlay(n) and AudioPlay_Click(n)): through the hub where
// one runs, else (the start-up scenes and the comic, before the lobby) the
// same clips straight from the hub's lists, under the same sound switch.

namespace eng {
class World;
}

namespace lobby {

void audio_play(eng::World& world, int n);
void audio_play_click(eng::World& world, int n);

}  // namespace lobby
