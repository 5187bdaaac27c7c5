#pragma once
// The game-data managers as engine behaviours on one persistent object
// ("_DataManager"), created with the first scene's long-lived managers:
// the save keeper, the timers, the tables (loaded from the launch options'
// content folder) and the cloud slot over the local game-services stand-in.
//
// Each plain manager is published in world.services() (DataManager,
// DataStreamManager, DataTableManager, GPC_SaveLoad, plat::GameServices)
// so higher subsystems can fill its hooks when they register.
//
// Needs world.services() to hold the plat::PrefStore; uses the
// plat::Settings there (or its own, read from the profile's settings.json).
// A table that does not load stops the game: logged, and the world is asked
// to quit.

namespace eng {
class World;
}

namespace data_boot {

// The scene in which a missing save becomes a new game.
inline constexpr const char* kNewGameScene = "0_Logo";

void create_data_managers(eng::World& world);

// The end of a run. With `save`, everything the game holds (the lobby's
// working wallet and the timers included) is saved first, as leaving a phone
// game keeps it. False when the run's last save failed (logged): the caller
// ends with status 1.
bool finish_run(eng::World& world, bool save);

}  // namespace data_boot
