// The weapon screen played through a script on a prepared save with gold,
// gems and stones: the run picks a weapon, upgrades it, equips another and
// breaks a third, and the saved record (dump-save) holds each change, with
// the wallet and the header showing what the record holds.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/GameData.hpp"
#include "prepared_save.hpp"
#include "run_binary.hpp"

namespace {

constexpr const char* kMenu = "GameScript_UI/UI_0_NORMAL/UI_ON_OFF_1/UI_1_1";
const std::string kList = std::string(kMenu) + "/UI_1_1_Body/Content";
const std::string kCells = kList + "/Invens_Eq/Grid/Cell_";
const std::string kUpgrade = std::string(kMenu) + "/UI_2_BREAK_2";
const std::string kBreak = std::string(kMenu) + "/UI_2_BREAK_1";

// Slot 1 a star-2 rifle at +5, slot 2 a star-1 pistol, slot 3 a star-1 one
// to break; 30 of the star-2 stone (26) and 5 of the star-1 stone (25).
void prepare(const e2e::TempDir& profile) {
    GameData r = e2e::new_game_record();
    r.playerLevel = 12;
    r.Gold_New = 123456;
    r.gem = 321;
    r.Item_Material[26] = 30;
    r.Item_Material[25] = 5;
    r.Weapon_Inven[1] = 11;
    r.Weapon_Inven_Plus[1] = 5;
    r.Weapon_Inven[2] = 2;
    r.Weapon_Inven[3] = 3;
    ASSERT_TRUE(e2e::store_save(profile, r));
}

std::string press(const std::string& path) { return "press " + path + "\nframes 2\n"; }

double number_after(const std::string& out, const std::string& words) {
    const auto at = out.find(words);
    if (at == std::string::npos) return -1;
    std::string digits;
    for (std::size_t i = at + words.size(); i < out.size() && out[i] != ' ' && out[i] != '"' && out[i] != '\n'; ++i)
        if (out[i] != ',') digits += out[i];
    return digits.empty() ? -1 : std::stod(digits);
}

TEST(WeaponScreenRun, AScriptUpgradesEquipsAndBreaksAndTheSaveHoldsEachChange) {
    e2e::TempDir profile;
    prepare(profile);
    std::string script = "wait 3\nsend GameScript_UI selectbot 1\nframes 2\n";
    script += press(kCells + "1") + press(kList + "/BTN_UPGRADE");
    script += "tree " + kUpgrade + "/Content/Label_Upgrade_Persent\n";
    for (int i = 0; i < 3; ++i) script += press(kUpgrade + "/Content/BTN_UU_UPGRADE");
    script += press(kUpgrade + "/BTN_CLOSE_BREAK");
    script += press(kCells + "2") + press(kList + "/BTN_EQUIP");
    script += press(kCells + "3") + press(kList + "/BTN_SELL") + press(kBreak + "/Content/BTN_BREAK_END");
    script += "wallet\ndump-save\n";
    const auto r = e2e::run_script(profile, script, {"--scene", "GamePlay"});
    ASSERT_EQ(r.exit_code, 0) << r.err << r.out;
    // The lobby as the first scene reads its wallet before the save is loaded: no error for that.
    EXPECT_EQ(r.err.find("[error]"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("\"80%\""), std::string::npos) << "star 2 at +5: 8,000 of 10,000\n" << r.out;

    const plat::Json d = e2e::dumped_json(r.out);
    ASSERT_TRUE(d.is_object()) << r.out;
    // Three attempts with the star-2 stone, and at least one success.
    EXPECT_EQ(d["Item_Material"][26], 27);
    EXPECT_EQ(d["Infor_Upgrade_Weapon"], 3);
    EXPECT_EQ(d["Quest_Daily_Value"][3], 3);
    // The pistol from slot 2 equipped: the old pistol to slot 1, the rifle to slot 2.
    EXPECT_EQ(d["Weapon_Equiped"][0], 2);
    EXPECT_EQ(d["Weapon_Inven"][1], 1);
    EXPECT_EQ(d["Weapon_Inven"][2], 11);
    EXPECT_GT(d["Weapon_Inven_Plus"][2].get<int>(), 5);
    EXPECT_LE(d["Weapon_Inven_Plus"][2].get<int>(), 9);
    // Slot 3 broken into its soul and at least one star-1 stone.
    EXPECT_EQ(d["Weapon_Inven"][3], 0);
    EXPECT_EQ(d["Wp_Break_Soul"][3], 1.0);
    EXPECT_GE(d["Item_Material"][25].get<int>(), 6);
    // Nothing else was spent; the wallet and the header show the record.
    EXPECT_EQ(d["Gold_New"], 123456.0);
    EXPECT_EQ(d["gem"], 321);
    EXPECT_EQ(number_after(r.out, "wallet gold "), 123456.0) << r.out;
    EXPECT_EQ(number_after(r.out, "header gold \""), 123456.0) << r.out;
    EXPECT_EQ(number_after(r.out, " gem "), 321.0) << r.out;
    EXPECT_EQ(number_after(r.out, "\" gem \""), 321.0) << r.out;
}

}  // namespace
