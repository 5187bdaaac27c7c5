/*
 * Picks the walk's starting record: the prepared one, emptied on request, or a new player's
 * adjusted by a callback.
 */
#include "tests/support/walk_records.hpp"

#include "data/GameData.hpp"

namespace walk_records {

void empty_wallet(GameData& r) {
    r.gem = 0;
    r.gold = 0;
    r.Added_Gold = 0.0;
    r.Gold_New = 0.0;
    for (auto& m : r.Item_Material) m = 0;
}

lobby_walk::LobbyWalk lobby_at(int level, bool penniless) {
    if (level == kLevel99) return penniless ? lobby_walk::LobbyWalk(empty_wallet) : lobby_walk::LobbyWalk();
    return lobby_walk::LobbyWalk::new_player(level, [level](GameData& r) {
        // Level 29 leaves the record as made, 30 sets the first two friends; penniless is not read
        // here.
        if (level < 30) return;
        r.Friend_Unlock = {true, true, false};
        r.Friend_Active = {true, true, false};
    });
}

}  // namespace walk_records
