#pragma once
// The total power for the save road, recounted only when the record changed
// in a field the count can read. A save asks for the power every time, and
// most saves change only the wallet, the kills, the materials or the timers,
// none of which the power reads.

#include <memory>

struct GameData;
class DataBaseScript;

class Power_Recount {
public:
    Power_Recount();
    ~Power_Recount();
    Power_Recount(const Power_Recount&) = delete;
    Power_Recount& operator=(const Power_Recount&) = delete;

    // book.Get_Total_Power() on the book's record; the last count while no
    // field it can read changed and the book is the same. A count that
    // throws keeps nothing.
    double total(const DataBaseScript& book);

    // Copies into `to` the fields of `from` that the power never reads (the
    // wallet, tickets and their timers, experience, kills, proficiency
    // experience, quest progress, materials, buff timers, play time, the
    // saved power itself). The tables the count reads
    // are fixed while the game runs: only the stage sheets are replaced, and
    // the power reads none of them.
    static void copy_unread(const GameData& from, GameData& to);

private:
    const DataBaseScript* book_ = nullptr;
    std::unique_ptr<GameData> seen_;  // the record as of the last count
    double power_ = 0.0;
};
