// Every index a loaded save's repair sets right lands on an item the screens
// and rules use: within the rule book's limit fields as the game ships them
// (a table may hold rows past them), and on a row of its table.

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

#include "data/DataManager.hpp"
#include "data/DataTableManager.hpp"
#include "data/GameData_Repair.hpp"
#include "engine/world.hpp"
#include "platform/prefs.hpp"
#include "rules/DataBaseScript_Behaviour.hpp"
#include "rules/RuleBoot.hpp"
#include "rules/RuleSettings.hpp"
#include "tests/support/rule_book.hpp"

namespace {

// The caps the rule book hands the save keeper as it boots.
SaveCaps booted_caps() {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("repair_limits_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    SaveCaps caps;
    {
        std::string error;
        std::unique_ptr<plat::PrefStore> prefs = plat::PrefStore::open(dir / "prefs.db", error);
        EXPECT_TRUE(prefs) << error;
        if (!prefs) return caps;
        DataManagerConfig config;
        config.passphrase = "test passphrase";
        DataManager keeper(*prefs, config);
        DataTableManager tables;
        eng::World world;
        world.services().set<plat::PrefStore>(prefs.get());
        world.services().set<DataManager>(&keeper);
        world.services().set<DataTableManager>(&tables);
        EXPECT_NE(rules_boot::create_rule_book(world, shipped_rule_settings(), [] {}), nullptr);
        caps = keeper.save_caps();
    }
    std::filesystem::remove_all(dir);
    return caps;
}

TEST(RepairLimits, EveryRepairedIndexIsAnItemTheGameUses) {
    const RuleLimits limits = shipped_rule_settings().limits;
    const SaveCaps caps = booted_caps();
    EXPECT_EQ(caps.skin_index, limits.MAX_SKIN_INDEX);
    EXPECT_EQ(caps.zombie_index, limits.MAX_INDEX_ZOMBIE);
    EXPECT_EQ(caps.tb_index, limits.MAX_TB_INDEX);
    EXPECT_EQ(caps.adv_rank_index, limits.MAX_ADV_RANK_INDEX);

    const DataTableManager& t = rule_book::shipped_tables();
    const int weapon_rows = static_cast<int>(GameData{}.Unlock_Weapon.size()) - 1;
    struct Index {
        const char* field;
        std::function<int&(GameData&)> at;
        std::function<bool(int)> in_table;
        int lowest;  // 0 where 0 means "none"
        int highest;
    };
    // Weapons: every weapon screen takes any row of the weapon table, so the
    // table (within the record's arrays) is their limit.
    const auto weapon = [&t](int v) { return t.refWeapons.contains(v); };
    const auto skin = [&t](int v) { return t.refSkin.contains(v); };
    const Index table[] = {
        {"Selected_Zombie_Attract", [](GameData& g) -> int& { return g.Selected_Zombie_Attract; },
         [&t](int v) { return t.refZombie.contains(v); }, 0, limits.MAX_INDEX_ZOMBIE},
        {"Selected_Map_Number", [](GameData& g) -> int& { return g.Selected_Map_Number; },
         [&t](int v) { return t.refBase.contains(v); }, 1, static_cast<int>(GameData{}.Map_Unlock.size()) - 1},
        {"Weapon_Equiped[0]", [](GameData& g) -> int& { return g.Weapon_Equiped[0]; }, weapon, 1, weapon_rows},
        {"Weapon_Friend_Equiped[2]", [](GameData& g) -> int& { return g.Weapon_Friend_Equiped[2]; }, weapon, 1,
         weapon_rows},
        {"Weapon_Inven[7]", [](GameData& g) -> int& { return g.Weapon_Inven[7]; }, weapon, 0, weapon_rows},
        {"Equiped_13_Tb", [](GameData& g) -> int& { return g.Equiped_13_Tb; },
         [&t](int v) { return t.refTB.contains(v); }, 0, limits.MAX_TB_INDEX},
        {"Now_Advanturer", [](GameData& g) -> int& { return g.Now_Advanturer; },
         [&t](int v) { return t.ref19Adv.contains(v); }, 0, limits.MAX_ADV_RANK_INDEX},
        {"Skin_Equiped", [](GameData& g) -> int& { return g.Skin_Equiped; }, skin, 1, limits.MAX_SKIN_INDEX},
        {"Friend_Equiped[1]", [](GameData& g) -> int& { return g.Friend_Equiped[1]; }, skin, 0, limits.MAX_SKIN_INDEX},
    };
    for (const Index& index : table) {
        for (const int damaged : {9999, INT_MAX, -9999, INT_MIN, index.highest + 1}) {
            GameData gd;
            gd.apply_new_game_values();
            index.at(gd) = damaged;
            EXPECT_FALSE(gamedata_repair::repair(gd, t, caps).empty()) << index.field << " " << damaged;
            const int v = index.at(gd);
            EXPECT_GE(v, index.lowest) << index.field << " " << damaged;
            EXPECT_LE(v, index.highest) << index.field << " " << damaged;
            EXPECT_TRUE(v == 0 || index.in_table(v)) << index.field << " " << damaged << " -> " << v;
            // Repaired once, it stays.
            EXPECT_TRUE(gamedata_repair::repair(gd, t, caps).empty()) << index.field << " " << damaged;
        }
        // The highest item the game uses is no damage.
        GameData top;
        top.apply_new_game_values();
        if (index.in_table(index.highest)) {
            index.at(top) = index.highest;
            EXPECT_TRUE(gamedata_repair::repair(top, t, caps).empty()) << index.field;
        }
    }
}

}  // namespace
