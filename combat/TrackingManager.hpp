#pragma once
// Quest counters: every event a quest counts (a kill, a boss kill, a clear,
// an upgrade, a skin draw, a video) goes through TrackingManager::instance,
// which adds to counters in the save record, where the guide quest and the
// daily quests read them. Nothing here saves; the counters reach storage
// with the caller's next save.
//
// One object lives for the whole process (made with the long-lived managers),
// so the lobby battle, the battle scene and the screens all reach the same
// instance. It lives in combat (below the battle modes and the progression
// screens) so none of them needs an upward include.

#include <functional>

#include "engine/behaviour.hpp"
#include "engine/instance.hpp"

struct GameData;

class TrackingManager : public eng::Behaviour {
public:
    // Set in the start step, cleared when it goes.
    static eng::Instance<TrackingManager> instance;
    static constexpr const char* kRootName = "_TrackingManager";

    // The process-lifetime object: a root that survives scene loads.
    static TrackingManager* create_persistent(eng::World& world);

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
    eng::Registration<TrackingManager> registration_;
};
