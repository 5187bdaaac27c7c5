// A save record with edited values, played for a second in the lobby: the
// keeper loads and repairs it, the lobby battle runs 60 frames on it (hero,
// skills, target zombie, drops, wallet, autosave road).
//
// Input: a JSON object whose members are written over a new game (arrays
// element by element), or, when it does not start with '{', a list of
// 12-byte edits over the new game: member number (2 bytes), element (2),
// value (8, little-endian). An edit keeps the member's kind: integers take
// the value (cut to 32 bits when the field is narrower), floats the bits
// as a double (or the value / 65536 when those are not finite),
// bools its lowest bit. Records the JSON reader refuses are not played.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "combat/GamePlay_Scene.hpp"
#include "data/DataManager.hpp"
#include "data/GameDataJson_internal.hpp"
#include "data/PrefKeys.hpp"
#include "engine/world.hpp"
#include "platform/json.hpp"
#include "platform/prefs.hpp"
#include "tests/combat/game_world.hpp"
#include "tests/fuzz/fuzz_target.hpp"

namespace {

plat::PrefStore& profile_prefs() {
    static std::unique_ptr<plat::PrefStore> prefs = [] {
        fuzz::quiet_log();
        std::string error;
        auto p = plat::PrefStore::open(fuzz::scratch_dir() / "prefs.sqlite", error);
        if (!p) std::abort();
        return p;
    }();
    return *prefs;
}

plat::Json new_game() {
    GameData gd;
    gd.apply_new_game_values();
    return gamedata::to_json(gd);
}

int64_t read_le64(const uint8_t* p) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
    return static_cast<int64_t>(v);
}

// Writes `value` over `slot`, keeping its JSON kind.
void set_value(plat::Json& slot, int64_t value, bool narrow) {
    if (slot.is_boolean()) {
        slot = (value & 1) != 0;
    } else if (slot.is_number_float()) {
        double bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        slot = std::isfinite(bits) ? bits : static_cast<double>(value) / 65536.0;
    } else if (slot.is_number_integer()) {
        if (narrow) slot = static_cast<int32_t>(value);
        else slot = value;
    }
}

std::optional<GameData> edited_record(std::string_view input) {
    plat::Json merged = new_game();
    if (!input.empty() && input.front() == '{') {
        const std::optional<plat::Json> edits = plat::json_parse(input);
        if (!edits || !edits->is_object()) return std::nullopt;
        for (auto it = edits->begin(); it != edits->end(); ++it) {
            if (!it->is_array() || !merged.contains(it.key()) || !merged[it.key()].is_array()) {
                merged[it.key()] = *it;
                continue;
            }
            for (std::size_t i = 0; i < it->size() && i < merged[it.key()].size(); ++i) merged[it.key()][i] = (*it)[i];
        }
        return gamedata::from_json(merged);
    }
    const std::size_t members = merged.size();
    for (std::size_t at = 0; at + 12 <= input.size(); at += 12) {
        const auto* p = reinterpret_cast<const uint8_t*>(input.data() + at);
        auto member = merged.begin();
        std::advance(member, (static_cast<std::size_t>(p[0]) << 8 | p[1]) % members);
        plat::Json* slot = &*member;
        if (slot->is_array()) {
            if (slot->empty()) continue;
            slot = &(*slot)[(static_cast<std::size_t>(p[2]) << 8 | p[3]) % slot->size()];
        }
        const plat::Json before = *slot;
        set_value(*slot, read_le64(p + 4), false);
        if (!gamedata::from_json(merged)) {
            *slot = before;
            set_value(*slot, read_le64(p + 4), true);
            if (!gamedata::from_json(merged)) *slot = before;
        }
    }
    return gamedata::from_json(merged);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    plat::PrefStore& prefs = profile_prefs();
    std::optional<GameData> record = edited_record(fuzz::as_text(data, size));
    if (!record) return 0;
    prefs.remove_all();
    prefs.set_int("GDPR_COUNTY_AGREE", 1);
    prefs.set_int("Tutorial", 1);
    prefs.set_int("autooff", 1);
    game_world_test::GameWorld game(prefs, fuzz::scratch_dir());
    DataManager* keeper = game.world.services().get<DataManager>();
    if (keeper == nullptr || !keeper->store().SetClass(pref_keys::kGameData, *record)) std::abort();
    if (!game.enter_first_scene()) std::abort();
    if (!game.world.load_scene_now(combat_scene::kSceneName)) std::abort();
    for (int frame = 0; frame < 60; ++frame) game.world.step(1.0f / 60.0f);
    return 0;
}
