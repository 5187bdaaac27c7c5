// The shop's draws and the crafting rows played by the binary from a
// prepared save: accessories, white papers and a blueprint, upgrade stones
// and kind-18 pieces are drawn, a material and a robot are crafted, and the
// dumped save shows each of them.

#include <gtest/gtest.h>

#include <string>

#include "platform/json.hpp"
#include "prepared_save.hpp"
#include "run_binary.hpp"

namespace {

// A new game's save with gems, gold and the materials the crafts take,
// stored back under the game's key.
plat::Json prepare(const e2e::TempDir& profile) {
    plat::Json save = e2e::booted_save_json(profile);
    if (!save.is_object()) return save;
    save["playerLevel"] = 20;  // robot 0 opens at 16
    save["gem"] = 20000;
    save["Gold_New"] = 1e9;
    save["Item_Material"][25] = 200;  // the recipe 0 craft and robot 0's build
    save["Item_Material"][10] = 10;
    save["Item_Material"][35] = 50;
    save["Item_Material"][29] = 100;  // the kind-18 material draw
    save["Item_Material"][30] = 20;   // star-1 papers for a blueprint draw
    e2e::store_save_json(profile, save);
    return save;
}

int sum(const plat::Json& a, int from, int to) {
    int n = 0;
    for (int i = from; i <= to; ++i) n += a[static_cast<std::size_t>(i)].get<int>();
    return n;
}

int count_true(const plat::Json& a) {
    int n = 0;
    for (const auto& v : a) n += v.get<bool>() ? 1 : 0;
    return n;
}

TEST(ShopDrawsRun, DrawsAndCraftsFromAPreparedSaveReachTheSave) {
    e2e::TempDir profile;
    const plat::Json before = prepare(profile);
    ASSERT_TRUE(before.is_object());
    // Each result popup clears the gate until it is tapped away (or closes itself).
    const std::string close = "wait 1\ntap 360 640\nwait 6\ntap 360 640\nwait 1\n";
    const std::string shop = "GameScript_UI/Shop_Script";
    const auto run = e2e::run_script(profile,
                                     "wait 2\n"
                                     "send GameScript_UI/GameScript_Accessories buy_access_11x\n" +
                                         close + "send GameScript_UI/GameScript_Accessories buy_access\n" + close +
                                         "send GameScript_UI/GameScript_UI_Blueprint buy_whitepaper_10x\n" + close +
                                         "send GameScript_UI/GameScript_UI_Blueprint buy_blueprint 1\n" + close +
                                         "send " + shop + " BUY_STONE_11X\n" + close + "send " + shop +
                                         " tobuy_tb_gem 2\n" + close + "send " + shop + " tobuy_tb_mat 1\n" + close +
                                         "send GameScript_UI tocraft_material 0\n"
                                         "wait 1\n"
                                         "send GameScript_UI torobot_craft 0\n"
                                         "send GameScript_UI/GameScript_UI_Weapon tocraft_robot\n" +
                                         close + "dump-save\n",
                                     {"--scene", "GamePlay"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const plat::Json after = e2e::dumped_json(run.out);
    ASSERT_TRUE(after.is_object()) << run.out;
    const plat::Json& mats = after.at("Item_Material");
    const plat::Json& mats0 = before.at("Item_Material");
    // Twelve accessory levels for 2,200 gems.
    EXPECT_EQ(sum(after.at("Accessories_Lv"), 1, 14), 12);
    // Ten white papers for gems; one star-1 blueprint draw spent ten papers
    // and unlocked a weapon or gave a paper back.
    const int papers = sum(mats, 30, 34) - sum(mats0, 30, 34);
    const int unlocked = count_true(after.at("Unlock_Weapon")) - count_true(before.at("Unlock_Weapon"));
    EXPECT_EQ(papers + unlocked, 10 - 10 + 1) << "ten bought, ten spent, one drawn";
    // Eleven upgrade stones; the kind-18 draws took ten of material 29 and the
    // recipe 0 craft ten of material 25 and robot 0's build twenty.
    EXPECT_EQ(sum(mats, 25, 29) - sum(mats0, 25, 29), 11 - 10 - 10 - 20 + 1)
        << "stones: +11, -10 (29), -10 (25), -20 (25), +1 (26)";
    // Twelve kind-18 pieces (eleven for gems, one for material 29) and their draw experience.
    EXPECT_EQ(count_true(after.at("Eq_13_Tb_Bool")) + sum(after.at("Eq_13_Tb_Have"), 0, 99), 12);
    EXPECT_EQ(after.value("TB_DRAW_EXP", -1), 12);
    // The robot is built.
    EXPECT_TRUE(after.at("Robot_Unlock")[0].get<bool>());
    EXPECT_EQ(mats[35].get<int>(), 0);
    // Gems: 2,000 + 200 accessories, 1,000 papers, 500 stones, 500 pieces.
    EXPECT_EQ(after.value("gem", -1), 20000 - 2200 - 1000 - 500 - 500);
}

}  // namespace
