// The files of the local game-services stand-in, as another copy of the
// game (or anyone) may have left them: the profile's game_services.json,
// the cloud slot's meta file and the slot itself, in that order, cut at
// "\n---\n". The stand-in opens and reads the slot; what it hands back goes
// to the save keeper's cloud load, which reads, repairs and stores it.

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "data/DataManager.hpp"
#include "data/DataTableManager.hpp"
#include "platform/game_services.hpp"
#include "platform/prefs.hpp"
#include "tests/fuzz/fuzz_target.hpp"

namespace {

constexpr const char* kSlot = "My_Saved_Game";

struct Keeper {
    DataTableManager tables;
    std::unique_ptr<plat::PrefStore> prefs;
    std::unique_ptr<DataManager> keeper;
    std::filesystem::path profile = fuzz::scratch_dir() / "profile";
    std::filesystem::path shared = fuzz::scratch_dir() / "cloud";
    Keeper() {
        fuzz::quiet_log();
        tables.load_folder(std::filesystem::path(IDLE_SOURCE_DIR) / "content");
        std::filesystem::create_directories(profile);
        std::filesystem::create_directories(shared);
        std::string error;
        prefs = plat::PrefStore::open(profile / "prefs.sqlite", error);
        if (!prefs) std::abort();
        DataManagerConfig config;
        config.passphrase = "KODRAVELMU";  // the shipped default of "save_passphrase"
        keeper = std::make_unique<DataManager>(*prefs, config);
        keeper->set_tables(&tables);
        keeper->creation();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static Keeper k;
    const auto parts = fuzz::split_parts(fuzz::as_text(data, size), 3);
    fuzz::write_file(k.profile / "game_services.json", parts[0]);
    fuzz::write_file(k.shared / (std::string(kSlot) + ".slot.json"), parts[1]);
    fuzz::write_file(k.shared / (std::string(kSlot) + ".slot"), parts[2]);

    plat::LocalGameServices::Options options;
    options.profile_dir = k.profile;
    options.shared_dir = k.shared;
    options.now_unix = [] { return int64_t{1700000000}; };
    plat::LocalGameServices services(options);
    services.sign_in();
    services.poll();
    std::optional<plat::SavedGameSlot> slot;
    services.open_saved_game(kSlot, [&](plat::SavedGameSlot s, std::string error) {
        if (error.empty()) slot = s;
    });
    services.poll();
    if (!slot) std::abort();  // the stand-in opens any slot it is given a valid name for
    std::optional<std::string> bytes;
    services.read_saved_game(*slot, [&](plat::SavedGameSlot, std::string b, std::string error) {
        if (error.empty()) bytes = std::move(b);
    });
    services.poll();
    if (bytes) (void)k.keeper->LoadData_Cloud(*bytes);
    (void)services.best_score("leaderboard");
    return 0;
}
