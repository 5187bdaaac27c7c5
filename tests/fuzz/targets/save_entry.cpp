// The stored save entry, layer by layer. The first byte picks where the
// input enters: 0 the stored value text (Base64 of the cipher text), 1 the
// cipher text (encoded here), 2 the plain JSON text (encrypted here under
// the shipped passphrase). A record that reads is repaired against the
// shipped tables as a load does, then must write and read back unchanged:
// a save the game writes but cannot read again would be lost.

#include <array>
#include <cstdlib>
#include <memory>
#include <string>

#include "data/DataManager.hpp"
#include "data/DataTableManager.hpp"
#include "data/GameDataJson.hpp"
#include "data/GameData_Repair.hpp"
#include "data/PlayerPrefsPro2.hpp"
#include "data/PrefKeys.hpp"
#include "platform/crypto.hpp"
#include "platform/prefs.hpp"
#include "tests/fuzz/fuzz_target.hpp"

namespace {

constexpr const char* kPassphrase = "KODRAVELMU";  // the shipped default of "save_passphrase"

struct Keeper {
    DataTableManager tables;
    std::unique_ptr<plat::PrefStore> prefs;
    std::unique_ptr<PlayerPrefsPro2> store;
    std::string key16;
    Keeper() {
        fuzz::quiet_log();
        tables.load_folder(std::filesystem::path(IDLE_SOURCE_DIR) / "content");
        std::string error;
        prefs = plat::PrefStore::open(fuzz::scratch_dir() / "prefs.sqlite", error);
        if (!prefs) std::abort();
        store = std::make_unique<PlayerPrefsPro2>(*prefs);
        store->Init(kPassphrase);
        const std::array<uint8_t, 16> digest = plat::md5(kPassphrase);
        key16.assign(reinterpret_cast<const char*>(digest.data()), digest.size());
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static Keeper keeper;
    if (size == 0) return 0;
    const std::string_view rest = fuzz::as_text(data + 1, size - 1);
    std::string value;
    switch (data[0] % 3) {
        case 0: value.assign(rest); break;
        case 1: value = plat::base64_encode(rest); break;
        default: value = PlayerPrefsPro2::encrypt_text(keeper.key16, rest); break;
    }
    (void)PlayerPrefsPro2::lenient_utf8(rest);
    std::string error;
    std::optional<GameData> record = keeper.store->GetClass_String(pref_keys::kGameData, value, &error);
    if (!record) return 0;
    (void)gamedata_repair::repair(*record, keeper.tables);
    const std::string written = keeper.store->GetStringData(pref_keys::kGameData, *record);
    std::optional<GameData> again = keeper.store->GetClass_String(pref_keys::kGameData, written, &error);
    if (!again || gamedata::to_json_text(*again) != gamedata::to_json_text(*record)) std::abort();
    return 0;
}
