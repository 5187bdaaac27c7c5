// The hero's upgrades played by the binary from a prepared save: an ability
// bought with stat points, a skill learned and upgraded, a lure and the drone
// upgraded, a skin equipped, a weapon developed. The save dump shows each
// change, and the header (gold, stat points, power) follows every step.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/json.hpp"
#include "prepared_save.hpp"
#include "run_binary.hpp"

namespace {

constexpr const char* kHeader = "UI Root/Lobby_Header";

// A new game's save, edited and stored back under the game's key.
plat::Json prepare(const e2e::TempDir& profile) {
    plat::Json save = e2e::booted_save_json(profile);
    if (!save.is_object()) return save;
    save["playerLevel"] = 20;  // skills 0 and 1 open, far from the next level
    save["sp"] = 20;
    save["Gold_New"] = 100000.0;
    save["Item_Material"][25] = 12;  // the drone's upgrade and weapon 2's recipe take 2 each
    save["Item_Material"][2] = 10;   // weapon 2's recipe: materials 2 x10, 25 x2, 7 x5 and 1,000 gold
    save["Item_Material"][7] = 5;
    save["Artipact_Unlock"][1] = true;
    save["Artipact_Lv"][0] = 1;  // drone 1 flies
    save["Skin_Bool"][5] = true;
    save["Skin_Book"][5] = true;
    e2e::store_save_json(profile, save);
    return save;
}

// The "header gold ..." lines of the run, in order.
std::vector<std::string> header_lines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string l; std::getline(in, l);) {
        if (l.rfind("header gold ", 0) == 0) lines.push_back(l);
    }
    return lines;
}

// The text the tree printed for the stat-point label, one per `tree`.
std::vector<std::string> sp_lines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string l; std::getline(in, l);) {
        if (l.find("/Label_Sp ") != std::string::npos) lines.push_back(l);
    }
    return lines;
}

TEST(UpgradeRun, AbilitySkillLureDroneSkinAndWeaponEachReachTheSaveAndTheHeader) {
    e2e::TempDir profile;
    const plat::Json before = prepare(profile);
    ASSERT_TRUE(before.is_object());
    const std::string header = kHeader;
    const std::string step = "frames 2\nwallet\ntree \"" + header + "/Label_Sp\"\n";
    const auto run = e2e::run_script(
        profile,
        "wait 2\n" + step + "send GameScript_UI toupgrade_ability_LV 0\n" + step +
            "send GameScript_UI tolearn_skill 0\n" + step + "send GameScript_UI toupgrade_skill 0\n" + step +
            "send GameScript_UI toupgrade_zombie 1\n" + step + "send GameScript_UI todrone_upgrade 1\n" + step +
            "send GameScript_UI/GameScript_UI_Skin select_skin 5\n"
            "send GameScript_UI/GameScript_UI_Skin toequip_skin\n" +
            step +
            "send GameScript_UI craft_btn 2\n"
            "send GameScript_UI/GameScript_UI_Weapon tocraft\n" +
            step + "dump-save\n",
        {"--scene", "GamePlay"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const plat::Json after = e2e::dumped_json(run.out);
    ASSERT_TRUE(after.is_object()) << run.out;

    // The save: each change, and the gold of the three gold prices
    // (learn 50, skill slot 0 at level 0: 30, lure 1 at level 0: 100).
    EXPECT_EQ(after.at("Ability_Lv")[0].get<int>(), before.at("Ability_Lv")[0].get<int>() + 1);
    EXPECT_TRUE(after.at("Skill_Unlock")[0].get<bool>());
    EXPECT_EQ(after.at("Skill_Lv")[0].get<int>(), 1);
    EXPECT_EQ(after.at("Zombie_Attract_Lv")[1].get<int>(), before.at("Zombie_Attract_Lv")[1].get<int>() + 1);
    EXPECT_EQ(after.at("Artipact_Lv")[1].get<int>(), before.at("Artipact_Lv")[1].get<int>() + 1);
    EXPECT_EQ(after.at("Item_Material")[25].get<int>(), 12 - 2 - 2);  // the drone's first upgrade, the recipe
    EXPECT_EQ(after.value("Skin_Equiped", 0), 5);
    EXPECT_TRUE(after.at("Weapon_Book")[2].get<bool>());
    EXPECT_EQ(after.at("Item_Material")[2].get<int>(), 0);
    EXPECT_EQ(after.at("Item_Material")[7].get<int>(), 0);
    EXPECT_EQ(after.value("Infor_Dev_Weapon", 0), before.value("Infor_Dev_Weapon", 0) + 1);
    const auto count = [](const plat::Json& save, int w) {
        int n = 0;
        for (const plat::Json& v : save.at("Weapon_Inven")) n += v.get<int>() == w ? 1 : 0;
        return n;
    };
    EXPECT_EQ(count(after, 2), count(before, 2) + 1);
    EXPECT_DOUBLE_EQ(after.value("Gold_New", 0.0), 100000.0 - 50 - 30 - 100 - 1000);

    // The header after each of the eight readings: the gold label falls with
    // each gold price, the stat points with the ability, the power with the
    // ability and the skin.
    const std::vector<std::string> h = header_lines(run.out);
    const std::vector<std::string> sp = sp_lines(run.out);
    ASSERT_EQ(h.size(), 8u) << run.out;
    ASSERT_EQ(sp.size(), 8u) << run.out;
    // "header gold "100,000" gem ...": the shown gold, without its quotes.
    const auto gold_of = [](const std::string& l) { return l.substr(13, l.find(" gem ") - 14); };
    const auto level_of = [](const std::string& l) { return l.substr(l.find(" level ")); };
    EXPECT_EQ(gold_of(h[0]), "100,000");
    EXPECT_EQ(gold_of(h[1]), "100,000");  // the ability is paid in stat points
    EXPECT_EQ(gold_of(h[2]), "99,950");
    EXPECT_EQ(gold_of(h[3]), "99,920");
    EXPECT_EQ(gold_of(h[4]), "99,820");
    EXPECT_EQ(gold_of(h[6]), "99,820");
    EXPECT_EQ(gold_of(h[7]), "98,820");         // the development's 1,000
    EXPECT_NE(sp[0], sp[1]);                    // stat points spent
    EXPECT_NE(level_of(h[0]), level_of(h[1]));  // power up with the ability
    EXPECT_NE(level_of(h[5]), level_of(h[6]));  // and with the skin
}

}  // namespace
