// The shop played by the binary from a prepared save: a skin draw for gems
// and one for a skin ticket, a merge of four spare one-star copies, a
// battle ticket bought for gems and a level-pack step claimed, each seen in
// the stored save that dump-save prints afterwards.

#include <gtest/gtest.h>

#include <string>

#include "platform/json.hpp"
#include "prepared_save.hpp"
#include "run_binary.hpp"

namespace {

// Spare copies held in total (owned skins count one each).
int skins_held(const plat::Json& save) {
    int n = 0;
    for (std::size_t i = 1; i < 200; ++i) {
        n += save.at("Skin_Bool")[i].get<bool>() ? 1 : 0;
        n += save.at("Skin_Have")[i].get<int>();
    }
    return n;
}

plat::Json prepare(const e2e::TempDir& profile) {
    plat::Json save = e2e::booted_save_json(profile);
    if (!save.is_object()) return save;
    save["gem"] = 1000;
    save["Skin_Ticket"] = 3;
    save["playerLevel"] = 20;  // level pack 1's first step is at level 5
    save["First_Draw_Skin_Rare"] = true;
    save["OccupationTicket"] = 1;
    save["OccupationTime"] = 250.0;
    // Four spare copies of the one-star skin 2 for the merge.
    save["Skin_Bool"][2] = true;
    save["Skin_Have"][2] = 4;
    e2e::store_save_json(profile, save);
    return save;
}

TEST(ShopRun, DrawsMergesBuysATicketAndClaimsAPackStepIntoTheSave) {
    e2e::TempDir profile;
    const plat::Json before = prepare(profile);
    ASSERT_TRUE(before.is_object());
    // Each result popup holds the input gate for its 4 s.
    const auto run = e2e::run_script(profile,
                                     "wait 3\n"
                                     "send GameScript_UI/Shop_Script BUY_SKIN\n"
                                     "wait 5\n"
                                     "send GameScript_UI/Shop_Script BUY_SKIN_TICKET\n"
                                     "wait 5\n"
                                     "send GameScript_UI/GameScript_UI_Skin toselect_mix_in\n"
                                     "send GameScript_UI/GameScript_UI_Skin toselect_mix\n"
                                     "wait 5\n"
                                     "send GameScript_UI/Shop_Script buy_ticket 0\n"
                                     "send GameScript_UI/Shop_Script get_reward_goalpack 0\n"
                                     "wait 1\n"
                                     "dump-save\n",
                                     {"--scene", "GamePlay"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const plat::Json after = e2e::dumped_json(run.out);
    ASSERT_TRUE(after.is_object()) << run.out;
    // Gems: 300 for the draw, 30 for the ticket, 100 back from the pack step.
    EXPECT_EQ(after.value("gem", -1), 1000 - 300 - 30 + 100);
    EXPECT_EQ(after.value("Skin_Ticket", -1), 2);
    EXPECT_EQ(after.value("OccupationTicket", -1), 2);
    EXPECT_TRUE(after.at("GOALPACK_1_END")[0].get<bool>());
    EXPECT_FALSE(after.at("GOALPACK_1_END")[1].get<bool>());
    // Pack 1's step 0 also gave 20 of material 25.
    EXPECT_EQ(after.at("Item_Material")[25].get<int>(), before.at("Item_Material")[25].get<int>() + 20);
    // Two drawn, four merged into one.
    EXPECT_LT(after.at("Skin_Have")[2].get<int>(), 4);
    EXPECT_EQ(skins_held(after), skins_held(before) + 2 - 4 + 1);
    EXPECT_EQ(after.value("MERGE_NUM", -1), before.value("MERGE_NUM", 0) + 1);
    // The draws count for the quests.
    EXPECT_EQ(after.at("Quest_Daily_Value")[4].get<int>(), before.at("Quest_Daily_Value")[4].get<int>() + 2);
}

}  // namespace
