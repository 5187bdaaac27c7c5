#pragma once
// What the drop spawner and its pickups call outside the combat core: the
// battle scene's result keeper, the weapon screen's free craft, the gameplay
// sound player and the lure-drop widget. Every slot is optional; an empty one
// does nothing (the lobby weapon pickup then stores the weapon through the
// wallet controller). Fillers keep the handle fill() gives.

#include "engine/hook.hpp"

struct Item_Hooks {
    // Battle scene result keeper (GameScript_Hunting).
    eng::Hook<void(int gold)> hunting_gold;
    eng::Hook<void(int material, int count)> hunting_materials;
    eng::Hook<void(int weapon)> hunting_scroll;
    eng::Hook<void(int weapon)> hunting_weapon;
    // Weapon screen: GameScript_UI_Weapon::tocraft_free.
    eng::Hook<void(int weapon)> tocraft_free;
    // Gameplay sound player (EffectManager_GamePlay): AudioPlay(n), AudioPlay_Get_Item.
    eng::Hook<void(int clip)> audio_play;
    eng::Hook<void()> audio_get_item;
    // Lure-drop widget: GameScript_Material::SetUI_NowMat_Zombie.
    eng::Hook<void(int zombie)> set_ui_nowmat_zombie;
    // Options controller: Game_Option::Make_Gem_Drone.
    eng::Hook<void()> make_gem_drone;
};
