#pragma once
// The records the press tests walk: the prepared level-99 one, the same
// with an empty wallet, and a new player's at a level (two mercenaries
// hired from level 30).

#include "tests/support/lobby_walk.hpp"

struct GameData;

namespace walk_records {

inline constexpr int kLevel99 = 99;  // the walk's prepared record

// No gem, no gold, no material: every price unaffordable.
void empty_wallet(GameData& r);

// The lobby on the record of `level` (kLevel99: the prepared one), with an
// empty wallet when `penniless` (level 99 only).
lobby_walk::LobbyWalk lobby_at(int level, bool penniless = false);

}  // namespace walk_records
