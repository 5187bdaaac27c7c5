#pragma once
// The dungeon rules: what a sweep of a cleared stage pays (Items_Dungeon_Pass),
// the gold of the raid, defence and event modes, and a zombie's default drop
// data for the battle's walking enemies. Rules without state: the functions
// take the rule book (and the live-event switches) they read; the component
// is how the lobby's sweeps and the battle scene reach them.
//
// Every count is stored doubled; gold is never below 1. A stage or boss the
// tables lack throws the table's MissingTableId; an event stage outside the
// save's best-count array throws RuleIndexError.

#include <array>

#include "engine/behaviour.hpp"
#include "engine/instance.hpp"

class DataBaseScript;
struct Event_Switches;
struct RefStage;

// 0 gold; 1, 2 material 1 and its count; 3, 4 material 2 and its count;
// 5 weapon (raid only, 0 none); 6, 7 material 3 (0 none); 8, 9 material 4
// (event only); 10..19 always 0.
using Items_Dungeon_Pass = std::array<int, 20>;

namespace dungeon_rules {

// The boss whose drops a hunting stage shows and sweeps: wave 3's, or the
// last earlier wave that has bosses; 0 when no wave has one.
int Hunting_Drop_Boss(const RefStage& row);

Items_Dungeon_Pass Get_Items_Dungeon_Pass(const DataBaseScript& book, const Event_Switches* events, int mode,
                                          int stage);
// {material, weapon, chance of the material, chance of the weapon} (out of
// 10,000) of the zombie's row, or the boss table's row when boss is non-zero.
std::array<int, 4> Get_Default_Zombie_Drop_Data(const DataBaseScript& book, int zombie, int boss);
int Get_Gold_BossRaid_Lv(const DataBaseScript& book, int level);
int Get_Gold_Defensemode(const DataBaseScript& book, int score);
int Get_Event_Dungeon_Drop_Gold(const DataBaseScript& book, int score);
// The event sweep's four material counts before doubling.
std::array<int, 4> Get_Event_Dungeon_Drop_Mat_Numb(const DataBaseScript& book, int score);

}  // namespace dungeon_rules

class DB_Dungeon_Manager : public eng::Behaviour {
public:
    static eng::Instance<DB_Dungeon_Manager> instance;

    void awake() override { registration_.enter(world(), this); }

    // The rules above through the running rule book and event keeper
    // (RuleEnvError without a rule book).
    Items_Dungeon_Pass Get_Items_Dungeon_Pass(int mode, int stage) const;
    std::array<int, 4> Get_Default_Zombie_Drop_Data(int zombie, int boss) const;
    int Get_Gold_BossRaid_Lv(int level) const;
    int Get_Gold_Defensemode(int score) const;
    int Get_Event_Dungeon_Drop_Gold(int score) const;
    std::array<int, 4> Get_Event_Dungeon_Drop_Mat_Numb(int score) const;

private:
    eng::Registration<DB_Dungeon_Manager> registration_;
};
