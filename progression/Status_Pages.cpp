/*
 * Fills the status menu's labels from the running game, the stat book and the saved record.
 * Status_Page drives the refresh: its start and on_enable lead to SetUI_Data, where a page works
 * out its figures, keeps some in fields and writes text and colour. The two stat pages go on to
 * SetUI_Detail when Bool_Detail is set and share the helpers for lines they compute alike. Stat
 * reads run inside rule_safe, and a missing instance ends a stat refill early with the labels
 * untouched. The short stat list and the profile also send scores to the leaderboards.
 */
#include "progression/Status_Pages.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "combat/GameScript_GSM.hpp"
#include "data/DataManager.hpp"
#include "data/GameData.hpp"
#include "data/TableRecords.hpp"
#include "data/text_ids.hpp"
#include "engine/saturate.hpp"
#include "engine/world.hpp"
#include "lobby/SocialManager.hpp"
#include "progression/Screen_Kit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Etc.hpp"
#include "rules/LV_Manager.hpp"
#include "rules/NumberFormat.hpp"
#include "rules/RuleSafe.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace {

namespace t = text_ids::lang;
using screen_kit::set_colour;
using screen_kit::set_text;

// The same green as the [66FA33] markup in the texts below: 102, 250 and 51 are 66, FA and 33 in
// hexadecimal. Change both together.
constexpr ui::Color kGreen = ui::Color::from_bytes(102, 250, 51);
// Used for the wall's hit points while they have no bonus.
constexpr ui::Color kGray = ui::Color::from_bytes(150, 150, 150);
constexpr ui::Color kWhite = ui::Color::white();
constexpr ui::Color kYellow = ui::Color::from_bytes(255, 230, 60);

// Points into the DataManager instance, so the result must not be kept beyond it. Null when there
// is no instance.
const GameData* record() {
    const DataManager* keeper = DataManager::Instance();
    return keeper != nullptr ? &keeper->gameData : nullptr;
}

std::string num(int v) { return std::to_string(v); }
// The type of the argument picks the overload: an int prints as plain digits, a float goes through
// the shared shortest format.
std::string num(float v) { return rules::format_shortest(v); }
// Thousands separators, 0 written "0".
std::string grouped(double v) { return DataBaseScript::Get_String_Number_Gold(v); }
// A double as plain digits (the honor needs are whole numbers).
std::string plain(double v) {
    if (v == static_cast<double>(static_cast<long long>(v)) && v > -1e15 && v < 1e15)
        return std::to_string(static_cast<long long>(v));
    // A value with a fraction, such as 2.5, ends up here and is narrowed to float first.
    return rules::format_shortest(static_cast<float>(v));
}

// A bonus with its "+", and none on 0: "+0%" would promise a bonus that is not there.
std::string plus(float v, std::string_view unit) { return rules::format_signed("+", v, unit); }
// Goes through the float version so that both follow the same rule for 0; 12 with "%" reads
// "+12%".
std::string plus(int v, std::string_view unit) { return plus(static_cast<float>(v), unit); }

// Green for a bonus, white for none: a zero is no loss, and red told of one.
ui::Color white_green(bool above) { return above ? kGreen : kWhite; }

// Sets text and colour together, so a line whose bonus has gone since the last refill also loses
// its green.
void line(eng::World& w, const LabelRef& l, const std::string& text, ui::Color c) {
    set_text(w, l, text);
    set_colour(w, l, c);
}

// "12 (45%)": the level and the share of its need, two decimals when not whole.
std::string level_text(int level, float share) {
    const DataBaseScript_Etc* etc = DataBaseScript_Etc::instance;
    return std::to_string(level) + " (" + (etc != nullptr ? etc->View_Persent_Exp_String(share) : "") + "%)";
}

// The share is a fraction: 30 of 120 gives 0.25. Both sides are cast because an integer division
// would give 0 below a full level, and a need of 0 yields 0 instead of a division by zero.
float exp_share(int exp, int level) {
    const int need = LV_Manager::Need_Exp(level);
    return need != 0 ? static_cast<float>(exp) / static_cast<float>(need) : 0.0f;
}

// base + "([66FA33]+" + bonus + "[-])%", or base + "%" without a bonus.
std::string percent_with_bonus(int base, int bonus) {
    // With base 5 and bonus 3 this gives "5([66FA33]+3[-])%", where the markup colours only the
    // bonus. A bonus of 0 gives "5%".
    return bonus != 0 ? num(base) + "([66FA33]+" + num(bonus) + "[-])%" : num(base) + "%";
}

std::string seconds_word() {
    // The word comes from DataBaseScript_Etc when it exists, otherwise from the language table.
    const DataBaseScript_Etc* etc = DataBaseScript_Etc::instance;
    return etc != nullptr ? etc->Get_String_Sec() : screen_kit::lang_text(t::SECONDS);
}

// The equipped weapon's row; nullptr (logged) when the save holds none the table knows.
const RefWeapons* equipped_weapon(const DataBaseScript& book, const GameData& gd) {
    // The lambda's return type is spelled out so that it matches the typed null used as the
    // fallback. The pointer refers to a row held by the book and is not owned here.
    return rule_safe::call([&]() -> const RefWeapons* { return &book.weapon_row(gd.Weapon_Equiped[0]); },
                           static_cast<const RefWeapons*>(nullptr), "status: the equipped weapon");
}

// What a detail list reads: the stat book, the record and the equipped
// weapon's row; false when one of them is missing.
bool detail_sources(const DataBaseScript*& book, const GameData*& gd, const RefWeapons*& wp) {
    // The outputs may be used only after a true result, since an early return can leave wp unset.
    // The book and the record are checked first because equipped_weapon dereferences both.
    book = DataBaseScript::instance;
    gd = record();
    if (book == nullptr || gd == nullptr) return false;
    wp = equipped_weapon(*book, *gd);
    return wp != nullptr;
}

// The detail lines the hero and honor pages compute alike: piercing (its
// bonus from the caller), drops, gold, experience, chest, enchant and the
// enemies' slow.
void shared_detail(eng::World& w, const Status_Labels& l, const DataBaseScript& book, const RefWeapons& wp, int pass) {
    // The caller supplies the piercing bonus. A weapon value of 20 with a bonus of 5 reads
    // "20(+5)%", and the line is green when either of them is not 0.
    line(w, l.Label_Pass, pass != 0 ? num(wp.W_PASS_PERSENT) + "(+" + num(pass) + ")%" : num(wp.W_PASS_PERSENT) + "%",
         white_green(wp.W_PASS_PERSENT != 0 || pass != 0));
    const int item = book.Get_Total_Drop_Item_Per();
    const int gold = book.Get_Total_Get_Gold_Persent();
    const int exp = book.Get_Total_Get_Exp_Persent();
    line(w, l.Label_Item_Drop, plus(item, "%"), white_green(item != 0));
    line(w, l.Label_Get_Gold, plus(gold, "%"), white_green(gold != 0));
    line(w, l.Label_Get_Exp, plus(exp, "%"), white_green(exp != 0));
    // Truncated before the test, so a bonus of 0.9 counts as 0 and the line stays white.
    const int chest = eng::trunc_to_int(book.Get_Total_Chest_Drop_Plus_Persent());
    line(w, l.Label_Chest, plus(chest, "%"), white_green(chest != 0));
    // Kept as a float, unlike the chest bonus, so even half a percent turns the line green.
    const float enchant = book.Get_Total_Upgrade_Success_Persent();
    line(w, l.Label_Enchance, plus(enchant, "%"), white_green(enchant != 0.0f));
    // Held as a positive amount; the minus is added only for display, so 10 reads "-10%".
    const float slow = book.GetData_Ability_Enemy_Speed_pupple_Now();
    // No slowing reads "0%" in white: a red "-0%" told of a loss that is not there.
    line(w, l.Label_e_movespeed_down, rules::format_signed("-", slow, "%"), slow != 0.0f ? kGreen : kWhite);
}

// The friend and robot lines, from totals each page sums its own way.
void ally_detail(eng::World& w, const Status_Labels& l, float f_dam, int f_ammo, float r_dam, float r_rate) {
    // The caller does the summing: the hero page adds the manual bonuses to the ability values,
    // the honor page passes the ability values alone. The bullet line is a count and so has no
    // unit.
    line(w, l.Label_F_Damage, plus(f_dam, "%"), white_green(f_dam != 0.0f));
    line(w, l.Label_F_Bullet, plus(f_ammo, ""), white_green(f_ammo != 0));
    line(w, l.Label_R_Damage, plus(r_dam, "%"), white_green(r_dam != 0.0f));
    line(w, l.Label_R_Firerate, plus(r_rate, "%"), white_green(r_rate != 0.0f));
}

void report(int board, int score) {
    // Without a SocialManager the score is dropped silently, and callers need no check of their
    // own.
    if (SocialManager* s = SocialManager::instance) s->RankEnd(board, score);
}

}  // namespace

void Status_Page::start() {
    // From here on on_enable may refill the page too.
    Start_Bool = true;
    SetUI_Data();
}

// Refills the page each time it is shown again. An enable that comes before start is ignored,
// because start does the first fill itself.
void Status_Page::on_enable() {
    if (Start_Bool) SetUI_Data();
}

// ---- Status_Player ----

void Status_Player::start() {
    // Must be cleared before the base start, which fills the page and may send the scores at once.
    // Cleared afterwards, the flag would lose that send and the next refill would report again.
    Send_Rank_One = false;
    Status_Page::start();
}

// Reads everything inside one guarded block and keeps the results in fields. What follows, the
// detail list or the leaderboard report, depends on that block having succeeded.
void Status_Player::SetUI_Data() {
    const DataBaseScript* book = DataBaseScript::instance;
    const GameScript_GSM* gsm = GameScript_GSM::instance;
    if (book == nullptr || gsm == nullptr) return;
    eng::World& w = world();
    const bool ok = rule_safe::run(
        [&] {
            Lv_ = gsm->LV;
            Exp_ = exp_share(gsm->EXP, Lv_);
            set_text(w, Label_Lv, level_text(Lv_, Exp_));
            const std::vector<int> stats = book->GetData_Now_Player_Ability();
            // Bounded by both sizes, so a shorter list from the book leaves the remaining entries
            // as they were. Entries 0 to 3 are used below as damage, critical chance, critical
            // damage and double shot.
            for (std::size_t i = 0; i < Player_Stats.size() && i < stats.size(); ++i) Player_Stats[i] = stats[i];
            Total_Killmons = eng::trunc_to_int(gsm->KILL_ENEMY);
            Damage_Persent = book->Get_Total_Damage_Persent();
            Damage_Plus = book->Get_Total_Damage_Plus();
            const std::string damage = num(Player_Stats[0]);
            if (Bool_Detail) {
                // The full list shows the parts: damage 120 with 15 percent starts as
                // "120([66FA33]+15%[-])", and a flat bonus is appended only when it is above 0.
                std::string s = damage + "([66FA33]+" + num(Damage_Persent) + "%[-])";
                if (Damage_Plus > 0) s += "+[66FA33]" + num(Damage_Plus);
                set_text(w, Label_Damage, s);
            } else {
                // The short list shows one combined figure instead: 120 with 23 reads
                // "120([66FA33]+23[-])". Inside this block the name plus is this number and hides
                // the helper function.
                const int plus = book->Get_View_Plus_Dam();
                set_text(w, Label_Damage, plus > 0 ? damage + "([66FA33]+" + num(plus) + "[-])" : damage);
            }
            Added_Cri_Per = book->Get_Total_Added_Cri_Persent();
            Added_Cri_Dam = book->Get_Total_Added_Cri_Damage();
            Added_Dou_Per = book->Get_Total_Added_Double_Persent();
            set_text(w, Label_Hd_Persent, percent_with_bonus(Player_Stats[1], Added_Cri_Per));
            set_text(w, Label_Hd_Damage, percent_with_bonus(Player_Stats[2], Added_Cri_Dam));
            set_text(w, Label_Db_Persent, percent_with_bonus(Player_Stats[3], Added_Dou_Per));
            Damage_Div = book->Get_Total_Divival_Damage_Now();
            set_text(w, Label_DIV_Damage, "+" + grouped(Damage_Div));
            Total_Power = book->Get_Total_Power();
            set_text(w, Label_Dps, grouped(Total_Power));
        },
        "status page");
    // A failed read stops here, so figures that are stale or half computed are neither built upon
    // nor reported.
    if (!ok) return;
    if (Bool_Detail) {
        SetUI_Detail();
    } else if (!Send_Rank_One) {
        // Reporting is left to the short list, once after each start. The hero page, which has
        // Bool_Detail set, never gets here, so the two Status_Player components do not send the
        // same scores twice.
        Send_Rank_One = true;
        report(1, eng::trunc_to_int(Total_Power));
        report(5, Lv_);
        report(6, Total_Killmons);
    }
}

// Called at the end of SetUI_Data. It fetches its own sources, because it also needs the equipped
// weapon's row, and gives up quietly when one is missing.
void Status_Player::SetUI_Detail() {
    const DataBaseScript* book = nullptr;
    const GameData* gd = nullptr;
    const RefWeapons* wp = nullptr;
    if (!detail_sources(book, gd, wp)) return;
    eng::World& w = world();
    rule_safe::run(
        [&] {
            const int ammo = book->Get_Total_Bullet_Added();
            // The bonus stands beside the weapon's own figure and is not added in: 30 bullets with
            // 10 more read "30(+10)".
            line(w, Label_Ammo, ammo != 0 ? num(wp->W_BULLET) + "(+" + num(ammo) + ")" : num(wp->W_BULLET), kGreen);
            Added_Attack_Speed = book->Get_Total_Added_Attack_Speed();
            line(w, Label_Fire_rate,
                 Added_Attack_Speed != 0 ? num(wp->W_AT_SPEED) + "([66FA33]+" + num(Added_Attack_Speed) + "[-]%)"
                                         : num(wp->W_AT_SPEED),
                 kGreen);
            const int reload = book->Get_Total_Added_Reload_Speed();
            // Shows the weapon's unshortened time with the cut beside it: 2 with a cut of 15 reads
            // "2(-15%)" and then the word for seconds. The honor page shows the shortened time
            // instead.
            line(w, Label_Reload_Time,
                 reload != 0 ? num(wp->W_RELOADTIME) + "(-" + num(reload) + "%) " + seconds_word()
                             : num(wp->W_RELOADTIME) + " " + seconds_word(),
                 kGreen);
            Added_Pass_Per = book->Get_Total_Added_Pass_Persent();
            shared_detail(w, *this, *book, *wp, Added_Pass_Per);
            const int fense = book->Get_Total_Fesne_Hp_Plus();
            // The default and the bonus stay separate: 1000 with 200 reads "1000(+200)". The line
            // is gray, not white, without a bonus.
            line(w, Label_Fense,
                 fense != 0 ? num(book->Get_Default_Fense_Hp()) + "(+" + num(fense) + ")"
                            : num(book->Get_Default_Fense_Hp()),
                 fense != 0 ? kGreen : kGray);
            // The colour test uses the truncated number, so 0.8 reads "0%" and stays white, in
            // step with the text.
            const int miss = eng::trunc_to_int(book->Get_Total_Player_Miss());
            line(w, Label_Miss, num(miss) + "%", white_green(miss > 0));
            const int block = eng::trunc_to_int(book->Get_Total_Player_Block());
            line(w, Label_Block, num(block) + "%", white_green(block > 0));
            const int event = book->Get_Total_Added_Event_Time();
            line(w, Label_EventTime, plus(event, "%"), white_green(event > 0));
            // The ally totals add the manual bonus to the ability value: 10 and 5 are passed on as
            // 15.
            const float f_dam = book->GetData_Ability_F_Damage_pupple_Now() +
                                static_cast<float>(book->Get_Data_Manual_Damage_Per_Friend());
            const int f_ammo =
                book->GetData_Ability_F_Bullet_pupple_Now() + book->Get_Data_Manual_Added_Bullet_Friend();
            const float r_dam = book->GetData_Ability_R_Damage_pupple_Now() +
                                static_cast<float>(book->Get_Data_Manual_Damage_Per_Robot());
            const float r_rate = book->GetData_Ability_R_Firerate_pupple_Now() +
                                 static_cast<float>(book->Get_Data_Manual_FireRate_Robot());
            ally_detail(w, *this, f_dam, f_ammo, r_dam, r_rate);
        },
        "status page detail");
}

// ---- Status_Honor ----

void Status_Honor::SetUI_Data() {
    const DataBaseScript* book = DataBaseScript::instance;
    const GameScript_GSM* gsm = GameScript_GSM::instance;
    if (book == nullptr || gsm == nullptr) return;
    eng::World& w = world();
    rule_safe::run(
        [&] {
            Lv_ = gsm->LV;
            Exp_ = exp_share(gsm->EXP, Lv_);
            set_text(w, Label_Lv, level_text(Lv_, Exp_));
            // The figures come from data_4_, which the layout sets, not from the player's current
            // stats. The page thus shows what the bonuses add to a fixed base.
            const int base = data_4_[0];
            // Percentages apply to the base, then the flat bonus is added. With base 100, an
            // ability of 12.5 percent, 20 percent more and 7 flat, this is 12 + 20 + 7 = 39, shown
            // as "100(+39)". The ability part is truncated on its own before the sum.
            Added_Dam =
                eng::trunc_to_int(book->GetData_Ability_P_Damage_pupple_Now() * static_cast<float>(base) / 100.0f) +
                base * book->Get_Data_Acc_Damage_Per() / 100 + book->Get_Data_Acc_Damage_Plus();
            Added_Cri_Per = book->Get_Data_Acc_Cri_Per();
            Added_Cri_Dam = book->Get_Data_Acc_Cri_Dam();
            Added_Dou_Per = book->Get_Data_Acc_Double_Per();
            set_text(w, Label_Damage, Added_Dam != 0 ? num(base) + "(+" + num(Added_Dam) + ")" : num(base));
            // Like percent_with_bonus but without colour markup: 5 and 3 read "5(+3)%".
            auto pct = [](int v, int bonus) { return bonus != 0 ? num(v) + "(+" + num(bonus) + ")%" : num(v) + "%"; };
            set_text(w, Label_Hd_Persent, pct(data_4_[1], Added_Cri_Per));
            set_text(w, Label_Hd_Damage, pct(data_4_[2], Added_Cri_Dam));
            set_text(w, Label_Db_Persent, pct(data_4_[3], Added_Dou_Per));
        },
        "honor page");
    if (Bool_Detail) SetUI_Detail();
}

void Status_Honor::SetUI_Detail() {
    const DataBaseScript* book = nullptr;
    const GameData* gd = nullptr;
    const RefWeapons* wp = nullptr;
    if (!detail_sources(book, gd, wp)) return;
    eng::World& w = world();
    rule_safe::run(
        [&] {
            const int skin = gd->Skin_Equiped;
            // Summed here from the ability, the equipped skin and the second ability value, where
            // the hero page reads a single total from the book.
            const int ammo = book->GetData_Ability_AddedBullet_Now() + book->GetData_Skin_Added_Bullet(skin) +
                             book->GetData_Ability_P_Bullet_pupple_Now();
            line(w, Label_Ammo, ammo != 0 ? num(wp->W_BULLET) + "(+" + num(ammo) + ")" : num(wp->W_BULLET), kGreen);
            // Only the equipped skin's speed counts on this page.
            const int speed = book->GetData_Skin_Attack_Speed(skin);
            line(w, Label_Fire_rate,
                 speed != 0 ? num(wp->W_AT_SPEED) + "(+" + num(speed) + "[-]%)" : num(wp->W_AT_SPEED), kGreen);
            const float cut =
                static_cast<float>(book->GetData_Ability_ReduceReload_Now() + book->GetData_Skin_Reload_Time(skin));
            // The cut is a percentage taken off the weapon's time: 2.0 with 10 from the ability
            // and 15 from the skin gives 2.0 - 2.0 * 25 * 0.01 = 1.5.
            const float reload = wp->W_RELOADTIME - wp->W_RELOADTIME * cut * 0.01f;
            line(w, Label_Reload_Time, num(reload) + " " + seconds_word(), kGreen);
            shared_detail(w, *this, *book, *wp, book->Get_Total_Added_Pass_Persent());
            line(w, Label_Fense, num(book->Get_Fense_Hp()), kGreen);
            // Passes the ability values without the manual bonuses, so these lines can read lower
            // than on the hero page.
            ally_detail(w, *this, book->GetData_Ability_F_Damage_pupple_Now(),
                        book->GetData_Ability_F_Bullet_pupple_Now(), book->GetData_Ability_R_Damage_pupple_Now(),
                        book->GetData_Ability_R_Firerate_pupple_Now());
        },
        "honor page detail");
}

// ---- Status_Player_infor ----

void Status_Player_infor::SetUI_Data() {
    const GameScript_GSM* gsm = GameScript_GSM::instance;
    if (gsm == nullptr) return;
    eng::World& w = world();
    SocialManager* social = SocialManager::instance;
    // Without a SocialManager the name line is blank while the other lines are still filled.
    set_text(w, Label_Name, social != nullptr ? social->CheckGPC_Name() : "");
    set_text(w, Label_HVIRUS, grouped(gsm->Now_HVIRUS()));
    set_text(w, Label_Killed_Monster, grouped(gsm->KILL_ENEMY));
    set_text(w, Label_USED_GOLD, grouped(gsm->USED_GOLD));
    set_text(w, Label_USED_GEM, grouped(gsm->USED_GEM));
    SetUI_Honor();
    // Sent on every refill, with no flag like Send_Rank_One to hold it back.
    report(0, eng::trunc_to_int(gsm->Now_HVIRUS()));
}

// Returns the current rank and also sets the medals' opacity on the way, so it is more than a
// getter. With the layout's needs, 25000 points reach ranks 0, 1 and 2: those medals are opaque,
// the rest half transparent, and the result is 2.
int Status_Player_infor::GetNumb_Honor_Numb() {
    const GameScript_GSM* gsm = GameScript_GSM::instance;
    const double points = gsm != nullptr ? gsm->Now_HVIRUS() : 0.0;
    eng::World& w = world();
    int rank = 0;
    for (std::size_t i = 0; i < Label_Honor.size(); ++i) {
        const bool reached = i < Need_Honor.size() && points >= Need_Honor[i];
        if (i < Alpha_Honor.size()) screen_kit::set_alpha(w, Alpha_Honor[i], reached ? 1.0f : 0.5f);
        if (reached) rank = static_cast<int>(i);
    }
    // The inner max keeps the upper bound at 0 when there are no labels; std::clamp needs a lower
    // bound that is not above the upper one.
    return std::clamp(rank, 0, std::max(0, static_cast<int>(Label_Honor.size()) - 1));
}

void Status_Player_infor::SetUI_Honor() {
    Now_Honor_Numb = GetNumb_Honor_Numb();
    eng::World& w = world();
    // All frames are hidden first, so the frame of an earlier rank does not stay lit beside the
    // new one.
    for (std::size_t i = 0; i < OB_FLAME_ROUND.size(); ++i) {
        screen_kit::set_shown(w, OB_FLAME_ROUND[i], false);
        if (i < Label_Honor.size() && i < Need_Honor.size()) set_text(w, Label_Honor[i], plain(Need_Honor[i]));
    }
    // The rank is 0 even when the lists are empty, so the index is checked before it is used.
    if (Now_Honor_Numb < static_cast<int>(OB_FLAME_ROUND.size()))
        screen_kit::set_shown(w, OB_FLAME_ROUND[static_cast<std::size_t>(Now_Honor_Numb)], true);
}

// ---- Status_Skin_Collection ----

void Status_Skin_Collection::SetUI_Data() {
    const DataBaseScript* book = DataBaseScript::instance;
    if (book == nullptr) return;
    eng::World& w = world();
    rule_safe::run(
        [&] {
            Data_Value = book->Get_Data_Skin_Collection_Data_All();
            // Cleared on every refill, otherwise lines from a longer earlier list would remain.
            for (int i = 1; i <= kLines; ++i) Data_Into_index[static_cast<std::size_t>(i)] = 0;
            int next = 1;
            for (int kind = 1; kind <= kLines && kind < static_cast<int>(Data_Value.size()); ++kind) {
                if (Data_Value[static_cast<std::size_t>(kind)] != 0)
                    Data_Into_index[static_cast<std::size_t>(next++)] = kind;
            }
            for (int i = 1; i <= kLines && i < static_cast<int>(Label_Value.size()); ++i) {
                // A kind of 0 marks an unused line, whose label is blanked; this is why real kinds
                // start at 1.
                const int kind = Data_Into_index[static_cast<std::size_t>(i)];
                set_text(w, Label_Value[static_cast<std::size_t>(i)],
                         kind != 0
                             ? book->Get_String_Skin_Collection_Data(kind, Data_Value[static_cast<std::size_t>(kind)])
                             : "");
            }
        },
        "skin-set status page");
}

// ---- ReserchResult_Script ----

void ReserchResult_Script::SetUI_Data() {
    // Sized from Label_Data, so one index is valid for both lists in the loop.
    Int_Data.assign(Label_Data.size(), 0);
    eng::World& w = world();
    for (std::size_t i = 0; i < Label_Data.size(); ++i) {
        // Chosen by position: indexes 0 to 3, 6 and 7, captioned 1 to 4, 7 and 8, take the signed
        // format, and the others print the bare number.
        const bool signed_line = i <= 3 || i == 6 || i == 7;
        set_text(w, Label_Data[i], signed_line ? plus(Int_Data[i], "%") : std::to_string(Int_Data[i]) + "%");
        set_colour(w, Label_Data[i], Int_Data[i] != 0 ? kYellow : kWhite);
    }
}
