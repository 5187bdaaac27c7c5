/*
 * Gives the rules their base: the instance, the constructor, and the row and text lookups, plus
 * display names, colours and number strings. A name goes from an index through a row accessor to a
 * text id, and then through info() to the text. Fixed labels map a small number through an id
 * array to lang() instead. Colours for materials and the top adventurer grades come from the star
 * palette. The last methods scan GameData counts and map a star to a blueprint material.
 */
#include <array>
#include <cstdint>
#include <limits>
#include <utility>

#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "data/Table_Text.hpp"
#include "engine/saturate.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Eq.hpp"
#include "rules/NumberFormat.hpp"

eng::Instance<DataBaseScript> DataBaseScript::instance;

// RuleLimits is a base class, so it is copied in before env_ takes over the moved environment.
DataBaseScript::DataBaseScript(RuleEnv env, const RuleLimits& limits) : RuleLimits(limits), env_(std::move(env)) {}

std::string DataBaseScript::lang(int id) const { return lang_text(env_.tb(), id); }

std::string DataBaseScript::info(int id) const { return info_text(env_.tb(), id); }

// This and the next four accessors pass the index on unchanged and return a reference into the
// table, so the reference must not outlive it.
const RefWeapons& DataBaseScript::weapon_row(int index) const { return env_.tb().refWeapons.at(index); }
const RefSkin& DataBaseScript::skin_row(int index) const { return env_.tb().refSkin.at(index); }
const RefZombie& DataBaseScript::zombie_row(int index) const { return env_.tb().refZombie.at(index); }
const RefZombie& DataBaseScript::boss_row(int index) const { return env_.tb().refZombie_Boss.at(index); }
const RefMaterial& DataBaseScript::material_row(int index) const { return env_.tb().refMaterial.at(index); }

// ---- names ----

std::string DataBaseScript::GetName_Weapons(int index) const { return info(weapon_row(index).W_NAME); }

std::string DataBaseScript::GetName_Skin(int index) const { return info(skin_row(index).S_NAME); }

std::string DataBaseScript::GetName_Zombie(int index) const { return info(zombie_row(index).Name_Int); }

std::string DataBaseScript::Get_Name_Material(int index) const { return info(material_row(index).S_NAME); }

std::string DataBaseScript::Get_String_Rare_Name(int star) const {
    static constexpr std::array<int, 7> kIds = {420, 421, 422, 423, 424, 710, 709};
    // The range check must come before the cast: star 0 would turn into a huge unsigned index.
    // Stars 6 and 7 have ids out of sequence, which is why a table is used instead of adding to
    // 420.
    if (star < 1 || star > 7) return {};
    return lang(kIds[static_cast<std::size_t>(star - 1)]);
}

std::string DataBaseScript::Get_Text_Name_By_Mode(int mode) const {
    static constexpr std::array<int, 5> kIds = {345, 169, 346, 103, 1019};
    // Modes count from 0 here, so the mode is the array index without a shift.
    if (mode < 0 || mode > 4) return {};
    return lang(kIds[static_cast<std::size_t>(mode)]);
}

namespace {

// Adventurer rank index -> grade: below 12 its own grade; from 12 the grade
// repeats every 11 (remainder 0 read as 11).
int advanturer_grade(int index) {
    // Index 11 stays 11, 12 gives 1, 22 gives 11 and 23 gives 1 again. Zero and negative values
    // pass through unchanged, so callers must handle them.
    if (index < 12) return index;
    const int g = index % 11;
    return g == 0 ? 11 : g;
}

}  // namespace

std::string DataBaseScript::Get_String_Advanturer_Grade(int index) const {
    static constexpr std::array<int, 11> kIds = {1020, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 424, 710, 709};
    const int g = advanturer_grade(index);
    // Catches indices of zero or below, which have no entry in kIds.
    if (g < 1 || g > 11) return lang(41);
    std::string s = lang(kIds[static_cast<std::size_t>(g - 1)]);
    // The suffix marks the second and third round of grades: index 15 is grade 4, text 1023,
    // followed by text 99 in brackets. From 34 on the grade keeps cycling without a suffix.
    if (index >= 12 && index <= 22) {
        s += "(" + lang(99) + ")";
    } else if (index >= 23 && index <= 33) {
        s += "(" + lang(116) + ")";
    }
    return s;
}

std::string DataBaseScript::Get_String_Material_Drop_Text(int place) const {
    // Places count from 1, and places 5 and 8 share text 103. Anything outside 1 to 8 gets text 1
    // rather than an empty string.
    static constexpr std::array<int, 8> kIds = {349, 345, 346, 169, 103, 168, 24, 103};
    if (place < 1 || place > 8) return lang(1);
    return lang(kIds[static_cast<std::size_t>(place - 1)]);
}

// ---- colours ----

RuleColor DataBaseScript::Get_Color_Star(int star) const {
    // Materials and adventurer grades 9 to 11 read this palette too, so a change to stars 5, 6 or
    // 7 also recolours those grades.
    switch (star) {
        case 1: return RuleColor::from_bytes(255, 255, 255);
        case 2: return RuleColor::from_bytes(0, 255, 0);
        case 3: return RuleColor::from_bytes(0, 255, 255);
        case 4: return RuleColor::from_bytes(255, 0, 0);
        case 5: return RuleColor::from_bytes(255, 0, 255);
        case 6: return RuleColor::from_bytes(255, 235, 4);
        case 7: return RuleColor::from_bytes(199, 119, 0);
        default: return RuleColor::white();
    }
}

RuleColor DataBaseScript::Get_Color_Material(int index) const { return Get_Color_Star(eq().Get_Rare_Material(index)); }

RuleColor DataBaseScript::Get_Color_Advanturer_Grade(int index) const {
    if (index < 0) return RuleColor::white();
    // Indices one round apart share a colour: 4, 15 and 26 are all grade 4.
    switch (advanturer_grade(index)) {
        case 1: return RuleColor::from_bytes(217, 144, 127);
        case 2: return RuleColor::from_bytes(115, 115, 115);
        case 3: return RuleColor::from_bytes(140, 140, 148);
        case 4: return RuleColor::from_bytes(217, 184, 140);
        case 5: return RuleColor::from_bytes(154, 179, 196);
        case 6: return RuleColor::from_bytes(103, 176, 135);
        case 7: return RuleColor::from_bytes(206, 206, 206);
        case 8: return RuleColor::from_bytes(121, 154, 181);
        case 9: return Get_Color_Star(5);
        case 10: return Get_Color_Star(6);
        case 11: return Get_Color_Star(7);
        default: return RuleColor::white();
    }
}

RuleColor DataBaseScript::Get_Color_Brown() const { return RuleColor::from_bytes(181, 112, 82); }
RuleColor DataBaseScript::Get_Color_Gray() const { return RuleColor::from_bytes(109, 109, 109); }
RuleColor DataBaseScript::Get_Color_Green() const { return RuleColor::from_bytes(0, 219, 74); }
RuleColor DataBaseScript::Get_Color_Green_Dark() const { return RuleColor::from_bytes(32, 131, 0); }
RuleColor DataBaseScript::Get_Color_Gray_Dark() const { return RuleColor::from_bytes(68, 68, 68); }
RuleColor DataBaseScript::Get_Color_Gray_Text() const { return RuleColor::from_bytes(193, 193, 193); }
// Same bytes as star 7 in Get_Color_Star but held separately, so changing one leaves the other as
// it is.
RuleColor DataBaseScript::Get_Color_Orange() const { return RuleColor::from_bytes(199, 119, 0); }
RuleColor DataBaseScript::Get_Color_Btn_On() const { return RuleColor::from_bytes(255, 164, 0); }
RuleColor DataBaseScript::Get_Color_Btn_Off() const { return RuleColor::from_bytes(120, 77, 0); }

// ---- numbers ----

std::string DataBaseScript::Get_String_Number_Gold(double x) {
    // Negative zero also compares equal to 0.0, so it prints without a sign.
    if (x == 0.0) return "0";
    return rules::format_grouped(x);
}

std::string DataBaseScript::Get_String_Number_Gold_M(double x) {
    // The test is strict: exactly 100000000 is written in full, while 250000000 is passed on as
    // 250 and gets the M.
    if (x > 100000000.0) return Get_String_Number_Gold(x / 1000000.0) + "M";
    return Get_String_Number_Gold(x);
}

int DataBaseScript::View_Number_Attackspeed(float seconds_per_shot) const {
    // A zero or negative interval has no rate; 0 rather than an undefined cast.
    if (!(seconds_per_shot > 0.0f)) return 0;
    // Shots per minute, rounded down: 0.7 seconds gives 85.7, shown as 85. A NaN interval has
    // already left with 0, because it fails the comparison above.
    return eng::trunc_to_int(60.0f / seconds_per_shot);
}

std::string DataBaseScript::Get_STRING_0(int n) const {
    // Zero gives an empty string, so a caller can append the result without showing a bonus of
    // nothing.
    if (n == 0) return {};
    return " + " + std::to_string(n);
}

// ---- kind-18 counts, blueprint material ----

int DataBaseScript::Get_Tracking_TB_Max() const {
    const GameData& gd = env_.gd();
    int best = 0;
    for (int i = 0; i <= MAX_TB_INDEX; ++i) {
        // The scan goes upwards, so the highest set flag wins. A result of 0 means either that no
        // flag is set or that index 0 alone is.
        if (rule_at(gd.Eq_13_Tb_Bool, i, "Eq_13_Tb_Bool")) best = i;
    }
    return best;
}

int DataBaseScript::Get_Tracking_TB_Total_Have() const {
    const GameData& gd = env_.gd();
    std::int64_t sum = 0;
    for (int i = 0; i <= MAX_TB_INDEX; ++i) {
        const int have = rule_at(gd.Eq_13_Tb_Have, i, "Eq_13_Tb_Have");
        // Negative counts are skipped so they cannot lower the total, which is summed in 64 bits
        // and narrowed at the end.
        if (have > 0) sum += have;
    }
    return eng::sat_int(sum);
}

int DataBaseScript::Get_Material_Index_Blueprint_Star(int star) const {
    // Stars 2 to 5 give 31 to 34. Star 1 fits the same run with 30, which also serves any other
    // value.
    if (star >= 2 && star <= 5) return star + 29;
    return 30;
}
