#pragma once
// A profile prepared for a scripted run: a new game's record, edited by the
// test and stored under the shipped save key, with the start-up screens
// already passed, so the run starts straight in the lobby.

#include <memory>

#include "data/GameData.hpp"
#include "platform/json.hpp"
#include "platform/prefs.hpp"
#include "run_binary.hpp"

namespace e2e {

// The record a new game starts with.
GameData new_game_record();

// A new game with two tickets of every battle mode, the next ones minutes
// away, at a level far from the next (no level-up refills them meanwhile),
// and weapon `gun` equipped when it is above 0.
GameData battle_ready_record(int gun);

// Stores `record` as the profile's save; with `auto_fire` the hero fires by
// itself from the start. Returns false (after a gtest failure) when the
// store cannot be written.
bool store_save(const TempDir& profile, const GameData& record, bool auto_fire = false);

// The save a new game's first run of the binary stores (the start-up
// screens passed), as the JSON "dump-save" prints, for a test to edit; not
// an object after a gtest failure.
plat::Json booted_save_json(const TempDir& profile);

// Stores an edited save in that JSON form as the profile's save.
bool store_save_json(const TempDir& profile, const plat::Json& save);

// The profile's preference store, between runs (nullptr after a gtest failure).
std::unique_ptr<plat::PrefStore> open_store(const TempDir& profile);

}  // namespace e2e
