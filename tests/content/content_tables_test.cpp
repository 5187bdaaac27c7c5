// The shipped content tables: they load with every language on, pass the
// load-time reference check, agree with the rule book's shipped limits, give
// every text the game asks for in all ten languages, and hold a curve whose
// first steps come within the first minutes of play.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "data/DataTableManager.hpp"
#include "data/text_ids.hpp"
#include "rules/RuleSettings.hpp"

namespace {

class ContentTables : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        tables = new DataTableManager();
        tables->set_all_languages(true);
        tables->language_source = [] { return language; };
        tables->load_folder(std::string(IDLE_SOURCE_DIR) + "/content");
        settings = shipped_rule_settings();
    }
    static void TearDownTestSuite() {
        delete tables;
        tables = nullptr;
    }

    static DataTableManager* tables;
    static RuleSettings settings;
    static int language;
};

DataTableManager* ContentTables::tables = nullptr;
RuleSettings ContentTables::settings;
int ContentTables::language = 0;

std::string text_of(const DataTableManager& t, text_ids::TextTable table, int id) {
    return table == text_ids::TextTable::Language ? t.GetLanguageData(id) : t.GetInfortextData(id);
}

bool has_non_ascii(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// Korean, Japanese, both Chinese and Russian are written in their own
// scripts: an English text left in their column is a missing translation.
constexpr int kOwnScript[] = {1, 2, 3, 4, 9};

// Checks one text id in all ten languages; returns the failures.
std::vector<std::string> check_all_languages(const DataTableManager& t, int& language, text_ids::TextTable table,
                                             int id, const std::string& what) {
    std::vector<std::string> bad;
    for (int l = 0; l < 10; ++l) {
        language = l;
        std::string s;
        try {
            s = text_of(t, table, id);
        } catch (const std::exception& e) {
            bad.push_back(what + ": " + e.what());
            break;
        }
        if (s.empty()) bad.push_back(what + " is empty in language " + std::to_string(l));
    }
    for (int l : kOwnScript) {
        language = l;
        if (!bad.empty()) break;
        if (!has_non_ascii(text_of(t, table, id)))
            bad.push_back(what + " is not translated in language " + std::to_string(l));
    }
    language = 0;
    return bad;
}

template <class R>
void expect_ids_from(const Table<R>& table, int first, int last) {
    for (int id = first; id <= last; ++id) EXPECT_TRUE(table.contains(id)) << table.name() << " lacks row " << id;
}

TEST_F(ContentTables, EveryTextTheGameAsksForExistsInAllTenLanguages) {
    std::set<std::pair<int, int>> seen;
    for (const auto& ref : text_ids::ALL) {
        EXPECT_TRUE(seen.insert({static_cast<int>(ref.table), ref.id}).second) << ref.name << " listed twice";
        for (const auto& msg : check_all_languages(*tables, language, ref.table, ref.id, ref.name))
            ADD_FAILURE() << msg;
    }
    // The texts that rules build from an id plus an offset.
    for (int effect = 1; effect <= 7; ++effect)
        EXPECT_TRUE(tables->refLanguage.contains(text_ids::lang::SP_STUN + effect - 1));
    for (int tip = 110; tip <= 114; ++tip) EXPECT_TRUE(tables->refLanguage.contains(tip));
}

TEST_F(ContentTables, EveryNameIdOfTheTablesResolvesInAllTenLanguages) {
    using TT = text_ids::TextTable;
    std::vector<std::pair<std::string, int>> names;
    auto add = [&](const auto& table, auto field) {
        for (int id : table.ids()) names.emplace_back(table.name() + " " + std::to_string(id), field(table.at(id)));
    };
    add(tables->refWeapons, [](const RefWeapons& r) { return r.W_NAME; });
    add(tables->refRobot, [](const RefRobot& r) { return r.W_NAME; });
    add(tables->refZombie, [](const RefZombie& r) { return r.Name_Int; });
    add(tables->refSkin, [](const RefSkin& r) { return r.S_NAME; });
    add(tables->refMaterial, [](const RefMaterial& r) { return r.S_NAME; });
    add(tables->refDrone, [](const RefDrone& r) { return r.DR_NAME_INT; });
    add(tables->refBase, [](const RefBase& r) { return r.INT_BASE_NAME; });
    add(tables->refTB, [](const RefTB& r) { return r.ITEM_NAME_INT; });
    add(tables->ref19Adv, [](const Ref19Adv& r) { return r.EQ_NAME_INT; });
    add(tables->refFastquest, [](const RefFastquest& r) { return r.Q_NAME; });
    add(tables->refSkinCollect, [](const RefSkinCollect& r) { return r.S_SCO_NAME_INT; });
    add(tables->refMatCollect, [](const RefMatCollect& r) { return r.S_SCO_NAME_INT; });
    for (const Table<RefEqPro>* t : {&tables->refWpPro, &tables->refSkinPro, &tables->refZombiePro})
        add(*t, [](const RefEqPro& r) { return r.S_SCO_NAME_INT; });
    add(tables->refMonCollect, [](const RefMonCollect& r) { return r.S_SCO_NAME_INT; });
    add(tables->refWpCollect, [](const RefWpCollect& r) { return r.S_SCO_NAME_INT; });
    add(tables->refSkinPCollect, [](const RefSkinPCollect& r) { return r.S_SCO_NAME_INT; });

    std::set<int> distinct;
    for (const auto& [what, id] : names) {
        for (const auto& msg : check_all_languages(*tables, language, TT::Info, id, what)) ADD_FAILURE() << msg;
        distinct.insert(id);
    }
    EXPECT_EQ(distinct.size(), names.size()) << "two rows share one name text";
}

TEST_F(ContentTables, RowsCoverTheRuleBooksShippedLimits) {
    const RuleLimits& lim = settings.limits;
    expect_ids_from(tables->refWeapons, 1, std::max(lim.MAX_WEAPON_INDEX, 61));  // passes grant up to 61
    expect_ids_from(tables->refSkin, 1, std::max(lim.MAX_SKIN_INDEX, 29));       // passes grant up to 29
    expect_ids_from(tables->refZombie, 0, lim.MAX_INDEX_ZOMBIE);
    expect_ids_from(tables->refRobot, 0, 3);
    expect_ids_from(tables->refDrone, 1, lim.MAX_DRONE);
    expect_ids_from(tables->refTB, 1, lim.MAX_TB_INDEX + 1);  // a merge of the last item looks one further
    expect_ids_from(tables->ref19Adv, 1, lim.MAX_ADV_RANK_INDEX);
    expect_ids_from(tables->refMonCollect, 1, lim.MAX_MONCL_INDEX);
    expect_ids_from(tables->refMatCollect, 1, lim.MAX_MATCL_INDEX);
    expect_ids_from(tables->refWpCollect, 1, lim.MAX_WP_CL_INDEX);
    expect_ids_from(tables->refSkinPCollect, 1, lim.MAX_SKIN_PIECE_CL_INDEX);
    expect_ids_from(tables->refSkinCollect, 1, lim.MAX_SKIN_COLLECT);
    expect_ids_from(tables->refMaterial, 0, 99);
    expect_ids_from(tables->refFastquest, 1, 99);
    expect_ids_from(tables->refWpPro, 1, lim.MAX_WEAPON_INDEX);
    expect_ids_from(tables->refSkinPro, 1, lim.MAX_SKIN_INDEX);
    expect_ids_from(tables->refZombiePro, 1, lim.MAX_INDEX_ZOMBIE);
    expect_ids_from(tables->refBase, 1, 8);

    // The last stage of each mode with a table is exactly the table's last row.
    ASSERT_GE(lim.MAX_STAGE_DUNGEON.size(), 5u);
    EXPECT_EQ(tables->refStage.size(), static_cast<size_t>(lim.MAX_STAGE_DUNGEON[0]));
    EXPECT_EQ(tables->refStage_B.size(), static_cast<size_t>(lim.MAX_STAGE_DUNGEON[1]));
    EXPECT_EQ(tables->refStage_M4.size(), static_cast<size_t>(lim.MAX_STAGE_DUNGEON[4]));
    expect_ids_from(tables->refStage, 1, lim.MAX_STAGE_DUNGEON[0]);
    expect_ids_from(tables->refStage_B, 1, lim.MAX_STAGE_DUNGEON[1]);
    expect_ids_from(tables->refStage_M4, 1, lim.MAX_STAGE_DUNGEON[4]);
    EXPECT_GE(lim.MAX_STAGE_DUNGEON[0], 30);
    EXPECT_GE(lim.MAX_STAGE_DUNGEON[1], 20);
    EXPECT_GE(lim.MAX_STAGE_DUNGEON[4], 11);
}

TEST_F(ContentTables, EveryStarCanBeDrawnMergedAndDeveloped) {
    std::set<int> weapon_stars, skin_stars;
    for (int w = 1; w <= settings.limits.MAX_WEAPON_INDEX; ++w) weapon_stars.insert(tables->refWeapons.at(w).W_STAR);
    for (int s = 1; s <= settings.limits.MAX_SKIN_INDEX; ++s) skin_stars.insert(tables->refSkin.at(s).S_STAR);
    EXPECT_EQ(weapon_stars, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
    // Skin draws give stars 1..4, merges raise up to star 6.
    for (int star = 1; star <= 6; ++star) EXPECT_TRUE(skin_stars.count(star)) << "no skin of star " << star;
    // The starter weapon and skins of the hero and both mercenaries.
    EXPECT_EQ(tables->refWeapons.at(1).W_STAR, 1);
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(tables->refSkin.at(s).S_STAR, 1) << "skin " << s;
}

TEST_F(ContentTables, StatKindsAndCodesStayInTheirRanges) {
    // Collection, skin-set and proficiency rows use stat kinds that have a
    // name on the collection screen (1..23; 24..26 have none).
    auto named_kind = [](int k) { return k >= 1 && k <= 23; };
    for (int id : tables->refMonCollect.ids())
        EXPECT_TRUE(named_kind(tables->refMonCollect.at(id).S_SCO_SP_INDEX)) << id;
    for (int id : tables->refMatCollect.ids())
        EXPECT_TRUE(named_kind(tables->refMatCollect.at(id).S_SCO_SP_INDEX)) << id;
    for (int id : tables->refWpCollect.ids()) EXPECT_TRUE(named_kind(tables->refWpCollect.at(id).S_SCO_SP_INDEX)) << id;
    for (int id : tables->refSkinPCollect.ids())
        EXPECT_TRUE(named_kind(tables->refSkinPCollect.at(id).S_SCO_SP_INDEX)) << id;
    for (int id : tables->refSkinCollect.ids())
        EXPECT_TRUE(named_kind(tables->refSkinCollect.at(id).S_SCO_SP_INDEX)) << id;
    for (const Table<RefEqPro>* t : {&tables->refWpPro, &tables->refSkinPro, &tables->refZombiePro})
        for (int id : t->ids()) {
            EXPECT_TRUE(named_kind(t->at(id).S_SCO_SP_INDEX)) << t->name() << " " << id;
            EXPECT_EQ(t->at(id).S_SCO_MON_INDEX, id) << t->name();
            EXPECT_GT(t->at(id).S_SCO_MON_NUM, 0) << t->name() << " " << id;  // experience base of a level
        }
    for (int id : tables->refSkin.ids()) EXPECT_TRUE(named_kind(tables->refSkin.at(id).S_SP_INDEX)) << id;
    for (int id : tables->refDrone.ids()) {
        const RefDrone& d = tables->refDrone.at(id);
        EXPECT_TRUE(d.DR_SP_INDEX >= 1 && d.DR_SP_INDEX <= 8) << "drone " << id;
        EXPECT_TRUE(d.DR_BUY_TYPE == 0 || d.DR_BUY_TYPE == 1) << "drone " << id;
        EXPECT_TRUE(tables->refMaterial.contains(d.DR_UPGRADE_TYPE)) << "drone " << id;
        EXPECT_GT(d.MAX_LV, 0) << "drone " << id;
    }
    for (int id : tables->refBase.ids()) {
        const RefBase& b = tables->refBase.at(id);
        EXPECT_TRUE(b.BASE_ABILITY_INDEX >= 0 && b.BASE_ABILITY_INDEX <= 4) << "base " << id;
        EXPECT_TRUE(b.BASE_UNLOCK_INDEX >= 0 && b.BASE_UNLOCK_INDEX <= 3) << "base " << id;
        EXPECT_TRUE(b.BASE_BUY_INDEX == 0 || b.BASE_BUY_INDEX == 1) << "base " << id;
    }
    EXPECT_EQ(tables->refBase.at(1).BASE_ABILITY_INDEX, 0);  // the starting base has no bonus
    for (int r = 0; r <= 3; ++r)  // robot upgrades are paid with material 25 + robot (25 for robot 0)
        EXPECT_EQ(tables->refRobot.at(r).NEED_UPGRADE_MAT_INDEX, r == 0 ? 25 : 25 + r);
    for (int id : tables->refMaterial.ids()) {
        const RefMaterial& m = tables->refMaterial.at(id);
        EXPECT_TRUE(m.S_STAR >= 1 && m.S_STAR <= 7) << "material " << id;
        for (int place : {m.S_DROP_1, m.S_DROP_2, m.S_DROP_3, m.S_DROP_4})
            EXPECT_TRUE(place >= 0 && place <= 8) << "material " << id;
    }
}

TEST_F(ContentTables, StagesNameOnlyWhatTheBattleSceneProvides) {
    // The battle scene holds maps 1..25 (24 and 25 are the event maps),
    // obstacle sets 1..4, raid bosses 1..5 and adventure bosses 1..6.
    for (int id : tables->refStage.ids()) {
        const RefStage& s = tables->refStage.at(id);
        EXPECT_TRUE(s.STAGE_BG_MAP >= 1 && s.STAGE_BG_MAP <= 23) << "hunting " << id;
        EXPECT_TRUE(s.STAGE_OBSTACLE >= 1 && s.STAGE_OBSTACLE <= 4) << "hunting " << id;
        EXPECT_GT(s.STAGE_TERM, 0.0f) << "hunting " << id;
        // A sweep reads the third wave's boss whether or not it spawns.
        EXPECT_TRUE(tables->refZombie_Boss.contains(s.STAGE_B3_INDEX)) << "hunting " << id;
        EXPECT_TRUE(tables->refWeapons.contains(tables->refZombie_Boss.at(s.STAGE_B3_INDEX).ITEM_DROP_ITEM_2));
    }
    auto check = [](const auto& table, int bosses, const char* what) {
        for (int id : table.ids()) {
            const auto& s = table.at(id);
            EXPECT_TRUE(s.STAGE_BOSS_INDEX >= 1 && s.STAGE_BOSS_INDEX <= bosses) << what << " " << id;
            EXPECT_TRUE(s.STAGE_BG_MAP >= 1 && s.STAGE_BG_MAP <= 23) << what << " " << id;
            EXPECT_TRUE(s.STAGE_OBSTACLE >= 1 && s.STAGE_OBSTACLE <= 4) << what << " " << id;
        }
    };
    check(tables->refStage_B, 5, "raid");
    check(tables->refStage_M4, 6, "adventure");
    for (int id : tables->refStage_B.ids()) EXPECT_GT(tables->refStage_B.at(id).STAGE_GET_ALIEN, 0) << id;
}

// The upgrade odds stop stars 6 and 7 at plus 4 (1.8 times the base damage)
// while stars 1..5 go on to plus 10 (3 times): a top star weapon at its cap
// must still outgun every star 5 weapon at plus 10.
TEST_F(ContentTables, TopStarsAtTheirUpgradeCapOutgunStarFive) {
    auto dps = [](const RefWeapons& w, double plus_factor) {
        const double mag = w.W_BULLET;
        return w.W_DAMAGE * plus_factor * mag / (mag * w.W_AT_SPEED + w.W_RELOADTIME);
    };
    double best_star5 = 0;
    for (int id : tables->refWeapons.ids())
        if (tables->refWeapons.at(id).W_STAR == 5)
            best_star5 = std::max(best_star5, dps(tables->refWeapons.at(id), 3.0));
    ASSERT_GT(best_star5, 0);
    for (int id : tables->refWeapons.ids()) {
        const RefWeapons& w = tables->refWeapons.at(id);
        if (w.W_STAR >= 6) {
            EXPECT_GE(dps(w, 1.8), best_star5) << "weapon " << id << " of star " << w.W_STAR;
        }
    }
}

// HP x (1 + level) and the prices are formed in 32 bits by the rules.
TEST_F(ContentTables, NumbersStayWithin32Bits) {
    const int64_t max = std::numeric_limits<int32_t>::max();
    for (int z = 1; z <= settings.limits.MAX_INDEX_ZOMBIE; ++z) {
        const RefZombie& r = tables->refZombie.at(z);
        EXPECT_LE(int64_t{r.ITEM_HP} * 11, max) << "zombie " << z;
        // The lure's last upgrade price, P + 9 x (P / 10).
        EXPECT_LE(r.ITEM_UPGRADE_PRICE + int64_t{9} * (r.ITEM_UPGRADE_PRICE / 10), max) << "zombie " << z;
    }
    int max_level = 0;
    for (int id : tables->refStage.ids()) max_level = std::max(max_level, tables->refStage.at(id).STAGE_LV);
    for (int id : tables->refZombie_Boss.ids())
        EXPECT_LE(int64_t{tables->refZombie_Boss.at(id).ITEM_HP} * (1 + max_level), max) << "boss " << id;
    for (int w = 1; w <= 61; ++w)  // damage at plus 10: W_DAMAGE x 3, then a few thousand percent of bonuses
        EXPECT_LE(int64_t{tables->refWeapons.at(w).W_DAMAGE} * 3 * 100, max) << "weapon " << w;
}

TEST_F(ContentTables, LuresFormOneChainOfRisingPrices) {
    const RefZombie& first = tables->refZombie.at(1);
    EXPECT_EQ(first.ITEM_BUY_PRICE, 0);
    EXPECT_EQ(first.ITEM_UNLOCK_NEED_LV, 0);
    for (int z = 2; z <= settings.limits.MAX_INDEX_ZOMBIE; ++z) {
        const RefZombie& r = tables->refZombie.at(z);
        EXPECT_EQ(r.ITEM_UNLOCK_NEED_NUMB, z - 1) << "lure " << z;
        EXPECT_TRUE(r.ITEM_UNLOCK_NEED_LV >= 1 && r.ITEM_UNLOCK_NEED_LV <= 10) << "lure " << z;
        EXPECT_GT(r.ITEM_BUY_PRICE, tables->refZombie.at(z - 1).ITEM_BUY_PRICE) << "lure " << z;
        EXPECT_GT(r.ITEM_HP, tables->refZombie.at(z - 1).ITEM_HP) << "lure " << z;
        EXPECT_TRUE(r.ZOMBIE_RARE >= 1 && r.ZOMBIE_RARE <= 7) << "lure " << z;
    }
}

// The opening minutes, with the starter weapon fired by the auto-fire timer
// and nothing else bought: the rule book's gold-by-HP steps up to 108,000 HP.
int gold_of_kill(int hp) {
    int g = hp <= 12000 ? hp / 12 : (hp - 12000) / 30 + 1000;
    return g + g / 10;
}

double seconds_to_kill(const RefWeapons& w, int hp) {
    const int shots = (hp + w.W_DAMAGE - 1) / w.W_DAMAGE;
    const int reloads = (shots - 1) / w.W_BULLET;
    return shots * w.W_AT_SPEED + reloads * w.W_RELOADTIME + 0.5;  // the new zombie is untouchable for 0.5 s
}

TEST_F(ContentTables, TheOpeningPlaysWithinItsFirstMinutes) {
    const RefWeapons& gun = tables->refWeapons.at(1);
    const RefZombie& lure1 = tables->refZombie.at(1);

    const double first_kill = seconds_to_kill(gun, lure1.ITEM_HP);
    EXPECT_GE(first_kill, 1.0);
    EXPECT_LE(first_kill, 6.0);

    // The first upgrade needs one stone of star 1 (material 25), dropped by lure 1.
    const int stone_chance = lure1.ITEM_DROP_ITEM_1 == 25   ? lure1.ITEM_DROP_PERSENT_1
                             : lure1.ITEM_DROP_ITEM_2 == 25 ? lure1.ITEM_DROP_PERSENT_2
                                                            : 0;
    ASSERT_GT(stone_chance, 0) << "lure 1 drops no upgrade stone";
    EXPECT_LE(10000.0 / stone_chance * first_kill, 180.0) << "expected wait for the first stone";

    // The first ability costs one stat point (the first level-up needs 2
    // experience); the gold ability's first level costs 100 gold.
    EXPECT_LE(100.0 / gold_of_kill(lure1.ITEM_HP) * first_kill, 180.0);

    // Raise lure 1 to what lure 2 needs, then buy lure 2.
    const RefZombie& lure2 = tables->refZombie.at(2);
    ASSERT_EQ(lure2.ITEM_UNLOCK_NEED_NUMB, 1);
    double seconds = 0;
    for (int level = 0; level < lure2.ITEM_UNLOCK_NEED_LV; ++level) {
        const int price = lure1.ITEM_UPGRADE_PRICE + level * (lure1.ITEM_UPGRADE_PRICE / 10);
        const int hp = lure1.ITEM_HP * (1 + level);
        seconds += static_cast<double>(price) / gold_of_kill(hp) * seconds_to_kill(gun, hp);
    }
    const int hp = lure1.ITEM_HP * (1 + lure2.ITEM_UNLOCK_NEED_LV);
    seconds += static_cast<double>(lure2.ITEM_BUY_PRICE) / gold_of_kill(hp) * seconds_to_kill(gun, hp);
    EXPECT_LE(seconds, 30 * 60.0) << "the first lure unlock takes too long";
    EXPECT_GE(seconds, 3 * 60.0) << "the first lure unlock comes too soon to matter";
}

}  // namespace

// The hunting curve: the damage a second that holds the fence (every wave's
// HP times 1 + the stage level, over the seconds of spawning) grows by at
// most half from one stage to the next, so no stage is a wall after the one
// before (the first hour's measure in docs/CONTENT.md).
TEST_F(ContentTables, NoHuntingStageNeedsMoreThanHalfAgainTheStageBefore) {
    auto need = [&](const RefStage& s) {
        const int m_num[3] = {s.STAGE_M1_NUM, s.STAGE_M2_NUM, s.STAGE_M3_NUM};
        const int m_index[3] = {s.STAGE_M1_INDEX, s.STAGE_M2_INDEX, s.STAGE_M3_INDEX};
        const int sp_index[3] = {s.STAGE_M1_SP_INDEX, s.STAGE_M2_SP_INDEX, s.STAGE_M3_SP_INDEX};
        const int sp_pct[3] = {s.STAGE_M1_SP_PERSENT, s.STAGE_M2_SP_PERSENT, s.STAGE_M3_SP_PERSENT};
        const int b_num[3] = {s.STAGE_B1_NUM, s.STAGE_B2_NUM, s.STAGE_B3_NUM};
        const int b_index[3] = {s.STAGE_B1_INDEX, s.STAGE_B2_INDEX, s.STAGE_B3_INDEX};
        double hp = 0;
        int walkers = 0;
        for (int w = 0; w < 3; ++w) {
            const double p = (sp_pct[w] + 1) / 101.0;  // a special wins one draw in 101 more
            hp += m_num[w] *
                  ((1 - p) * tables->refZombie.at(m_index[w]).ITEM_HP + p * tables->refZombie.at(sp_index[w]).ITEM_HP);
            hp += double(b_num[w]) * tables->refZombie_Boss.at(b_index[w]).ITEM_HP;
            walkers += m_num[w] + b_num[w];
        }
        return hp * (1 + s.STAGE_LV) / (walkers * double(s.STAGE_TERM));
    };
    EXPECT_NEAR(need(tables->refStage.at(1)), 95.0, 1.0) << "stage 1 as the first battle is measured";
    for (int id = 2; id <= settings.limits.MAX_STAGE_DUNGEON[0]; ++id)
        EXPECT_LE(need(tables->refStage.at(id)), 1.5 * need(tables->refStage.at(id - 1))) << "stage " << id;
}
