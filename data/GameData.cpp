/*
 * Sets a new game's starting values on a record fresh from its constructor. Only the fields named
 * here are assigned, so on a record already played the rest of the old progress would remain.
 */
#include "data/GameData.hpp"

void GameData::apply_new_game_values() {
    playerLevel = 0;
    Zombie_Attract_Bool[0] = true;
    Zombie_Attract_Bool[1] = true;
    Selected_Zombie_Attract = 1;
    Selected_Map_Number = 1;
    Map_Unlock[0] = true;
    Map_Unlock[1] = true;
    Item_Material[0] = 9;
    Item_Material[2] = 10;
    Item_Material[3] = 16;
    Unlock_Weapon[0] = true;
    Unlock_Weapon[1] = true;
    // Entries 0 to 3 are set here, but the two skin book loops below start at 1 and leave entry 0
    // false.
    for (int i = 0; i <= 3; ++i) Skin_Bool[i] = true;
    Skin_Equiped = 1;
    Friend_Equiped[0] = 2;
    Friend_Equiped[1] = 3;
    Weapon_Equiped = {1, 1, 1};
    Weapon_Equiped_Plus = {0, 0, 0};
    Weapon_Friend_Equiped = {1, 1, 1};
    Weapon_Friend_Equiped_Plus = {0, 0, 0};
    Weapon_Book[1] = true;
    Zombie_Book[0] = true;
    Zombie_Book[1] = true;
    for (int i = 1; i <= 3; ++i) Skin_Book[i] = true;
    Weapon_Book_Reward[1] = true;
    Zombie_Book_Reward[0] = true;
    Zombie_Book_Reward[1] = true;
    for (int i = 1; i <= 3; ++i) Skin_Book_Reward[i] = true;
    Skin_Ticket = 1;
}
