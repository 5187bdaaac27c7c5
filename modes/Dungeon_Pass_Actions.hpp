#pragma once
// The four sweeps of the battle-modes menu, on the lobby frame's node so the
// rows' sweep buttons reach them by name: a cleared stage's reward without a
// battle, for one ticket of the lobby's working copy.
//
// The reward is drawn and checked before anything changes: a stage, boss or
// material the tables do not hold (or a save index out of range) is logged
// and the sweep spends nothing.

#include "combat/GameScript_GSM.hpp"
#include "engine/behaviour.hpp"
#include "modes/DB_Dungeon_Manager.hpp"

class Dungeon_Pass_Actions : public eng::Behaviour {
public:
    Dungeon_Pass_Actions();

    void play_hunting_pass(int stage) { sweep(0, stage); }
    void play_boss_pass(int stage) { sweep(1, stage); }
    void play_event_pass(int stage) { sweep(3, stage); }
    // The number is not used: the reward follows the best score.
    void play_basedefense_pass(int /*number*/) { sweep(2, 0); }

    // Skin proficiency + 1 for the hero's and both mercenaries' skins, as
    // after a battle.
    static void Get_Skin_Pro_Dungeon_Pass();
    // One ticket of `mode`: what a sweep pays, and the rule the mode's ticket
    // mark reads.
    static GSM_Price sweep_price(int mode);

private:
    void sweep(int mode, int stage);
};
