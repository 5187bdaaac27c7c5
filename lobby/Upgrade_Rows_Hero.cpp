/*
 * Fills the hero's ability, skill-upgrade and skill rows from the rule book and the save. Each
 * SetUI first checks its singletons and indexes, since the numbers go straight into the save's
 * arrays, then writes the labels and picks the buttons for the state. The ability and skill rows
 * do this inside rule_safe::run and skip CheckBtn when it reports failure. CheckBtn asks
 * Upgrade_Actions whether the price can be paid; Value_Need and Value_Now play no part in that
 * answer.
 */
#include "lobby/Upgrade_Rows_Hero.hpp"

#include <exception>
#include <string>

#include "combat/GameScript_GSM.hpp"
#include "data/DataManager.hpp"
#include "data/GameData.hpp"
#include "data/Table_Text.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "lobby/Upgrade_Ability_Kinds.hpp"
#include "lobby/Upgrade_Actions.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Etc.hpp"
#include "rules/NumberFormat.hpp"
#include "rules/RuleSafe.hpp"

namespace {

using namespace row_kit;

std::size_t at(int v) { return static_cast<std::size_t>(v); }

// The balance in an ability's currency.
double ability_balance(const GameScript_GSM& g, int code) {
    // Codes from 100 up are materials shifted by 100, so 103 reads material 3. Codes 35 and 39 are
    // passed on unshifted, and any other code, such as 7, falls back to gold.
    switch (code) {
        case 0: return g.Now_Sp();
        case 1: return g.Now_Gold();
        case 2: return g.Now_Gem();
        case 35:
        case 39: return g.Now_Material(code);
        default: return code >= 100 ? g.Now_Material(code - 100) : g.Now_Gold();
    }
}

}  // namespace

// ---- ability row ----

void Btn_1_Ability::SetUI() {
    eng::World& w = world();
    const DataBaseScript* book = DataBaseScript::instance;
    const GameScript_GSM* g = GameScript_GSM::instance;
    DataManager* keeper = DataManager::Instance();
    if (book == nullptr || g == nullptr || keeper == nullptr || Numb < 0 || Numb >= 100) return;
    const std::string what = "ability row " + std::to_string(Numb);
    if (!rule_safe::run(
            [&] {
                const int L = keeper->gameData.Ability_Lv[at(Numb)];
                Value_Need = book->GetData_Ability_UpgradePrice(Numb);
                Value_Now = ability_balance(*g, book->Get_Type_Ability_Need_Index(Numb));
                const std::vector<std::string> fb = book->GetData_Ability_String_FB(Numb);
                // The rule may return fewer than two parts; a missing one becomes an empty string
                // instead of a read past the end.
                const std::string f = fb.size() > 0 ? fb[0] : "", b = fb.size() > 1 ? fb[1] : "";
                // Zero carries no sign: an unbought slowing reads "0%", never "-0%".
                const std::string now = rules::format_signed(f, book->GetData_Ability(Numb, L), b);
                const std::string next = rules::format_signed(f, book->GetData_Ability(Numb, L + 1), b);
                text(w, Label_UpgradePrice, book->Get_String_Number_Gold(Value_Need));
                text(w, Label_Lv, "+" + std::to_string(L));
                show(w, Btn_Locked, false);
                // At a maximum of 10, level 9 shows "now -> next" with the upgrade button; level
                // 10 shows the present value alone with the maximum mark.
                if (L < book->MAXLV_SURVIVOR_ABILITY(Numb)) {
                    text(w, Label_Value, now + " -> [99ff00]" + next);
                    show(w, Btn_Upgrade, true);
                    set_num(w, Btn_Upgrade, Numb);
                    show(w, Btn_Max, false);
                } else {
                    show(w, Btn_Upgrade, false);
                    show(w, Btn_Max, true);
                    text(w, Label_Value, "[99ff00]" + now);
                }
                // The stat-point rows write their name with the level.
                if (const upgrade_abilities::Ability_Kind& k = upgrade_abilities::ability_kind(Numb);
                    k.handler == upgrade_abilities::kBySp) {
                    // Numbers 0 and 99 get an extra index: at level 5 they end in " - 1 [LV.5]"
                    // and " - 2 [LV.5]", the rest in " [LV.5]".
                    const char* tail = Numb == 0 ? " - 1 [LV." : Numb == 99 ? " - 2 [LV." : " [LV.";
                    text(w, Label_Name, info_text(k.name_id) + tail + std::to_string(L) + "]");
                }
            },
            what.c_str())) {
        return;
    }
    CheckBtn();
}

void Btn_1_Ability::CheckBtn() {
    const bool enough = Upgrade_Actions::payable(Upgrade_Actions::ability_price(Numb));
    // The two sprites are opposites, so one is always the visible choice, and the early return
    // leaves their alpha untouched.
    if (bool_plus) {
        show(world(), Sprite_Upgrade, enough);
        show(world(), Sprite_Upgrade_off, !enough);
        return;
    }
    dim(world(), Sprite_Upgrade, enough, kDimAbility);
}

// ---- skill-upgrade row ----

void Btn_2_Ability_skillup::SetUI() {
    eng::World& w = world();
    const DataBaseScript* book = DataBaseScript::instance;
    const GameScript_GSM* g = GameScript_GSM::instance;
    DataManager* keeper = DataManager::Instance();
    // Two indexes are checked because they address different arrays: Numb picks the upgrade level
    // out of eight, Skill_Numb the unlock flag out of four.
    if (book == nullptr || g == nullptr || keeper == nullptr || Numb < 0 || Numb >= 8 || Skill_Numb < 0 ||
        Skill_Numb >= 4)
        return;
    const GameData& gd = keeper->gameData;
    const int L = gd.Skill_Lv[at(Numb)];
    // Slot 7 is an addition to the bomb's default damage. With an upgrade value of 20 and a
    // default of 100 the row shows 120%. Btn_Skill_Learn prints the same sum for skill 3, so the
    // two must change together.
    const int B = Numb == 7 ? book->Bomb_Default_Damage() : 0;
    Value_Need = book->GetPrice_Skill_Upgrade(Numb);
    Value_Now = g->Now_Gold();
    const int now = book->GetData_Skill_Upgrade_Data(Numb, L) + B;
    const int next = book->GetData_Skill_Upgrade_Data(Numb, L + 1) + B;
    // This is the text for a skill that can still be upgraded; the maximum and locked branches
    // below overwrite it, so it has to come first.
    text(w, Label_Value, std::to_string(now) + "% -> [99ff00]" + std::to_string(next) + "%");
    text(w, Label_Lv, "LV." + std::to_string(L));
    if (gd.Skill_Unlock[at(Skill_Numb)]) {
        show(w, Btn_Locked, false);
        if (L < book->MAX_SKILL_LV) {
            show(w, Btn_Upgrade, true);
            set_num(w, Btn_Upgrade, Numb);
            show(w, Btn_Max, false);
            text(w, Label_UpgradePrice, book->Get_String_Number_Gold(Value_Need));
        } else {
            show(w, Btn_Upgrade, false);
            show(w, Btn_Max, true);
            text(w, Label_Value, "[FF0000]" + std::to_string(now) + "%");
        }
    } else {
        // A skill not yet learned shows its present value only, with no next step and no upgrade
        // button.
        text(w, Label_Value, std::to_string(now) + "%");
        show(w, Btn_Upgrade, false);
        show(w, Btn_Max, false);
        show(w, Btn_Locked, true);
    }
    CheckBtn();
}

void Btn_2_Ability_skillup::CheckBtn() {
    dim(world(), Sprite_Upgrade, Upgrade_Actions::payable(Upgrade_Actions::skill_upgrade_price(Numb)), kDimOther);
}

// ---- skill row ----

void Btn_Skill_Learn::SetUI() {
    eng::World& w = world();
    const DataBaseScript* book = DataBaseScript::instance;
    const GameScript_GSM* g = GameScript_GSM::instance;
    DataManager* keeper = DataManager::Instance();
    if (book == nullptr || g == nullptr || keeper == nullptr || Numb < 0 || Numb >= 4) return;
    const std::string what = "skill row " + std::to_string(Numb);
    if (!rule_safe::run(
            [&] {
                const GameData& gd = keeper->gameData;
                Value_Need = book->GetPrice_Skill_Learn(Numb);
                Value_Now = g->Now_Gold();
                const std::vector<float> ct = book->GetData_Skill_Data_With_Upgrade(Numb);
                const bool open = book->Get_Unlock_Skill(Numb);
                // The cost is cut to a whole number, so 30.9 prints as "30", while the duration
                // below goes through num and keeps its fraction: 2.5 stays "2.5".
                text(w, Label_Cost, ct.empty() ? "" : std::to_string(static_cast<long long>(ct[0])));
                // Skill 3 has a damage percentage in place of a duration, built from upgrade slot
                // 7 and the bomb's default damage.
                if (Numb == 3) {
                    text(w, Label_Duration,
                         std::to_string(book->GetData_Skill_Upgrade_Data(7, gd.Skill_Lv[7]) +
                                        book->Bomb_Default_Damage()) +
                             "%");
                } else {
                    text(w, Label_Duration,
                         (ct.size() > 1 ? num(ct[1]) : "") +
                             (DataBaseScript_Etc::instance ? DataBaseScript_Etc::instance->Get_String_Sec() : ""));
                }
                text(w, Label_NeedLv, "LV." + std::to_string(book->Get_Unlock_Skill_Numb(Numb)));
                // Learned wins over open, so exactly one of the three buttons is shown.
                const bool learned = gd.Skill_Unlock[at(Numb)];
                show(w, Btn_Learned, learned);
                show(w, Btn_Learn, !learned && open);
                show(w, Btn_Locked, !learned && !open);
                // The number and price matter only while the learn button is visible, so they are
                // written in that state alone.
                if (!learned && open) {
                    set_num(w, Btn_Learn, Numb);
                    text(w, Label_BuyPrice, book->Get_String_Number_Gold(Value_Need));
                }
            },
            what.c_str())) {
        return;
    }
    CheckBtn();
}

void Btn_Skill_Learn::CheckBtn() {
    dim(world(), Sprite_Upgrade, Upgrade_Actions::payable(Upgrade_Actions::skill_learn_price(Numb)), kDimOther);
}
