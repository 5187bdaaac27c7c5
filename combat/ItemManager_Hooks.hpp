#pragma once
// What the drop spawner and its pickups call outside the combat core: the
// battle scene's result keeper, the weapon screen's free craft, the gameplay
// sound player and the lure-drop widget. Every slot is optional; an empty one
// does nothing (the lobby weapon pickup then stores the weapon through the
// wallet controller).

#include <functional>

struct Item_Hooks {
    // Battle scene result keeper (GameScript_Hunting).
    std::function<void(int gold)> hunting_gold;
    std::function<void(int material, int count)> hunting_materials;
    std::function<void(int weapon)> hunting_scroll;
    std::function<void(int weapon)> hunting_weapon;
    // Weapon screen: GameScript_UI_Weapon::tocraft_free.
    std::function<void(int weapon)> tocraft_free;
    // Gameplay sound player (EffectManager_GamePlay): AudioPlay(n), AudioPlay_Get_Item.
    std::function<void(int clip)> audio_play;
    std::function<void()> audio_get_item;
    // Lure-drop widget: GameScript_Material::SetUI_NowMat_Zombie.
    std::function<void(int zombie)> set_ui_nowmat_zombie;
    // Options controller: Game_Option::Make_Gem_Drone.
    std::function<void()> make_gem_drone;
};
