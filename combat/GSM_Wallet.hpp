#pragma once
// The lobby's working copy of the wallet and progression: the fields of the
// save record that GameScript_GSM owns while the lobby is open. It is loaded
// from the record as the lobby opens and stored back by every save, so a
// screen that writes one of these fields into the record directly loses the
// write at the next save: screens go through the controller's operations.

#include <array>

struct GameData;

struct GSM_Wallet {
    static constexpr int kMaterials = 100;

    double GOLD = 0;        // Gold_New
    int GEM = 0;            // gem
    double HVIRUS = 0;      // HVIRUS
    double KILL_ENEMY = 0;  // Infor_KillMonster
    double USED_GOLD = 0;   // Infor_Used_Gold
    double USED_GEM = 0;    // Infor_Used_Gem
    int OCCUPATION_TICKET = 0;
    int RAIDTICKET = 0;
    int DEFENSE_TICKET = 0;
    int EVENT_TICKET = 0;
    int LV = 0;                                   // playerLevel
    int EXP = 0;                                  // playerExp
    int SP = 0;                                   // sp
    int Map_Numb = 0;                             // Selected_Map_Number
    double POWER = 0;                             // Power (the controller counts it again on load and save)
    std::array<int, kMaterials> MATERIAL_HAVE{};  // Item_Material

    void load(const GameData& gd);
    void store(GameData& gd) const;
    // The copy a record holds now.
    static GSM_Wallet of(const GameData& gd) {
        GSM_Wallet w;
        w.load(gd);
        return w;
    }
    bool operator==(const GSM_Wallet&) const = default;
};
