// Save (record to stored entry value), load (entry value to record) of a
// late-game record, and loading every shipped table.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "data/DataTableManager.hpp"
#include "data/GameDataJson.hpp"
#include "data/PlayerPrefsPro2.hpp"
#include "platform/crypto.hpp"

namespace {

// Starts from a valid new game and overwrites the fields that grow with play, so the record is
// about as long to write and read as a late one. The values vary by index; KILL_MONSTER[2], for
// one, becomes 24690.5.
GameData late_game() {
    GameData r;
    r.apply_new_game_values();
    r.playerName = "ABCDEF123456";
    r.playerLevel = 250;
    r.Gold_New = 9.87654321e14;
    r.HVIRUS = 1.234e9;
    // Takes the length from each array, so a resized field is still filled to its end.
    auto fill = [](auto& a, auto f) {
        for (std::size_t i = 0; i < a.size(); ++i) a[i] = f(i);
    };
    fill(r.KILL_MONSTER, [](std::size_t i) { return double(i) * 12345.0 + 0.5; });
    fill(r.MONSTER_COLLECTION_LV, [](std::size_t i) { return int(i % 11); });
    fill(r.MATERIAL_COLLECTION_LV, [](std::size_t i) { return int(i % 7); });
    fill(r.Weapon_Inven, [](std::size_t i) { return int(i % 61); });
    fill(r.Weapon_Inven_Plus, [](std::size_t i) { return int(i % 15); });
    fill(r.Item_Material, [](std::size_t i) { return int(i * 997); });
    fill(r.Pro_Exp_Wp, [](std::size_t i) { return float(i) * 0.37f; });
    fill(r.Pro_Exp_Skin, [](std::size_t i) { return float(i) * 1.1f; });
    fill(r.Random_Numb, [](std::size_t i) { return float(i) * 0.99f; });
    fill(r.Wp_Break_Soul, [](std::size_t i) { return double(i) * 3.0; });
    return r;
}

// An MD5 digest is 16 raw bytes and may contain zeros, so the string is built with an explicit
// length.
std::string key16() {
    auto d = plat::md5("KODRAVELMU");
    return std::string(reinterpret_cast<const char*>(d.data()), d.size());
}

// Both halves of a save are timed, the JSON text and its encryption; the record and key are made
// once beforehand.
void BM_SaveRecordToEntry(benchmark::State& state) {
    const GameData r = late_game();
    const std::string key = key16();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string value = PlayerPrefsPro2::encrypt_text(key, gamedata::to_json_text(r));
        bytes = value.size();
        benchmark::DoNotOptimize(value);
    }
    state.counters["entry_bytes"] = double(bytes);
}
BENCHMARK(BM_SaveRecordToEntry)->Unit(benchmark::kMicrosecond);

// The entry is encrypted once with the same key, outside the loop, so only decryption and parsing
// are timed.
void BM_LoadEntryToRecord(benchmark::State& state) {
    const std::string key = key16();
    const std::string value = PlayerPrefsPro2::encrypt_text(key, gamedata::to_json_text(late_game()));
    for (auto _ : state) {
        auto plain = PlayerPrefsPro2::decrypt_text(key, value);
        auto r = gamedata::from_json_text(*plain);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_LoadEntryToRecord)->Unit(benchmark::kMicrosecond);

// A new manager each pass means no table is carried over, and its construction and destruction
// count in the time.
void BM_LoadShippedTables(benchmark::State& state) {
    const std::filesystem::path dir = std::filesystem::path(IDLE_SOURCE_DIR) / "content";
    for (auto _ : state) {
        DataTableManager m;
        m.load_folder(dir);
        benchmark::DoNotOptimize(m.refLanguage.size());
    }
}
BENCHMARK(BM_LoadShippedTables)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
