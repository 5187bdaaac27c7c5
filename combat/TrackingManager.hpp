#pragma once
// Quest counters: every event a quest counts adds to counters in the save
// record, where the guide quest and the daily quests read them. Nothing here
// saves; the counters reach storage with the caller's next save.
//
// Lives in combat (below the battle modes and the progression screens) so the
// lobby battle, the battle scene and the screens all reach the same counters
// without an upward include.

#include <functional>

#include "engine/behaviour.hpp"

struct GameData;

// The counter rules on one record (usable without the component).
namespace tracking {
void kill_enemy(GameData& gd, int n);
void kill_enemy_boss(GameData& gd, int n);
void upgrade(GameData& gd);
void draw_equipment(GameData& gd, int n);
void ads_view(GameData& gd);
void clear_mode(GameData& gd, int mode);
}  // namespace tracking

class TrackingManager : public eng::Behaviour {
public:
    // Set in the start step, cleared when it goes.
    static TrackingManager* instance;

    // The record the counters live in; default: the save keeper's record.
    explicit TrackingManager(std::function<GameData*()> record = {});

    void start() override;
    void on_destroy() override;

    void TRK_KILL_ENEMY(int n);
    void TRK_KILL_ENEMY_BOSS(int n);
    void TRK_UPGRADE();
    void TRK_DRAW_EQUIPMENT(int n);
    void TRK_ADS_VIEW();
    void TRK_CLEAR_MODE(int mode);

private:
    GameData* record() const;
    std::function<GameData*()> record_;
};
