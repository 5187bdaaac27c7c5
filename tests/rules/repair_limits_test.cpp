// Every index a loaded save's repair sets right lands on an item the screens
// and rules use: within the rule book's limit fields as the game ships them
// (a table may hold rows past them), and on a row of its table.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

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
        eng::World world;
        world.services().set<plat::PrefStore>(prefs.get());
        world.services().set<DataManager>(&keeper);
        // The shipped tables, whose rows give the caps of skins, drones and kind-18 items.
        world.services().set<DataTableManager>(&rule_book::shipped_tables());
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
    EXPECT_EQ(caps.drone_index, limits.MAX_DRONE);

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
        // A mercenary wears a skin whether hired or not: 0 is no "none" there.
        {"Friend_Equiped[0]", [](GameData& g) -> int& { return g.Friend_Equiped[0]; }, skin, 1, limits.MAX_SKIN_INDEX},
        {"Friend_Equiped[1]", [](GameData& g) -> int& { return g.Friend_Equiped[1]; }, skin, 1, limits.MAX_SKIN_INDEX},
        {"Artipact_Lv[0]", [](GameData& g) -> int& { return g.Artipact_Lv[0]; },
         [&t](int v) { return t.refDrone.contains(v); }, 0, limits.MAX_DRONE},
    };
    for (const Index& index : table) {
        for (const int damaged : {9999, INT_MAX, -9999, INT_MIN, index.highest + 1, index.lowest - 1}) {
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

// Every level of the save lies within what its rule lets the player reach,
// as the booted book hands the caps: above it, it loads as that highest (a
// level the screens would show as "[LV.100000]"), and the highest itself is
// no damage.
TEST(RepairLimits, EveryLevelIsWithinItsRulesHighest) {
    const SaveCaps caps = booted_caps();
    rule_book::RuleBook book;
    const DataBaseScript& db = book.db;
    const DataTableManager& t = rule_book::shipped_tables();
    const RefTB* tb = t.refTB.try_get(3);
    ASSERT_NE(tb, nullptr);
    int drone = 0;
    for (int d : t.refDrone.ids()) {
        if (d >= 1 && d < 100) drone = d;
    }
    ASSERT_GT(drone, 0);
    struct Level {
        const char* field;
        std::function<int&(GameData&)> at;
        int highest;
    };
    const Level table[] = {
        {"Ability_Lv[1]", [](GameData& g) -> int& { return g.Ability_Lv[1]; }, db.MAXLV_SURVIVOR_ABILITY(1)},
        {"Ability_Lv[2]", [](GameData& g) -> int& { return g.Ability_Lv[2]; }, db.MAXLV_SURVIVOR_ABILITY(2)},
        {"Ability_Lv[99]", [](GameData& g) -> int& { return g.Ability_Lv[99]; }, db.MAXLV_SURVIVOR_ABILITY(99)},
        {"Ability_Lv[35]", [](GameData& g) -> int& { return g.Ability_Lv[35]; }, 0},  // no such ability
        {"Skill_Lv[0]", [](GameData& g) -> int& { return g.Skill_Lv[0]; }, std::max(db.MAX_SKILL_LV, 100)},
        {"Zombie_Attract_Lv[4]", [](GameData& g) -> int& { return g.Zombie_Attract_Lv[4]; }, db.Get_Zombie_Max_Lv(4)},
        {"Robot_Lv[2]", [](GameData& g) -> int& { return g.Robot_Lv[2]; }, db.Max_Lv_Robot(2)},
        {"Artipact_Lv[drone]", [drone](GameData& g) -> int& { return g.Artipact_Lv[static_cast<std::size_t>(drone)]; },
         db.Get_MaxLV_Drone(drone)},
        {"Accessories_Lv[3]", [](GameData& g) -> int& { return g.Accessories_Lv[3]; }, db.Get_Max_Lv_Accessories(3)},
        {"Accessories_Lv[14]", [](GameData& g) -> int& { return g.Accessories_Lv[14]; }, db.Get_Max_Lv_Accessories(14)},
        {"Accessories_Lv[75]", [](GameData& g) -> int& { return g.Accessories_Lv[75]; }, db.Get_Max_Lv_Accessories(75)},
        {"Skin_Lv[1]", [](GameData& g) -> int& { return g.Skin_Lv[1]; }, db.Get_Max_Lv_Skin(1)},
        {"Skin_Lv[23]", [](GameData& g) -> int& { return g.Skin_Lv[23]; }, db.Get_Max_Lv_Skin(23)},
        {"Weapon_Inven_Plus[4]", [](GameData& g) -> int& { return g.Weapon_Inven_Plus[4]; }, db.Get_Max_Lv_Weapon(1)},
        {"Weapon_Equiped_Plus[0]", [](GameData& g) -> int& { return g.Weapon_Equiped_Plus[0]; },
         db.Get_Max_Lv_Weapon(1)},
        {"Weapon_Friend_Equiped_Plus[1]", [](GameData& g) -> int& { return g.Weapon_Friend_Equiped_Plus[1]; },
         db.Get_Max_Lv_Weapon(1)},
        {"Eq_13_Tb_Plus[3]", [](GameData& g) -> int& { return g.Eq_13_Tb_Plus[3]; }, db.Get_Max_Lv_TB(tb->ITEM_RARE)},
        {"TB_DRAW_LV", [](GameData& g) -> int& { return g.TB_DRAW_LV; }, db.Max_Draw_Lv_Tb()},
        {"MONSTER_COLLECTION_LV[2]", [](GameData& g) -> int& { return g.MONSTER_COLLECTION_LV[2]; },
         db.Get_Max_Lv_MonCL(2)},
        {"MATERIAL_COLLECTION_LV[2]", [](GameData& g) -> int& { return g.MATERIAL_COLLECTION_LV[2]; },
         db.Get_Max_Lv_MatCL(2)},
        {"WP_Break_COLLECTION_LV[2]", [](GameData& g) -> int& { return g.WP_Break_COLLECTION_LV[2]; },
         db.Get_Max_Lv_WpCL(2)},
        {"Skin_Break_COLLECTION_LV[2]", [](GameData& g) -> int& { return g.Skin_Break_COLLECTION_LV[2]; },
         db.Get_Max_Lv_SkinPCL(2)},
        {"Pro_Level_Wp[5]", [](GameData& g) -> int& { return g.Pro_Level_Wp[5]; }, db.eq().Get_Max_Lv_WpSd_Pro(1, 5)},
        {"playerLevel", [](GameData& g) -> int& { return g.playerLevel; }, gamedata_repair::kHighestPlayerLevel},
        // An achievement quest's step: at most its step count (a row shown
        // "Zombie Slayer-(2147483647)" otherwise).
        {"QuestLv[0]", [](GameData& g) -> int& { return g.QuestLv[0]; }, db.Quest_MaxLv(0)},
        {"QuestLv[5]", [](GameData& g) -> int& { return g.QuestLv[5]; }, db.Quest_MaxLv(5)},
        {"QuestLv[13]", [](GameData& g) -> int& { return g.QuestLv[13]; }, db.Quest_MaxLv(13)},
        {"QuestLv[60]", [](GameData& g) -> int& { return g.QuestLv[60]; }, db.Quest_MaxLv(60)},  // no such quest
        // Levels the game only carries, at their nearest rule's highest.
        {"Eq_13_Tb_Lv[3]", [](GameData& g) -> int& { return g.Eq_13_Tb_Lv[3]; }, db.Get_Max_Lv_TB(tb->ITEM_RARE)},
        {"Eq_17_Swordsoul_Plus[2]", [](GameData& g) -> int& { return g.Eq_17_Swordsoul_Plus[2]; },
         db.Get_Max_Lv_Weapon(1)},
        {"Map_Lv[1]", [](GameData& g) -> int& { return g.Map_Lv[1]; }, gamedata_repair::kHighestPlayerLevel},
        {"Friend_Lv[0]", [](GameData& g) -> int& { return g.Friend_Lv[0]; }, gamedata_repair::kHighestPlayerLevel},
    };
    for (const Level& level : table) {
        for (const int damaged : {100000, INT_MAX, level.highest + 1}) {
            GameData gd;
            gd.apply_new_game_values();
            level.at(gd) = damaged;
            const std::vector<std::string> repairs = gamedata_repair::repair(gd, t, caps);
            ASSERT_EQ(repairs.size(), 1u) << level.field << " " << damaged;
            EXPECT_NE(repairs[0].find(std::string(level.field).substr(0, std::string(level.field).find('['))),
                      std::string::npos)
                << repairs[0];
            EXPECT_EQ(level.at(gd), level.highest) << level.field << " " << damaged;
        }
        GameData top;
        top.apply_new_game_values();
        level.at(top) = level.highest;
        EXPECT_TRUE(gamedata_repair::repair(top, t, caps).empty()) << level.field;
    }
}

// Every timer of the save within its range as it loads, so that its whole
// seconds fit an int: the two that count up from 0, a ticket's countdown up
// to its mode's longest wait, the rest either way; what the game itself
// leaves (a countdown just past 0, a buff run down by the time away) is no
// damage.
TEST(RepairLimits, EveryTimerIsWithinItsRange) {
    const SaveCaps caps = booted_caps();
    const RuleLimits limits = shipped_rule_settings().limits;
    EXPECT_EQ(caps.ticket_seconds,
              (std::array<int, 4>{limits.OCCUPATION_TIME, limits.RAID_TIME, limits.DEFENSE_TIME, limits.EVENT_TIME}));
    const DataTableManager& t = rule_book::shipped_tables();
    constexpr float top = gamedata_repair::kTimerTop;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Timer {
        const char* field;
        std::function<float&(GameData&)> at;
        float damaged, repaired;  // repaired == damaged: no damage
    };
    const auto cloud = [](GameData& g) -> float& { return g.Delay_Stream_Cloud; };
    const auto day7 = [](GameData& g) -> float& { return g.Delay_Stream_7Day; };
    const auto hunt = [](GameData& g) -> float& { return g.OccupationTime; };
    const auto raid = [](GameData& g) -> float& { return g.RaidTime; };
    const auto defense = [](GameData& g) -> float& { return g.DefenseTime; };
    const auto event = [](GameData& g) -> float& { return g.EventTime; };
    const auto buff = [](GameData& g) -> float& { return g.LastTime_Buff[3]; };
    const auto etc = [](GameData& g) -> float& { return g.LastTime_Etc[1]; };
    const auto ticket = [](GameData& g) -> float& { return g.Ticket_Time[4]; };
    const Timer table[] = {
        {"Delay_Stream_Cloud", cloud, -1e30f, 0.0f},
        {"Delay_Stream_Cloud", cloud, 1e30f, top},
        {"Delay_Stream_Cloud", cloud, nan, 0.0f},
        {"Delay_Stream_Cloud", cloud, 86400.0f, 86400.0f},
        {"Delay_Stream_7Day", day7, -5.0f, 0.0f},
        {"Delay_Stream_7Day", day7, 3e38f, top},
        {"OccupationTime", hunt, 1e30f, static_cast<float>(limits.OCCUPATION_TIME)},
        {"OccupationTime", hunt, -0.01f, -0.01f},
        {"RaidTime", raid, 901.0f, static_cast<float>(limits.RAID_TIME)},
        {"DefenseTime", defense, -1e30f, -top},
        {"EventTime", event, std::numeric_limits<float>::infinity(), 0.0f},
        {"EventTime", event, 120.0f, 120.0f},
        {"LastTime_Buff", buff, 1e30f, top},
        {"LastTime_Buff", buff, -1e30f, -top},
        {"LastTime_Buff", buff, -3000.0f, -3000.0f},
        {"LastTime_Etc", etc, 1e30f, top},
        {"Ticket_Time", ticket, -3e38f, -top},
    };
    for (const Timer& timer : table) {
        GameData gd;
        gd.apply_new_game_values();
        timer.at(gd) = timer.damaged;
        const std::vector<std::string> repairs = gamedata_repair::repair(gd, t, caps);
        const bool damage = !(timer.damaged == timer.repaired);
        ASSERT_EQ(repairs.size(), damage ? 1u : 0u) << timer.field << " " << timer.damaged;
        if (damage) {
            EXPECT_NE(repairs[0].find(timer.field), std::string::npos) << repairs[0];
        }
        EXPECT_EQ(timer.at(gd), timer.repaired) << timer.field << " " << timer.damaged;
        // Its whole seconds fit an int.
        EXPECT_LT(std::fabs(timer.at(gd)), 2147483648.0f) << timer.field;
    }
}

}  // namespace
