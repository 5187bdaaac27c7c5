/*
 * Picks the route for an interface sound on each call: the running EffectManager if its instance
 * is set, otherwise the static play_from with the matching clip list.
 */
#include "lobby/InterfaceSound.hpp"

#include "combat/CombatTemplates.hpp"
#include "combat/EffectManager.hpp"

namespace lobby {

void audio_play(eng::World& world, int n) {
    if (EffectManager* fx = EffectManager::instance) fx->AudioPlay(n);
    else EffectManager::play_from(world, combat_templates::kInterfaceClips, n);
}

void audio_play_click(eng::World& world, int n) {
    if (EffectManager* fx = EffectManager::instance) fx->AudioPlay_Click(n);
    else EffectManager::play_from(world, combat_templates::kClickClips, n);
}

}  // namespace lobby
