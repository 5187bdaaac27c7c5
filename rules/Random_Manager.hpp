#pragma once

#include "engine/instance.hpp"

// The pre-rolled pool of 100 numbers (0 to 100) kept in the save record.
// The rarest rolls (the rare skin draw, merges of four- and five-star skins)
// take its numbers in order, so their sequence is fixed in advance and goes
// on across restarts. Its only state is in the record.

class DataBaseScript;

class Random_Manager {
public:
    static eng::Instance<Random_Manager> intance;

    explicit Random_Manager(const DataBaseScript& book) : book_(book) {}

    // The next pool number (fills a pool that was never filled first).
    float Get_Random_Number();
    // Refills when entry 0 is 0 or the pool is used up.
    void Check_Reset();
    // Fills all 100 entries, restarts at the first and saves the game.
    void Reset_Random();

private:
    const DataBaseScript& book_;
};
