// Each red-dot rule on a fixture record: what it lights, and the nearest
// case in which it does not.

#include <algorithm>
#include <functional>

#include "tests/engine/error_capture.hpp"
#include "tests/lobby/redon_fixture.hpp"

namespace {

using redon_fixture::describe;
using redon_fixture::Dot;

// Checks the red-dot rules by starting from a record that lights nothing, changing a few fields
// and comparing the text of the whole lit set with the expected dots, so a surplus dot fails just
// as a missing one does. The helper methods search the data tables for a row that suits a rule and
// write the record values that fulfil it. A long case table sets lighting conditions beside near
// misses and is run three times, to test the memo too. Later tests cover rules that share dots,
// out-of-range settings, a rule book that throws and the flag container alone.
class RedonRules : public redon_fixture::Rules {
public:
    // A collection row of the given star that the counters now complete.
    template <class TableT, class Counter>
    bool complete_row(const TableT& table, int rows, int star, int (*star_of)(const DataBaseScript_Eq&, int),
                      Counter& counter) {
        // Keys are tried from 1 to rows inclusive. A key the table lacks is skipped instead of
        // ending the scan, so gaps in the data do no harm.
        for (int k = 1; k <= rows; ++k) {
            const auto* row = table.try_get(k);
            if (row == nullptr) continue;
            // The star has two sources: with a null star_of the row carries its own in S_SCO_RARE,
            // otherwise it is looked up from the item the row counts. Weapon and skin collections
            // use the lookup, zombie collections the row.
            const int s = star_of != nullptr ? star_of(eq, row->S_SCO_MON_INDEX) : row->S_SCO_RARE;
            if (s != star) continue;
            // The counter gets exactly the number the row asks for, so a rule that demanded more
            // than that number would fail the case.
            counter[static_cast<std::size_t>(row->S_SCO_MON_INDEX)] = row->S_SCO_MON_NUM;
            return true;
        }
        // No row of that star exists and the counter is untouched. Callers put the result in
        // ASSERT_TRUE, so changed table data shows up as a failed setup, not as a puzzling missing
        // dot.
        return false;
    }
    // A proficiency entry of the kind and star with enough experience for its next level.
    bool pro_ready(int kind, int star, int level = 0) {
        // Kind 1 picks weapons, 2 picks skins, and any other value falls through to zombies. The
        // level, experience and table choices must keep the same mapping, or one kind's level
        // would be paired with another's experience.
        auto& lv = kind == 1 ? gd.Pro_Level_Wp : kind == 2 ? gd.Pro_Level_Skin : gd.Pro_Level_Zombie;
        auto& exp = kind == 1 ? gd.Pro_Exp_Wp : kind == 2 ? gd.Pro_Exp_Skin : gd.Pro_Exp_Zombie;
        const auto& table = kind == 1 ? tables().refWpPro : kind == 2 ? tables().refSkinPro : tables().refZombiePro;
        for (int i = 1; i <= eq.Get_Max_Index_Eq(kind); ++i) {
            // The first entry of the wanted star is used and the rest stay as they were, so a
            // single star dot can light.
            if (eq.Get_Rare_Equipment(kind, i) != star) continue;
            // The experience needed is S_SCO_MON_NUM times (level cubed + 1): once the base number
            // at level 0, 9 times at level 2, 1001 times at level 10. The level-10 case therefore
            // holds the full amount by this formula and stays dark because of its level.
            const double cube = static_cast<double>(level) * level * level;
            lv[static_cast<std::size_t>(i)] = level;
            exp[static_cast<std::size_t>(i)] = static_cast<float>(table.at(i).S_SCO_MON_NUM * (cube + 1.0));
            return true;
        }
        return false;
    }
    // A weapon below the index cap whose blueprint is found and whose materials are held.
    int craftable_weapon(int short_by = 0) {
        // The upper bound is exclusive, unlike the inclusive scans above, so the weapon returned
        // has an index below MAX_WEAPON_INDEX.
        for (int w = 1; w < db.MAX_WEAPON_INDEX; ++w) {
            const RefWeapons* r = tables().refWeapons.try_get(w);
            // Rows that need none of the first material are passed over because short_by is taken
            // off that amount: with a need of 0, being one short would mean a count of -1.
            if (r == nullptr || r->W_M1_NUMB <= 0) continue;
            // The craft rule wants a blueprint that is found and a weapon that is not yet in the
            // book. The two "26" cases that start here and then flip one of these flags show that
            // either one alone puts the dot out.
            gd.Unlock_Weapon[static_cast<std::size_t>(w)] = true;
            gd.Weapon_Book[static_cast<std::size_t>(w)] = false;
            // The first material alone carries the shortage. With short_by 0 the amounts are
            // exactly those needed; with 1 the first is one too few while the other two are still
            // met.
            gd.Item_Material[static_cast<std::size_t>(r->W_M1_INDEX)] = r->W_M1_NUMB - short_by;
            gd.Item_Material[static_cast<std::size_t>(r->W_M2_INDEX)] = r->W_M2_NUMB;
            gd.Item_Material[static_cast<std::size_t>(r->W_M3_INDEX)] = r->W_M3_NUMB;
            return w;
        }
        // Zero can mean "none found" because the scan starts at 1; callers check for a result
        // above 0.
        return 0;
    }
};

// The baseline for the other tests: if the quiet record lit something by itself, exact comparisons
// elsewhere would fail for reasons unrelated to their rule. Level 0 is tried as well, as the
// lowest level a record would hold.
TEST_F(RedonRules, QuietRecordLightsNothing) {
    EXPECT_EQ(describe(lit()), "(none)");
    gd.playerLevel = 0;
    EXPECT_EQ(describe(lit()), "(none)");
}

TEST_F(RedonRules, NoRecordOrBookLightsNothingAndSaysSo) {
    // Stat points would light three dots with a record and a book present, as case 1 shows. Empty
    // flags below therefore mean the evaluation refused, not that there was nothing to light.
    in.sp = 3;
    in.record = nullptr;
    EXPECT_FALSE(Redon_Evaluate(in, flags));
    EXPECT_EQ(flags.count(), 0);
    // The record is put back first, so the second refusal can come only from the null book.
    in.record = &gd;
    in.book = nullptr;
    EXPECT_FALSE(Redon_Evaluate(in, flags));
    EXPECT_EQ(flags.count(), 0);
}

// One row of the rule table: a change to the quiet record and the full set of dots it should
// light. An empty list means that nothing at all may light.
struct Case {
    const char* name;
    // Returning void is required, since the ASSERT macros used in some setups do a plain return on
    // failure. That return leaves just the setup; the loop still goes on to compare the dots of
    // that case.
    std::function<void(RedonRules&)> setup;
    std::vector<Dot> expected;
};

TEST_F(RedonRules, EachRuleLightsExactlyItsDots) {
    // Lambdas that need the unlock levels capture this reference, and they receive the fixture as
    // an argument. They run within this same test, so the captured local is still alive.
    const UnlockLevels& u = unlock();
    const std::vector<Case> cases = {
        {"1 stat points", [](RedonRules& t) { t.in.sp = 1; }, {{RED_BTN, 0}, {RED_0, 0}, {RED_0_0, 0}}},
        {"2 ability 7 affordable",
         [](RedonRules& t) {
             // The level goes in before the price is asked for. The price call gets just the
             // ability's index, so a level it depends on must already be in the record.
             t.gd.Ability_Lv[7] = 3;
             t.gold = t.db.GetData_Ability_UpgradePrice(7);
         },
         {{RED_BTN, 0}, {RED_0, 0}, {RED_0_0, 1}}},
        {"2 ability 7 one gold short",
         [](RedonRules& t) {
             t.gd.Ability_Lv[7] = 3;
             // Together with the case before, this fixes the comparison: gold equal to the price
             // lights the dot, one less does not.
             t.gold = t.db.GetData_Ability_UpgradePrice(7) - 1;
         },
         {}},
        {"2 ability 7 below the hero menu's level",
         [&](RedonRules& t) {
             t.gd.Ability_Lv[7] = 3;
             // Gold is plentiful here, so that the level, one below the hero menu's, is what keeps
             // the dot dark.
             t.gold = 1e12;
             t.gd.playerLevel = u.LV_SURVIVOR_BTN - 1;
         },
         {}},
        {"3 ability 9 at the shell tab's level",
         [&](RedonRules& t) {
             t.gd.Ability_Lv[9] = 0;
             t.gold = t.db.GetData_Ability_UpgradePrice(9);
             // The unlock level itself counts as open: equal lights, and the next case at one
             // level less stays dark. The other level-gated cases use the same pair of values.
             t.gd.playerLevel = u.LV_TAP_SHELL;
         },
         {{RED_BTN, 0}, {RED_0, 0}, {RED_0_0, 3}}},
        {"3 ability 9 below it",
         [&](RedonRules& t) {
             t.gd.Ability_Lv[9] = 0;
             t.gold = 1e12;
             t.gd.playerLevel = u.LV_TAP_SHELL - 1;
         },
         {}},
        {"4 skill 3 reached, not learned",
         [&](RedonRules& t) {
             // Skills are stored from zero, so skill 3 is entry 2 and lights dot 2 of RED_0_1.
             t.gd.Skill_Unlock[2] = false;
             t.gd.playerLevel = u.LV_SKILL_3;
         },
         {{RED_BTN, 0}, {RED_0, 1}, {RED_0_1, 2}}},
        {"4 skill 3 not reached",
         [&](RedonRules& t) {
             t.gd.Skill_Unlock[2] = false;
             t.gd.playerLevel = u.LV_SKILL_3 - 1;
         },
         {}},
        {"5 a better kind-18 item",
         [&](RedonRules& t) {
             t.gd.Eq_13_Tb_Bool[4] = true;
             t.gd.Equiped_13_Tb = 2;
             // Two levels gate this rule, the equipment tab's and the item tab's. The larger of
             // them opens both; one less, as in the next case, leaves at least one closed.
             t.gd.playerLevel = std::max(u.LV_TAP_EQUIPMENTS, u.LV_TAP_E18_TB);
         },
         {{RED_BTN, 0}, {RED_0, 3}, {RED_0_3, 0}}},
        {"5 below the equipment tab",
         [&](RedonRules& t) {
             t.gd.Eq_13_Tb_Bool[4] = true;
             t.gd.playerLevel = std::max(u.LV_TAP_EQUIPMENTS, u.LV_TAP_E18_TB) - 1;
             // A non-zero value keeps rule 22 out of this case, since that rule lights a dungeon
             // dot on a zero here once its own tab is open.
             t.gd.Maxstageclear[4] = 1;
         },
         {}},
        {"6 a higher adventurer rank",
         [&](RedonRules& t) {
             // Rank 3 is owned while rank 1 is in use, so a higher owned index is what counts as
             // better. The kind-18 case has the same shape, with item 4 owned and item 2 equipped.
             t.gd.Bool_Advanturer[3] = true;
             t.gd.Now_Advanturer = 1;
             t.gd.playerLevel = u.LV_TAP_E19_ADV;
         },
         {{RED_BTN, 0}, {RED_0, 3}, {RED_0_3, 1}}},
        {"6 below its tab",
         [&](RedonRules& t) {
             t.gd.Bool_Advanturer[3] = true;
             t.gd.playerLevel = u.LV_TAP_E19_ADV - 1;
         },
         {}},
        {"7 mercenary 1 reached, not hired",
         [&](RedonRules& t) {
             // Mercenary 1 is entry 0, and the level it needs comes from the rule book, so the
             // case follows the data if that level changes.
             t.gd.Friend_Unlock[0] = false;
             t.gd.playerLevel = t.db.Need_Level_Supporter(0, 0);
         },
         {{RED_BTN, 3}, {RED_3_BASE, 0}, {RED_3_0_SUPPORT, 0}}},
        {"7 mercenary 1 not reached",
         [&](RedonRules& t) {
             t.gd.Friend_Unlock[0] = false;
             t.gd.playerLevel = t.db.Need_Level_Supporter(0, 0) - 1;
         },
         {}},
        {"8 lure 3 upgrade affordable",
         [](RedonRules& t) {
             t.gd.Zombie_Attract_Lv[3] = 5;
             t.gold = t.db.GetData_Zombie_Upgrade_Price(3);
         },
         {{RED_BTN, 3}, {RED_3_BASE, 2}, {RED_3_2_ZOMBIE, 0}}},
        {"8 lure 3 upgrade one gold short",
         [](RedonRules& t) {
             t.gd.Zombie_Attract_Lv[3] = 5;
             t.gold = t.db.GetData_Zombie_Upgrade_Price(3) - 1;
         },
         {}},
        {"9 pack 1 row 4 open",
         [&](RedonRules& t) {
             // Row 4 lights dot 3 of RED_4_0, a dot that belongs to the pack as a whole; the row
             // number does not choose it.
             t.gd.GOALPACK_1_END[4] = false;
             t.gd.playerLevel = t.db.GOAL_LV_1[4];
         },
         {{RED_BTN, 4}, {RED_4, 0}, {RED_4_0, 3}}},
        {"9 pack 1 row 4 not reached",
         [&](RedonRules& t) {
             t.gd.GOALPACK_1_END[4] = false;
             t.gd.playerLevel = t.db.GOAL_LV_1[4] - 1;
         },
         {}},
        {"9 rows past the first ten are not looked at", [](RedonRules& t) { t.gd.GOALPACK_1_END[10] = false; }, {}},
        {"10 pack 2 row 1 open",
         [&](RedonRules& t) {
             t.gd.GOALPACK_2_END[1] = false;
             t.gd.playerLevel = t.db.GOAL_LV_2[1];
         },
         {{RED_BTN, 4}, {RED_4, 0}, {RED_4_0, 4}}},
        {"10 pack 2 row 1 not reached",
         [&](RedonRules& t) {
             t.gd.GOALPACK_2_END[1] = false;
             t.gd.playerLevel = t.db.GOAL_LV_2[1] - 1;
         },
         {}},
        {"11 pack 3 row 2, free part unclaimed",
         [&](RedonRules& t) {
             // Pack 3 keeps separate claim flags for its free and paid parts. This case and the
             // next open one each and expect the same dots, so either part alone is enough.
             t.gd.GOALPACK_3_FREE_END[2] = false;
             t.gd.playerLevel = t.db.GOAL_LV_3[2];
         },
         {{RED_BTN, 12}, {RED_12_EVENT, 0}, {RED_12_0, 0}}},
        {"11 pack 3 row 2, paid part unclaimed",
         [&](RedonRules& t) {
             t.gd.GOALPACK_3_END[2] = false;
             t.gd.playerLevel = t.db.GOAL_LV_3[2];
         },
         {{RED_BTN, 12}, {RED_12_EVENT, 0}, {RED_12_0, 0}}},
        {"11 pack 3 row 2 not reached",
         [&](RedonRules& t) {
             t.gd.GOALPACK_3_END[2] = false;
             t.gd.playerLevel = t.db.GOAL_LV_3[2] - 1;
         },
         {}},
        {"11 only once the shop is open",
         [&](RedonRules& t) {
             // The row's own level is lowered to 0 so that it is met, which leaves the shop's
             // level as the reason for darkness. This changes the rule book and not the record, so
             // the loop below has to restore it.
             t.db.GOAL_LV_3[0] = 0;
             t.gd.GOALPACK_3_END[0] = false;
             t.gd.playerLevel = u.LV_SHOP_BTN - 1;
         },
         {}},
        {"12 pack 4 row 2 lights at pack 3's level, before its own",
         [&](RedonRules& t) {
             // The case proves something only if pack 3's level for this row is lower than pack
             // 4's. Were they equal, both readings of the rule would light at the same level.
             ASSERT_LT(t.db.GOAL_LV_3[2], t.db.GOAL_LV_4[2]);
             t.gd.GOALPACK_4_END[2] = false;
             t.gd.playerLevel = t.db.GOAL_LV_3[2];
         },
         {{RED_BTN, 12}, {RED_12_EVENT, 0}, {RED_12_0, 1}}},
        {"12 pack 4 free part, row 2",
         [&](RedonRules& t) {
             t.gd.GOALPACK_4_FREE_END[2] = false;
             t.gd.playerLevel = t.db.GOAL_LV_3[2];
         },
         {{RED_BTN, 12}, {RED_12_EVENT, 0}, {RED_12_0, 1}}},
        {"12 pack 4 row 2 below pack 3's level",
         [&](RedonRules& t) {
             t.gd.GOALPACK_4_END[2] = false;
             t.gd.playerLevel = t.db.GOAL_LV_3[2] - 1;
         },
         {}},
        {"13 the free gold gift is ready",
         [](RedonRules& t) { t.buff[17] = false; },
         {{RED_BTN, 4}, {RED_4, 0}, {RED_4_0, 2}}},
        {"13 not before the shop opens",
         [&](RedonRules& t) {
             // A false entry means the timer is not running, so the gift is ready; the shop's
             // level is what holds the dot back here.
             t.buff[17] = false;
             t.gd.playerLevel = u.LV_SHOP_BTN - 1;
         },
         {}},
        {"13 to 17 without the timers",
         [](RedonRules& t) {
             // With the timers present, false entries are what light rules 13, 16 and 17, so this
             // is the loudest state they can have. Taking the pointer away must still give no dots
             // and no read through null.
             t.buff.fill(false);
             t.in.buff_bool = nullptr;
         },
         {}},
        {"14 a skin ticket: the ticket draws' sub-tab",
         [](RedonRules& t) { t.gd.Skin_Ticket = 1; },
         {{RED_BTN, 4}, {RED_4, 3}, {RED_4_3, 1}}},
        {"15 four blueprint papers of star 3",
         [](RedonRules& t) {
             // Four papers light the sub-tab dot alone. The expected set leaves out RED_BTN 4 and
             // RED_4 3, unlike the ticket and draw cases around it, so adding the parents to this
             // rule would fail here.
             t.gd.Item_Material[static_cast<std::size_t>(t.db.Get_Material_Index_Blueprint_Star(3))] = 4;
         },
         {{RED_4_3, 5}}},
        {"15 three are not enough",
         [](RedonRules& t) {
             t.gd.Item_Material[static_cast<std::size_t>(t.db.Get_Material_Index_Blueprint_Star(3))] = 3;
         },
         {}},
        {"16 the 55x skin draw is off cool-down",
         [&](RedonRules& t) {
             t.buff[6] = false;
             t.gd.playerLevel = u.LV_DRAW_SKIN_55;
         },
         {{RED_BTN, 4}, {RED_4, 3}, {RED_4_3, 0}}},
        {"16 below the 55x draw's level",
         [&](RedonRules& t) {
             // The timer is ready but the level is one short. This draw has a level of its own,
             // separate from the 220x stone draw below, which is tested in the same way.
             t.buff[6] = false;
             t.gd.playerLevel = u.LV_DRAW_SKIN_55 - 1;
         },
         {}},
        {"17 the 220x stone draw is off cool-down",
         [&](RedonRules& t) {
             t.buff[10] = false;
             t.gd.playerLevel = u.LV_DRAW_STONE_220;
         },
         {{RED_BTN, 4}, {RED_4, 3}, {RED_4_3, 0}}},
        {"17 below its level",
         [&](RedonRules& t) {
             t.buff[10] = false;
             t.gd.playerLevel = u.LV_DRAW_STONE_220 - 1;
         },
         {}},
        {"18 a hunting ticket", [](RedonRules& t) { t.in.occupation_ticket = 1; }, {{RED_BTN, 5}, {RED_5_DUNGEON, 0}}},
        {"18 before hunting opens",
         [&](RedonRules& t) {
             // The case above lights with the same ticket at the quiet record's level, so the
             // lowered level is the sole difference. The raid, defence and event pairs work alike,
             // with an unlock level for each tab.
             t.in.occupation_ticket = 1;
             t.gd.playerLevel = u.LV_HUNTING_BTN - 1;
         },
         {}},
        {"19 a raid ticket", [](RedonRules& t) { t.in.raid_ticket = 2; }, {{RED_BTN, 5}, {RED_5_DUNGEON, 1}}},
        {"19 before the raid tab",
         [&](RedonRules& t) {
             t.in.raid_ticket = 2;
             t.gd.playerLevel = u.LV_HUNTING_2_TAP_BOSS - 1;
         },
         {}},
        {"20 a defence ticket", [](RedonRules& t) { t.in.defense_ticket = 1; }, {{RED_BTN, 5}, {RED_5_DUNGEON, 2}}},
        {"20 before the defence tab",
         [&](RedonRules& t) {
             t.in.defense_ticket = 1;
             t.gd.playerLevel = u.LV_HUNTING_3_TAP_BASEDEFENSE - 1;
         },
         {}},
        {"21 an event ticket", [](RedonRules& t) { t.in.event_ticket = 1; }, {{RED_BTN, 5}, {RED_5_DUNGEON, 3}}},
        {"21 before the event tab",
         [&](RedonRules& t) {
             t.in.event_ticket = 1;
             t.gd.playerLevel = u.LV_HUNTING_4_TAP_EVENT - 1;
         },
         {}},
        {"22 no adventure stage cleared, whatever the tickets",
         [&](RedonRules& t) {
             // No ticket field is touched: an uncleared stage at the tab's level is enough for the
             // dot.
             t.gd.Maxstageclear[4] = 0;
             t.gd.playerLevel = u.LV_TAP_E19_ADV;
         },
         {{RED_BTN, 5}, {RED_5_DUNGEON, 4}}},
        {"22 before the adventure tab",
         [&](RedonRules& t) {
             t.gd.Maxstageclear[4] = 0;
             t.gd.playerLevel = u.LV_TAP_E19_ADV - 1;
         },
         {}},
        {"23 a weapon-book reward",
         [](RedonRules& t) {
             // A book reward is due when the entry is in the book and its reward flag is still
             // false. The zombie and skin books follow the same pattern and light dots 1 and 2
             // beside this one.
             t.gd.Weapon_Book[7] = true;
             t.gd.Weapon_Book_Reward[7] = false;
         },
         {{RED_BTN, 6}, {RED_6_BOOK, 0}}},
        {"24 a zombie-book reward",
         [](RedonRules& t) {
             t.gd.Zombie_Book[3] = true;
             t.gd.Zombie_Book_Reward[3] = false;
         },
         {{RED_BTN, 6}, {RED_6_BOOK, 1}}},
        {"25 a skin-book reward",
         [](RedonRules& t) {
             t.gd.Skin_Book[2] = true;
             t.gd.Skin_Book_Reward[2] = false;
         },
         {{RED_BTN, 6}, {RED_6_BOOK, 2}}},
        {"26 a found blueprint with its materials held",
         [](RedonRules& t) { ASSERT_GT(t.craftable_weapon(), 0); },
         {{RED_BTN, 9}, {RED_9_CRAFT, 1}}},
        {"26 one material short", [](RedonRules& t) { ASSERT_GT(t.craftable_weapon(1), 0); }, {}},
        {"26 the weapon already owned",
         [](RedonRules& t) {
             const int w = t.craftable_weapon();
             ASSERT_GT(w, 0);
             t.gd.Weapon_Book[static_cast<std::size_t>(w)] = true;
             // Marking the reward as taken matters: an owned weapon with an open reward would
             // light rule 23's book dot, and the case could no longer expect an empty set.
             t.gd.Weapon_Book_Reward[static_cast<std::size_t>(w)] = true;
         },
         {}},
        {"26 blueprint not found",
         [](RedonRules& t) {
             const int w = t.craftable_weapon();
             ASSERT_GT(w, 0);
             t.gd.Unlock_Weapon[static_cast<std::size_t>(w)] = false;
         },
         {}},
        {"27 a zombie collection of star 1",
         [](RedonRules& t) {
             // A null star_of makes the helper read the star from the row itself. Star 1 lights
             // dot 0, as collection stars are counted from one and dots from zero.
             ASSERT_TRUE(t.complete_row(t.tables().refMonCollect, t.db.MAX_MONCL_INDEX, 1, nullptr, t.gd.KILL_MONSTER));
         },
         {{RED_BTN, 11}, {RED_11_COLLECTION, 1}, {RED_11_1, 0}}},
        {"28 a material collection of star 2",
         [](RedonRules& t) {
             // Material rows ask for five materials instead of one counter, so complete_row does
             // not fit and the row is filled by hand. If no star-2 row exists nothing is written,
             // and the comparison with the expected dots fails.
             for (int k = 1; k <= t.db.MAX_MATCL_INDEX; ++k) {
                 const RefMatCollect* r = t.tables().refMatCollect.try_get(k);
                 if (r == nullptr || r->S_SCO_RARE != 2) continue;
                 // The first element spells out std::pair because the list's type cannot be
                 // deduced from bare braces; the others then convert to that type. Taking the
                 // larger of the held and needed amounts keeps a material named by two slots
                 // sufficient: needs of 3 and 5 leave 5.
                 for (auto [i, n] : {std::pair{r->S_SCO_M1_INDEX, r->S_SCO_M1_NUM},
                                     {r->S_SCO_M2_INDEX, r->S_SCO_M2_NUM},
                                     {r->S_SCO_M3_INDEX, r->S_SCO_M3_NUM},
                                     {r->S_SCO_M4_INDEX, r->S_SCO_M4_NUM},
                                     {r->S_SCO_M5_INDEX, r->S_SCO_M5_NUM}})
                     t.gd.Item_Material[static_cast<std::size_t>(i)] =
                         std::max(t.gd.Item_Material[static_cast<std::size_t>(i)], n);
                 break;
             }
         },
         {{RED_BTN, 11}, {RED_11_COLLECTION, 2}, {RED_11_2, 1}}},
        {"29 a weapon collection of star 2",
         [](RedonRules& t) {
             // The star comes from the weapon's own rarity. The lambda captures nothing, which is
             // what lets it convert to the plain function pointer that complete_row takes.
             ASSERT_TRUE(t.complete_row(
                 t.tables().refWpCollect, t.db.MAX_WP_CL_INDEX, 2,
                 [](const DataBaseScript_Eq& e, int i) { return e.Get_Rare_Weapon(i); }, t.gd.Wp_Break_Soul));
         },
         {{RED_BTN, 11}, {RED_11_COLLECTION, 4}, {RED_11_4, 1}}},
        {"29 a star past the weapon-collection tabs",
         [](RedonRules& t) {
             ASSERT_TRUE(t.complete_row(
                 t.tables().refWpCollect, t.db.MAX_WP_CL_INDEX, 2,
                 [](const DataBaseScript_Eq& e, int i) { return e.Get_Rare_Weapon(i); }, t.gd.Wp_Break_Soul));
             // Star 2 would use dot 1, but with one tab only dot 0 exists. The completed row must
             // then light nothing, the parent dots included.
             t.in.weapon_collection_tabs = 1;
         },
         {}},
        {"30 a skin collection of star 1",
         [](RedonRules& t) {
             ASSERT_TRUE(t.complete_row(
                 t.tables().refSkinPCollect, t.db.MAX_SKIN_PIECE_CL_INDEX, 1,
                 [](const DataBaseScript_Eq& e, int i) { return e.Get_Rare_Skin(i); }, t.gd.Skin_Have));
         },
         {{RED_BTN, 11}, {RED_11_COLLECTION, 5}, {RED_11_5, 0}}},
        {"30 without skin-collection tabs",
         [](RedonRules& t) {
             ASSERT_TRUE(t.complete_row(
                 t.tables().refSkinPCollect, t.db.MAX_SKIN_PIECE_CL_INDEX, 1,
                 [](const DataBaseScript_Eq& e, int i) { return e.Get_Rare_Skin(i); }, t.gd.Skin_Have));
             // The same completed row as in the case before; with a tab count of zero even star 1
             // has no place.
             t.in.skin_collection_tabs = 0;
         },
         {}},
        {"31 the check-in claim is ready",
         [](RedonRules& t) { t.in.checkin_ready = true; },
         {{RED_BTN, 12}, {RED_12_EVENT, 1}}},
        {"31 before the check-in opens",
         [&](RedonRules& t) {
             t.in.checkin_ready = true;
             t.gd.playerLevel = u.LV_12_EVENT_CHECKIN - 1;
         },
         {}},
        {"32 weapon proficiency of star 1 ready",
         [](RedonRules& t) { ASSERT_TRUE(t.pro_ready(1, 1)); },
         {{RED_BTN, 13}, {RED_13_PRO, 1}, {RED_13_1, 0}}},
        {"32 at level 10 an entry is done", [](RedonRules& t) { ASSERT_TRUE(t.pro_ready(1, 1, 10)); }, {}},
        {"33 skin proficiency of star 2 ready",
         [](RedonRules& t) { ASSERT_TRUE(t.pro_ready(2, 2)); },
         {{RED_BTN, 13}, {RED_13_PRO, 2}, {RED_13_2, 1}}},
        {"34 zombie proficiency of star 1 ready",
         [](RedonRules& t) { ASSERT_TRUE(t.pro_ready(3, 1, 2)); },
         {{RED_BTN, 13}, {RED_13_PRO, 3}, {RED_13_3, 0}}},
        {"32 to 34 before proficiency opens",
         [&](RedonRules& t) {
             // All three kinds are made ready first, so one level below the proficiency unlock has
             // to silence three rules together.
             ASSERT_TRUE(t.pro_ready(1, 1));
             ASSERT_TRUE(t.pro_ready(2, 2));
             ASSERT_TRUE(t.pro_ready(3, 1));
             t.gd.playerLevel = u.LV_13_PRO - 1;
         },
         {}},
    };
    // Fresh, then with one memo kept over every case forwards and backwards:
    // each case's record differs from the one before, so a count or book
    // the memo kept past its arrays' change lights the wrong dots.
    Redon_Memo kept;
    // Pass 0 runs without a memo, pass 1 goes forwards and pass 2 backwards with a shared one.
    // Going both ways gives a case different neighbours, so leftovers from either side can show.
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass == 0 ? "without a memo" : "with the memo");
        memo = pass == 0 ? nullptr : &kept;
        for (std::size_t n = 0; n < cases.size(); ++n) {
            // On the last pass position n maps to size - 1 - n, so n = 0 takes the last case and
            // the final n takes the first.
            const Case& c = cases[pass == 2 ? cases.size() - 1 - n : n];
            SCOPED_TRACE(c.name);
            // The reset comes before the setup, because setups change just a few fields and count
            // on the rest being quiet.
            make_quiet();
            // One case writes GOAL_LV_3 in the rule book. The levels are copied back before the
            // next setup, which may read them to choose the player's level.
            db.GOAL_LV_3 = settings.limits.GOAL_LV_3;
            c.setup(*this);
            EXPECT_EQ(describe(lit()), describe(c.expected)) << c.name;
        }
    }
}

TEST_F(RedonRules, RulesAddUpAndOnlyEverSet) {
    // Two rules on one dot: the dot stays while either holds.
    gd.Skin_Ticket = 1;
    buff[4] = false;  // the 1x skin draw
    EXPECT_EQ(describe(lit()), describe({{RED_BTN, 4}, {RED_4, 3}, {RED_4_3, 0}, {RED_4_3, 1}}));
    // Spending the ticket removes its own leaf, RED_4_3 1. The parents RED_BTN 4 and RED_4 3 stay
    // because the ready draw still needs them.
    gd.Skin_Ticket = 0;
    EXPECT_EQ(describe(lit()), describe({{RED_BTN, 4}, {RED_4, 3}, {RED_4_3, 0}}));
    // A recheck clears what no longer holds.
    buff[4] = true;
    EXPECT_EQ(describe(lit()), "(none)");
}

TEST_F(RedonRules, SpendingTheLastStatPointClearsTheHeroDotUnlessAnotherRuleHolds) {
    in.sp = 1;
    // The unlearned first skill lights RED_0 1 and RED_0_1 0, while the stat point lights RED_0 0
    // and RED_0_0 0. RED_BTN 0 is common to both, so it must outlast the first of them to go.
    gd.Skill_Unlock[0] = false;
    EXPECT_EQ(describe(lit()), describe({{RED_BTN, 0}, {RED_0, 0}, {RED_0, 1}, {RED_0_0, 0}, {RED_0_1, 0}}));
    in.sp = 0;
    EXPECT_EQ(describe(lit()), describe({{RED_BTN, 0}, {RED_0, 1}, {RED_0_1, 0}}));
    gd.Skill_Unlock[0] = true;
    EXPECT_EQ(describe(lit()), "(none)");
}

TEST_F(RedonRules, AFailingRuleBookTestIsLoggedAndTheOthersStillRun) {
    // A weapon index cap past the save's arrays is a setting fault: the
    // craft rule stops at the arrays' end instead of reading past them.
    db.MAX_WEAPON_INDEX = 100000;
    // A stat point gives the evaluation something unrelated to light, so the comparison also shows
    // that the other rules still ran.
    in.sp = 1;
    gd.Unlock_Weapon[199] = true;
    EXPECT_EQ(describe(lit()), describe({{RED_BTN, 0}, {RED_0, 0}, {RED_0_0, 0}}));
    // A weapon-collection tab count past 20 is cut to the 20 flags.
    in.weapon_collection_tabs = 40;
    EXPECT_EQ(describe(lit()), describe({{RED_BTN, 0}, {RED_0, 0}, {RED_0_0, 0}}));
}

TEST_F(RedonRules, ARuleBookWithoutItsRecordLogsEachTestAsARedDotAndLightsOnlyTheInputs) {
    // Every rule-book test throws (no record wired): each is logged under the
    // red dots' name and holds false; the dots the inputs alone light remain.
    RuleEnv env = make_env();
    // The record is removed from the environment before the rule book is built on it. The
    // evaluation's own input is not nulled here, so the run gets past the null checks and fails
    // inside the book's calls instead.
    env.record = nullptr;
    DataBaseScript unwired{env, settings.limits};
    DataBaseScript_Eq unwired_eq{unwired};
    in.book = &unwired;
    in.eq = &unwired_eq;
    in.sp = 1;
    // With a working book this would light the skill dots, as the stat-point test above shows.
    // Their absence below shows that a test that throws counts as false.
    gd.Skill_Unlock[0] = false;
    // Capture starts right before the evaluation, so errors from the setup lines above are not
    // counted.
    enginetest::ErrorCapture logged;
    EXPECT_EQ(describe(lit()), describe({{RED_BTN, 0}, {RED_0, 0}, {RED_0_0, 0}}));
    // Without this check the prefix loop at the end would pass on an empty list.
    ASSERT_FALSE(logged.errors.empty());
    const auto logged_as = [&](const std::string& what) {
        // Calling rfind with position 0 can match only at the start of the string, so this is a
        // prefix test and the text after the second colon is free to vary.
        return std::any_of(logged.errors.begin(), logged.errors.end(),
                           [&](const std::string& e) { return e.rfind("red dots: " + what + ": ", 0) == 0; });
    };
    for (const char* what : {"skill unlock", "mercenary", "weapon book", "zombie collection"})
        EXPECT_TRUE(logged_as(what)) << what;
    for (const std::string& e : logged.errors) EXPECT_EQ(e.rfind("red dots: ", 0), 0u) << e;
}

// Both coordinates are tried just outside their range: -1 and kRedonArrayCount for the array, -1
// and 20 for the index. A refused write leaves the count at 0, and a refused read gives false.
TEST(RedonFlags, BadIndexesSetAndReadNothing) {
    Redon_Flags f;
    f.set(-1, 0);
    f.set(kRedonArrayCount, 0);
    f.set(RED_BTN, 20);
    f.set(RED_BTN, -1);
    EXPECT_EQ(f.count(), 0);
    EXPECT_FALSE(f.get(RED_BTN, 20));
    EXPECT_FALSE(f.get(kRedonArrayCount, 0));
    // Index 19 is the last valid one. A count of 1 afterwards shows that this write landed once
    // and that none of the refused ones did.
    f.set(RED_13_3, 19);
    EXPECT_TRUE(f.get(RED_13_3, 19));
    EXPECT_TRUE(f.any(RED_13_3));
    EXPECT_EQ(f.count(), 1);
    EXPECT_STREQ(redon_array_name(RED_13_3), "RedIcon_Tap_13_3");
    EXPECT_STREQ(redon_array_name(27), "?");
}

}  // namespace
