/*
 * Prepares a profile directory so that a scripted run finds a save of the test's choosing. The
 * save is either a GameData record filled in here or the edited JSON of one the binary dumped, and
 * both are stored through PlayerPrefsPro2 with one passphrase in prefs.sqlite. The storing
 * functions report a failure both as a gtest expectation and in the return value, because an
 * expectation alone does not stop the test.
 */
#include "prepared_save.hpp"

#include <gtest/gtest.h>

#include <string>

#include "data/PlayerPrefsPro2.hpp"
#include "data/PrefKeys.hpp"
#include "platform/prefs.hpp"

namespace e2e {
namespace {
constexpr const char* kPassphrase = "KODRAVELMU";  // the shipped default of "save_passphrase"
}  // namespace

GameData new_game_record() {
    GameData r;
    r.apply_new_game_values();
    return r;
}

GameData battle_ready_record(int gun) {
    GameData r = new_game_record();
    r.OccupationTicket = 2;
    r.OccupationTime = 250.0f;
    r.DefenseTicket = 2;
    r.DefenseTime = 250.0f;
    r.EventTicket = 2;
    r.EventTime = 250.0f;
    r.RaidTicket = 2;
    r.RaidTime = 250.0f;
    r.playerLevel = 20;
    // A gun of 0, below 0 or past the end of Weapon_Book leaves the new game's weapon; otherwise
    // the gun is equipped in slot 0 and marked in the book together.
    if (gun > 0 && gun < static_cast<int>(r.Weapon_Book.size())) {
        r.Weapon_Equiped[0] = gun;
        r.Weapon_Book[static_cast<std::size_t>(gun)] = true;
    }
    return r;
}

bool store_save(const TempDir& profile, const GameData& record, bool auto_fire) {
    std::string error;
    auto store = plat::PrefStore::open(profile.path() / "prefs.sqlite", error);
    EXPECT_TRUE(store) << error;
    if (!store) return false;
    bool ok = store->set_int(pref_keys::kGdprCountyAgree, 1) && store->set_int(pref_keys::kTutorial, 1);
    if (auto_fire) ok = ok && store->set_int(pref_keys::kAutoOff, 1);
    PlayerPrefsPro2 save(*store);
    save.Init(kPassphrase);
    ok = ok && save.SetClass(pref_keys::kGameData, record);
    EXPECT_TRUE(ok) << "the prepared save was not stored";
    return ok;
}

plat::Json booted_save_json(const TempDir& profile) {
    const auto boot = run_script(profile, "pref set Tutorial 1\nframes 5\ndump-save\n");
    EXPECT_EQ(boot.exit_code, 0) << boot.err;
    return dumped_json(boot.out);
}

bool store_save_json(const TempDir& profile, const plat::Json& save) {
    std::string error;
    auto store = plat::PrefStore::open(profile.path() / "prefs.sqlite", error);
    EXPECT_TRUE(store) << error;
    if (!store) return false;
    PlayerPrefsPro2 entry(*store);
    entry.Init(kPassphrase);
    // There is no record to hand to SetClass here, so the JSON is encrypted and filed under the
    // entry's name directly. An empty result counts as a failure and is not written over the
    // stored save.
    const std::string text = PlayerPrefsPro2::encrypt_text(entry.secret(), plat::json_dump(save));
    const bool ok = !text.empty() && store->set_string(PlayerPrefsPro2::entry_name(pref_keys::kGameData), text);
    EXPECT_TRUE(ok) << "the prepared save was not stored";
    return ok;
}

std::unique_ptr<plat::PrefStore> open_store(const TempDir& profile) {
    std::string error;
    auto store = plat::PrefStore::open(profile.path() / "prefs.sqlite", error);
    EXPECT_TRUE(store) << error;
    return store;
}

}  // namespace e2e
