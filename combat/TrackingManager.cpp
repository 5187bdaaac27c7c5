/*
 * Turns game events into additions on the quest counters of the save record. Each TRK_ method asks
 * record() for the record afresh, does nothing when there is none, and otherwise passes it to a
 * matching helper that knows which slots to raise. The object enters itself as the shared instance
 * in start() and leaves in on_destroy(), so callers going through instance need start() to have
 * run.
 */
#include "combat/TrackingManager.hpp"

#include <cstdint>

#include "data/DataManager.hpp"
#include "data/GameData.hpp"
#include "engine/node.hpp"
#include "engine/saturate.hpp"
#include "engine/world.hpp"

namespace {
// Counters saturate rather than wrap: a counter that overflowed would read as
// a negative quest progress.
void add(int32_t& counter, int n) { counter = eng::sat_add(counter, n); }
void kill_enemy(GameData& gd, int n) {
    add(gd.Fast_Quest_Now_Value[1], n);
    add(gd.Quest_Daily_Value[1], n);
}
void kill_enemy_boss(GameData& gd, int n) {
    add(gd.Fast_Quest_Now_Value[2], n);
    add(gd.Quest_Daily_Value[2], n);
}
void upgrade(GameData& gd) { add(gd.Quest_Daily_Value[3], 1); }
// Slot numbers differ between the two arrays: a draw raises fast slot 3 but daily slot 4, and a
// video raises fast slot 4 but daily slot 7.
void draw_equipment(GameData& gd, int n) {
    add(gd.Fast_Quest_Now_Value[3], n);
    add(gd.Quest_Daily_Value[4], n);
}
void ads_view(GameData& gd) {
    add(gd.Infor_ViewVideo, 1);
    add(gd.Fast_Quest_Now_Value[4], 1);
    add(gd.Quest_Daily_Value[7], 1);
}
void clear_mode(GameData& gd, int mode) {
    // A mode other than 0 or 1 counts nothing.
    if (mode == 0) add(gd.Quest_Daily_Value[5], 1);
    else if (mode == 1) add(gd.Quest_Daily_Value[6], 1);
}
}  // namespace

eng::Instance<TrackingManager> TrackingManager::instance;

TrackingManager::TrackingManager(std::function<GameData*()> record) : record_(std::move(record)) {}

TrackingManager* TrackingManager::create_persistent(eng::World& world) {
    eng::Node* root = world.create(kRootName);
    root->set_persistent();
    return root->add<TrackingManager>();
}

void TrackingManager::start() { registration_.enter(world(), this); }

void TrackingManager::on_destroy() { registration_.leave(); }

GameData* TrackingManager::record() const {
    // A supplied function decides alone, even when it returns null; the save keeper is asked only
    // when none was given.
    if (record_) return record_();
    DataManager* keeper = DataManager::Instance();
    return keeper != nullptr ? &keeper->gameData : nullptr;
}

void TrackingManager::TRK_KILL_ENEMY(int n) {
    if (GameData* gd = record()) kill_enemy(*gd, n);
}
void TrackingManager::TRK_KILL_ENEMY_BOSS(int n) {
    if (GameData* gd = record()) kill_enemy_boss(*gd, n);
}
void TrackingManager::TRK_UPGRADE() {
    if (GameData* gd = record()) upgrade(*gd);
}
void TrackingManager::TRK_DRAW_EQUIPMENT(int n) {
    if (GameData* gd = record()) draw_equipment(*gd, n);
}
void TrackingManager::TRK_ADS_VIEW() {
    if (GameData* gd = record()) ads_view(*gd);
}
void TrackingManager::TRK_CLEAR_MODE(int mode) {
    if (GameData* gd = record()) clear_mode(*gd, mode);
}
