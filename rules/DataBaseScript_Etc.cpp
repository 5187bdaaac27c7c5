/*
 * Turns numbers into the texts, sprite names and colours shown on screen, keeping no data of its
 * own beyond a reference to the book. Words, gold amounts, fixed colours and random draws come
 * through the book, while digits come from the shared formatters. Two scales are in use: the
 * percent views take a share, where 1 means 100 percent, while the drop-rate and chance methods
 * take the percent itself, so a caller has to know which one it passes.
 */
#include "rules/DataBaseScript_Etc.hpp"

#include <cmath>

#include "engine/random.hpp"
#include "engine/saturate.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/NumberFormat.hpp"

eng::Instance<DataBaseScript_Etc> DataBaseScript_Etc::instance;

std::string DataBaseScript_Etc::Get_String_Sec() const { return book_.lang(250); }

std::string DataBaseScript_Etc::Get_String_Persent() const { return book_.lang(1160); }

// ---- decimal and time views ----

std::string DataBaseScript_Etc::View_String_under2(float x) const { return rules::format_fixed_grouped(x, 1); }

std::string DataBaseScript_Etc::View_Persent_Exp_String(float x) const {
    // The product is a float: 0.07 shows as 7, not 7.00.
    const float y = x * 100.0f;
    // Infinity equals its own floor, so without the finite test it would count as a whole number.
    // Other values keep two decimals: 0.125 gives 12.50.
    if (std::isfinite(y) && std::floor(y) == y) return rules::format_shortest(y);
    return rules::format_fixed_grouped(y, 2);
}

std::string DataBaseScript_Etc::View_Persent_Exp_String(float x, bool with_percent_sign) const {
    std::string s = View_Persent_Exp_String(x);
    if (with_percent_sign) s += "%";
    return s;
}

std::string DataBaseScript_Etc::View_Persent_Int_Exp_String(float x) const {
    // Cuts the fraction instead of rounding: 0.129 shows as 12.
    return std::to_string(eng::trunc_to_int(x * 100.0f));
}

std::string DataBaseScript_Etc::View_Persent_String(float now, float max) const {
    float share = now / max;
    if (std::isnan(share)) share = 0.0f;  // 0 / 0: nothing of nothing
    // Clamped, so 5 of 4 shows as 100, as does a positive amount of a zero maximum. The NaN test
    // has to come first, because the clamp lets NaN through.
    return View_Persent_Exp_String(Get_Float_0_1(share));
}

float DataBaseScript_Etc::View_Persent_Exp(float x) const {
    // Gives a percent cut to two decimals: 0.12345 becomes 1234 and then 12.34.
    return static_cast<float>(eng::trunc_to_int(x * 10000.0f)) * 0.01f;
}

std::string DataBaseScript_Etc::SecondToTime(int s) const { return rules::format_minutes_seconds(s); }

std::string DataBaseScript_Etc::SecondToTime_3(int s) const { return rules::format_hours_minutes_seconds(s); }

// ---- have-and-need texts ----

namespace {

std::string amount(const DataBaseScript& book, double v) { return book.Get_String_Number_Gold(v); }

}  // namespace

// Only the first amount is ever coloured, and only once it covers the need; a shortage stays
// untagged.
std::string DataBaseScript_Etc::Get_String_Txt_Now_Need(double have, double need) const {
    if (have >= need) {
        return std::string(rules::kTagEnough) + amount(book_, have) + std::string(rules::kTagEnd) + " / " +
               amount(book_, need);
    }
    return amount(book_, have) + " / " + amount(book_, need);
}

std::string DataBaseScript_Etc::Get_String_Txt_Now_Need_Full_Green_White(double have, double need) const {
    return Get_String_Txt_Now_Need(have, need);
}

// Unlike Get_String_Txt_Now_Need, a shortage is marked too, in red.
std::string DataBaseScript_Etc::Get_String_Txt_Now_Need_Full_Green(double have, double need) const {
    const std::string_view tag = have >= need ? rules::kTagEnough : rules::kTagRed;
    return std::string(tag) + amount(book_, have) + std::string(rules::kTagEnd) + " / " + amount(book_, need);
}

// The reverse of the green variant: reaching the need turns the amount red, so 5 of 5 is red and 4
// of 5 has the enough tag.
std::string DataBaseScript_Etc::Get_String_Txt_Now_Need_Full_Red(double have, double need) const {
    const std::string_view tag = have >= need ? rules::kTagRed : rules::kTagEnough;
    return std::string(tag) + amount(book_, have) + std::string(rules::kTagEnd) + " / " + amount(book_, need);
}

std::string DataBaseScript_Etc::Get_String_Txt_Now_Need_Full_Craft(double have, double need, bool spaced) const {
    std::string_view tag = rules::kTagShort;
    // Tested before the need, so having nothing is red even when nothing is needed. With a need of
    // 5, having 0 is red, 3 gets the short tag and 5 the enough tag.
    if (have < 1.0) {
        tag = rules::kTagRed;
    } else if (have >= need) {
        tag = rules::kTagEnough;
    }
    const std::string gap = spaced ? " " : "";
    return std::string(tag) + amount(book_, have) + std::string(rules::kTagEnd) + gap + "/" + gap + amount(book_, need);
}

// ---- drop-rate words ----

int DataBaseScript_Etc::Get_Drop_Text_Type(float p) const {
    // The bounds are inclusive and tested from the rarest up, so the order matters: 5 gives type
    // 4, while 5.1 gives type 3. Zero and negative rates fall into type 6.
    if (p <= 0.1f) return 6;
    if (p <= 1.0f) return 5;
    if (p <= 5.0f) return 4;
    if (p <= 15.0f) return 3;
    if (p <= 50.0f) return 2;
    return 1;
}

std::string DataBaseScript_Etc::Get_String_Drop_Persent_Text(float percent) const {
    // Types 6..1 name the words 1295..1290.
    return book_.lang(1289 + Get_Drop_Text_Type(percent));
}

// Gives one sample percent per type. It is not an exact inverse of Get_Drop_Text_Type: type 1
// gives 50, which that method reads as type 2.
float DataBaseScript_Etc::Get_Persent_Drop_Text_Type(int type) const {
    switch (type) {
        case 6: return 0.1f;
        case 5: return 0.9f;
        case 4: return 4.0f;
        case 3: return 10.0f;
        case 2: return 35.0f;
        case 1: return 50.0f;
        default: return 0.0f;
    }
}

RuleColor DataBaseScript_Etc::Get_Color_Drop_Persent_Text(float percent) const {
    switch (Get_Drop_Text_Type(percent)) {
        case 6: return RuleColor::from_bytes(255, 0, 0);
        case 5: return RuleColor::from_bytes(255, 140, 140);
        case 4: return RuleColor::from_bytes(255, 65, 65);
        case 3: return RuleColor::white();
        case 2: return RuleColor::from_bytes(160, 255, 160);
        default: return RuleColor::from_bytes(100, 255, 88);
    }
}

// ---- percent helpers ----

float DataBaseScript_Etc::Get_Persent_Up(float base, float percent, bool with_base) const {
    // Base 200 with 15 percent gives 30, or 230 with the base included. The result never drops
    // below 0: at -150 percent with the base, 200 - 300 = -100 becomes 0.
    float v = base * percent * 0.01f;
    if (with_base) v += base;
    return v > 0.0f ? v : 0.0f;
}

float DataBaseScript_Etc::Get_Persent_Int_To_Float(int v) const { return static_cast<float>(v) * 0.01f; }

// Cuts toward zero, so 0.456 gives 45.
int DataBaseScript_Etc::Get_Persent_Float_To_Int(float v) const { return eng::trunc_to_int(v * 100.0f); }

// Turns a bonus percent into a multiplier: 25 gives 1.25.
float DataBaseScript_Etc::Get_Persent_To_Float_1(float p) const { return p * 0.01f + 1.0f; }

float DataBaseScript_Etc::Get_Float_0_1(float x) const {
    if (x < 0.0f) return 0.0f;
    if (x > 1.0f) return 1.0f;
    // NaN fails both comparisons and comes back unchanged, so callers that can produce it test for
    // it first.
    return x;
}

bool DataBaseScript_Etc::Check_Random_Persent_On(float percent) const {
    // A draw equal to percent counts as a hit, so 100 or more always succeeds and a negative
    // percent never does.
    return percent >= book_.env().rnd().range(0.0f, 100.0f);
}

// ---- sprite names ----

std::string DataBaseScript_Etc::Get_Sprite_Name_Btn_OnOff(bool on) const { return on ? "Btn_On" : "Btn_Off"; }

std::string DataBaseScript_Etc::Get_Sprite_Name_Btn_Green_OnOff(bool on) const {
    // The off state is the same gray sprite that the orange button uses.
    return on ? "Btn_Green_On" : "Btn_Gray_Off";
}

std::string DataBaseScript_Etc::Get_Sprite_Name_Btn_Orange_OnOff(bool on) const {
    return on ? "Btn_Orange_On" : "Btn_Gray_Off";
}

std::string DataBaseScript_Etc::Get_String_Btn_Green_OnOff(bool on) const {
    return on ? "Btn_Green_On2" : "Btn_Gray_Off2";
}

std::string DataBaseScript_Etc::Get_Sprite_Name_Rune_Mark(bool passive) const {
    return passive ? "Icon_Mark_Passive" : "Icon_Mark_Skill";
}

// ---- fixed colours (the same values as the rule book's) ----

RuleColor DataBaseScript_Etc::Get_Color_Brown() const { return book_.Get_Color_Brown(); }
// Forwarded to the book, so each colour value is kept in one place and the two halves can't drift
// apart.
RuleColor DataBaseScript_Etc::Get_Color_Gray() const { return book_.Get_Color_Gray(); }
RuleColor DataBaseScript_Etc::Get_Color_Green() const { return book_.Get_Color_Green(); }
RuleColor DataBaseScript_Etc::Get_Color_Green_Dark() const { return book_.Get_Color_Green_Dark(); }
RuleColor DataBaseScript_Etc::Get_Color_Gray_Dark() const { return book_.Get_Color_Gray_Dark(); }
RuleColor DataBaseScript_Etc::Get_Color_Gray_Text() const { return book_.Get_Color_Gray_Text(); }
RuleColor DataBaseScript_Etc::Get_Color_Orange() const { return book_.Get_Color_Orange(); }
RuleColor DataBaseScript_Etc::Get_Color_Btn_On() const { return book_.Get_Color_Btn_On(); }
RuleColor DataBaseScript_Etc::Get_Color_Btn_Off() const { return book_.Get_Color_Btn_Off(); }
