/*
 * Fills the mercenary, drone, lure and base rows from the rule book, the tables and the save. Each
 * SetUI gathers its sources in a Ready, leaves if one is missing or Numb is out of range, and does
 * its lookups and node writes inside rule_safe::run. If that reports failure, SetUI returns before
 * CheckBtn, so the dimming keeps its earlier look. CheckBtn takes its prices from Upgrade_Actions,
 * not from the Value_ fields stored during the fill.
 */
#include "lobby/Upgrade_Rows_Allies.hpp"

#include <exception>
#include <string>
#include <vector>

#include "combat/GameScript_GSM.hpp"
#include "data/DataManager.hpp"
#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "data/Table_Text.hpp"
#include "data/text_ids.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "lobby/Upgrade_Actions.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleSafe.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace {

using namespace row_kit;

// A negative number would become a huge index here, so each SetUI checks the range of Numb before
// using it.
std::size_t at(int v) { return static_cast<std::size_t>(v); }

const ui::Color kGemPrice = ui::Color::from_bytes(0, 213, 255);
const ui::Color kGoldPrice = ui::Color::from_bytes(255, 221, 60);

// Colours whichever of the two widgets the node carries, so the same helper serves price labels
// and the frames around drops.
void tint(eng::World& w, const NodeRef& r, ui::Color c) {
    if (eng::Node* n = r.get(w)) {
        if (auto* wd = n->get<ui::Label>()) wd->set_color(c);
        if (auto* s = n->get<ui::Sprite>()) s->set_color(c);
    }
}

// Picks up the singletons at the moment it is built, so each fill makes a new one. gd()
// dereferences keeper without a check and may be called only after ok() has returned true.
struct Ready {
    const DataBaseScript* book = DataBaseScript::instance;
    const GameScript_GSM* g = GameScript_GSM::instance;
    const DataTableManager* tables = DataTableManager::Instance;
    DataManager* keeper = DataManager::Instance();
    bool ok() const { return book != nullptr && g != nullptr && tables != nullptr && keeper != nullptr; }
    const GameData& gd() const { return keeper->gameData; }
};

}  // namespace

// ---- mercenary row ----

void Btn_Mercenary_Hire::SetUI() {
    eng::World& w = world();
    const Ready r;
    // The upper limit is the number of mercenaries; it is checked before Numb indexes the Friend_
    // data.
    if (!r.ok() || Numb < 0 || Numb >= 2) return;
    const std::string what = "mercenary row " + std::to_string(Numb);
    if (!rule_safe::run(
            [&] {
                const GameData& gd = r.gd();
                Value_Need = r.book->GetPrice_Mercenary_Hire(Numb);
                Value_Now = r.g->Now_Gold();
                const bool open = r.book->Check_Unlock_Supporter(0, Numb);
                sprite(w, Sprite_Picture, "c_" + std::to_string(gd.Friend_Equiped[at(Numb)]));
                // Hired is tested first, so a hired mercenary keeps its on/off button even if the
                // unlock rule says no. The three conditions exclude each other, and exactly one of
                // the three buttons is shown.
                const bool hired = gd.Friend_Unlock[at(Numb)];
                show(w, Btn_Hired, hired);
                show(w, Btn_Hire, !hired && open);
                show(w, Btn_Locked, !hired && !open);
                if (hired) {
                    set_num(w, Btn_Hired, Numb);
                    const bool on = gd.Friend_Active[at(Numb)];
                    sprite(w, Sprite_Hired_On_Off, on ? "Btn_On" : "Btn_Off");
                } else if (open) {
                    // The number and the price are written only while the hire button is the one
                    // on show.
                    set_num(w, Btn_Hire, Numb);
                    text(w, Label_BuyPrice, r.book->Get_String_Number_Gold(Value_Need));
                } else {
                    text(w, Label_Unlock_Text, "LV." + std::to_string(r.book->Need_Level_Supporter(0, Numb)));
                }
            },
            what.c_str())) {
        return;
    }
    CheckBtn();
}

void Btn_Mercenary_Hire::CheckBtn() {
    dim(world(), Sprite_Hire, Upgrade_Actions::payable(Upgrade_Actions::hire_price(Numb)), kDimOther);
}

// ---- drone row ----

void Btn_Drone_Buy::SetUI() {
    eng::World& w = world();
    const Ready r;
    // Numbering starts at 1 because slot 0 of Artipact_Lv is not a drone's level: it holds the
    // number of the active drone, as the comparison further down shows.
    if (!r.ok() || Numb < 1 || Numb >= 100) return;
    const std::string what = "drone row " + std::to_string(Numb);
    if (!rule_safe::run(
            [&] {
                const GameData& gd = r.gd();
                const RefDrone& row = r.tables->refDrone.at(Numb);
                const int L = gd.Artipact_Lv[at(Numb)];
                // The buttons are shown and given their number whatever the state is; the unlock
                // branch below then hides those that do not apply. Keep this block ahead of that
                // branch, or a hidden button would come back.
                show(w, Btn_Buy, true);
                show(w, Btn_Upgrade, true);
                show(w, Btn_Active_Drone, true);
                set_num(w, Btn_Buy, Numb);
                set_num(w, Btn_Upgrade, Numb);
                set_num(w, Btn_Active_Drone, Numb);

                const std::vector<float> data = r.book->Get_Total_Battle_Drone_Data_by_Level(Numb);
                // A list shorter than three is padded with zeros, so two entries leave Coldtime at
                // 0 instead of reading past the end.
                for (std::size_t i = 0; i < 3; ++i) GetData_Drone[i] = i < data.size() ? data[i] : 0.0f;
                // The casts cut off the fraction: 150.9 becomes 150. The final damage below is
                // worked out from this whole percentage, so the two numbers on the label agree.
                Dam_Per = static_cast<int>(GetData_Drone[0]);
                Attack_Numb = static_cast<int>(GetData_Drone[1]);
                Coldtime = GetData_Drone[2];
                Drone_Final_Damage = r.book->Get_View_Robot_Damage_by_Persent(static_cast<float>(Dam_Per));

                Value_Need_Buy = row.DR_BUY_PRICE;
                // Type 1 reads the gem balance and type 0 the gold balance; any other type leaves
                // the balance at zero.
                Value_Now_Buy = row.DR_BUY_TYPE == 1 ? r.g->Now_Gem() : row.DR_BUY_TYPE == 0 ? r.g->Now_Gold() : 0.0;
                Value_upgrade_Need = r.book->Get_Price_Drone_Upgrade(Numb);
                // The upgrade type doubles as the material's index, so it is checked against
                // kMaterials before the lookup; outside that range the balance is zero.
                Value_upgrade_Now = row.DR_UPGRADE_TYPE >= 0 && row.DR_UPGRADE_TYPE < GameScript_GSM::kMaterials
                                        ? r.g->Now_Material(row.DR_UPGRADE_TYPE)
                                        : 0.0;

                sprite(w, Sprite_Buy_Icon, row.DR_BUY_TYPE == 1 ? "Icon_Gem" : "Icon_Gold");
                tint(w, Label_BuyPrice, row.DR_BUY_TYPE == 1 ? kGemPrice : kGoldPrice);
                sprite(w, Sprite_Upgrade_Icon, "m_" + std::to_string(row.DR_UPGRADE_TYPE));
                sprite(w, Sprite_Picture, "dr_" + std::to_string(Numb));
                text(w, Label_Lv, "Lv." + std::to_string(L));
                text(w, Label_BuyPrice, r.book->Get_String_Number_Gold(Value_Need_Buy));
                text(w, Label_UpgradePrice, r.book->Get_String_Number_Gold(Value_upgrade_Need));
                text(w, Label_Name, info_text(*r.tables, row.DR_NAME_INT));
                text(w, Label_InforText,
                     r.book->Get_String_Dron_Infor_text(Numb) + " [99ff00]+" +
                         std::to_string(r.book->Get_Data_Drone_Value_Now(Numb)) + "%[-]");
                // With Dam_Per 150 and Attack_Numb 3, the text after the damage word is " : 150%
                // ", then the formatted final damage in square brackets, then " x3".
                text(w, Label_Value,
                     lang_text(text_ids::lang::DAMAGE) + " : " + std::to_string(Dam_Per) + "% [009BFF][" +
                         r.book->Get_String_Number_Gold(Drone_Final_Damage) + "][-] x" + std::to_string(Attack_Numb));

                if (gd.Artipact_Unlock[at(Numb)]) {
                    show(w, Btn_Buy, false);
                    show(w, Btn_Active_Drone, true);
                    // A single slot names the active drone, so at most one drone number can match
                    // and show as on.
                    const bool active = gd.Artipact_Lv[0] == Numb;
                    sprite(w, Sprite_Active_On_Off, active ? "Btn_On" : "Btn_Off");
                    show(w, Sprite_Active_Checked, active);
                    // Upgrade and maximum are opposites: with a maximum of 10, level 9 shows the
                    // upgrade button and level 10 the maximum one.
                    const bool below = L < r.book->Get_MaxLV_Drone(Numb);
                    show(w, Btn_Upgrade, below);
                    show(w, Btn_MaxLv, !below);
                } else {
                    show(w, Btn_Buy, true);
                    show(w, Btn_Upgrade, false);
                    show(w, Btn_Active_Drone, false);
                    show(w, Btn_MaxLv, false);
                    show(w, Sprite_Active_Checked, false);
                    // The level was already written above for every drone, so it has to be cleared
                    // here, after that write.
                    text(w, Label_Lv, "");
                }
            },
            what.c_str())) {
        return;
    }
    CheckBtn();
}

void Btn_Drone_Buy::CheckBtn() {
    // Both sprites are set whichever button is visible, so neither keeps an old look when the row
    // changes state.
    dim(world(), Sprite_Upgrade, Upgrade_Actions::payable(Upgrade_Actions::drone_upgrade_price(Numb)), kDimOther);
    dim(world(), Sprite_BuyBtn, Upgrade_Actions::payable(Upgrade_Actions::drone_buy_price(Numb)), kDimOther);
}

// ---- zombie-lure row ----

void Btn_4_Ability_Zombie::masked(bool buy) {
    eng::World& w = world();
    show(w, Btn_Sel_locked, true);
    show(w, Btn_Buy, buy);
    show(w, Btn_Upgrade, false);
    show(w, Btn_Max, false);
    show(w, Btn_Sel_on, false);
    show(w, Btn_Sel_off, false);
    text(w, Label_Lv, "");
    text(w, Label_Name, "????");
    sprite(w, Sprite_Icon, "z_question");
    text(w, Label_Value_HP, "???");
    text(w, Label_Value_DROPGOLD, "???");
}

void Btn_4_Ability_Zombie::SetUI() {
    eng::World& w = world();
    const Ready r;
    // Zero is accepted here, unlike in the drone row, because lure 0 is a real row with a branch
    // of its own below.
    if (!r.ok() || Numb < 0 || Numb >= 100) return;
    const std::string what = "lure row " + std::to_string(Numb);
    if (!rule_safe::run(
            [&] {
                const GameData& gd = r.gd();
                const RefZombie& row = r.tables->refZombie.at(Numb);
                const int L = gd.Zombie_Attract_Lv[at(Numb)];
                // These start out visible and numbered; each of the three outcomes below then
                // settles which of them stay.
                show(w, Btn_Buy, true);
                show(w, Btn_Upgrade, true);
                show(w, Btn_Sel_off, true);
                set_num(w, Btn_Buy, Numb);
                set_num(w, Btn_Upgrade, Numb);
                set_num(w, Btn_Sel_off, Numb);

                Max_Lv = r.book->Get_Zombie_Max_Lv(Numb);
                Value_upgrade_Need = r.book->GetData_Zombie_Upgrade_Price(Numb);
                Value_Need_Buy = row.ITEM_BUY_PRICE;
                Value_buy_Now = Value_upgrade_Now = r.g->Now_Gold();
                Bool_Locked = r.book->Check_Zombie_Locked(Numb);
                Name_Int = row.Name_Int;

                text(w, Label_Lv, "LV." + std::to_string(L));
                text(w, Label_Name, info_text(*r.tables, Name_Int));
                sprite(w, Sprite_Icon, std::string("z").append(std::to_string(Numb)));
                text(w, Label_BuyPrice, r.book->Get_String_Number_Gold(Value_Need_Buy));
                text(w, Label_UpgradePrice, r.book->Get_String_Number_Gold(Value_upgrade_Need));
                const std::vector<int> now = r.book->GetData_Zombie_Value(Numb, L);
                // The next level is asked for even at the maximum; there the result is replaced
                // further down by the present value alone.
                const std::vector<int> next = r.book->GetData_Zombie_Value(Numb, L + 1);
                // A value missing from the list is printed as zero, so a short list cannot cause a
                // read past its end.
                const auto v = [&](const std::vector<int>& x, std::size_t i) {
                    return r.book->Get_String_Number_Gold(i < x.size() ? x[i] : 0);
                };
                // Entry 0 is the HP figure and entry 1 the gold figure. With 100 now and 120 next,
                // the label holds "100 -> [99ff00]120" if the formatter leaves such numbers plain.
                text(w, Label_Value_HP, v(now, 0) + " -> [99ff00]" + v(next, 0));
                text(w, Label_Value_DROPGOLD, v(now, 1) + " -> [99ff00]" + v(next, 1));
                sprite(w, Sprite_Drop_1, "m_" + std::to_string(row.ITEM_DROP_ITEM_1));
                sprite(w, Sprite_Drop_2, "m_" + std::to_string(row.ITEM_DROP_ITEM_2));
                tint(w, Sprite_Drop_Frame_1, r.book->Get_Color_Material(row.ITEM_DROP_ITEM_1));
                tint(w, Sprite_Drop_Frame_2, r.book->Get_Color_Material(row.ITEM_DROP_ITEM_2));

                // Locked is tested before ownership, so a locked lure is masked even if the save
                // marks it as bought.
                if (Bool_Locked) {
                    show(w, Btn_Locked, true);
                    masked(false);
                    // Names the lure that has to be raised and the level it must reach, both from
                    // this lure's table row.
                    text(w, Label_Unlock_infor,
                         r.book->GetName_Zombie(row.ITEM_UNLOCK_NEED_NUMB) + " LV." +
                             std::to_string(row.ITEM_UNLOCK_NEED_LV));
                    show(w, UI_UP_MATERIAL, false);
                } else if (gd.Zombie_Attract_Bool[at(Numb)] || Numb == 0) {
                    // Lure 0 is the plain zombie everyone has.
                    show(w, Btn_Locked, false);
                    show(w, Btn_Sel_locked, false);
                    show(w, Btn_Buy, false);
                    // Lure 0 is excluded from both tests, so it shows neither the upgrade nor the
                    // maximum button. Another lure shows one of them: with Max_Lv 10, level 9 can
                    // be upgraded and level 10 is at its maximum.
                    const bool below = L < Max_Lv && Numb != 0;
                    show(w, Btn_Upgrade, below);
                    show(w, UI_UP_MATERIAL, below);
                    show(w, Btn_Max, !below && Numb != 0);
                    // With no upgrade ahead, the arrow and the next value written above are
                    // replaced by the present value.
                    if (!below) {
                        text(w, Label_Value_HP, "[99ff00]" + v(now, 0));
                        text(w, Label_Value_DROPGOLD, "[99ff00]" + v(now, 1));
                    }
                    // The selection follows the monster number the game holds now, so the on and
                    // off buttons swap when that number changes and the row is refilled.
                    const bool on_field = r.g->MonsterNumb == Numb;
                    show(w, Btn_Sel_on, on_field);
                    show(w, Btn_Sel_off, !on_field);
                } else {
                    show(w, Btn_Locked, false);
                    show(w, Btn_Sel_locked, false);
                    // Unlocked but not yet bought: the lure stays masked, while the Buy button
                    // remains with the price written above.
                    masked(true);
                    show(w, UI_UP_MATERIAL, false);
                }
            },
            what.c_str())) {
        return;
    }
    CheckBtn();
}

// Besides the shared start, follows changes of the target. A hidden row skips the redraw and
// catches up when it is enabled, because the refill ends in show_select through CheckBtn. The
// subscription's handle is kept in handles_.
void Btn_4_Ability_Zombie::start() {
    if (GameScript_GSM* g = GameScript_GSM::instance) {
        handles_ += g->Target_Changed().add(0, [this] {
            if (node().active_in_hierarchy()) show_select();
        });
    }
    // The base version must still be called: it sets StartBool, without which enabling the row
    // would never refill it.
    Upgrade_Row::start();
}

// Kept apart from CheckBtn so that a change of target redraws the selection without working out
// the two prices again.
void Btn_4_Ability_Zombie::show_select() {
    dim(world(), Btn_Sel_off, Upgrade_Actions::select_ready(world(), Numb), kDimAbility);
}

void Btn_4_Ability_Zombie::CheckBtn() {
    dim(world(), Sprite_Upgrade, Upgrade_Actions::payable(Upgrade_Actions::lure_upgrade_price(Numb)), kDimAbility);
    dim(world(), Sprite_Buy, Upgrade_Actions::payable(Upgrade_Actions::lure_buy_price(Numb)), kDimAbility);
    show_select();
}

// ---- base row ----

void Btn_Base::SetUI() {
    eng::World& w = world();
    const Ready r;
    // The bound covers both the table lookup and the Map_Unlock index used below.
    if (!r.ok() || Numb < 0 || Numb >= 50) return;
    const std::string what = "base row " + std::to_string(Numb);
    if (!rule_safe::run(
            [&] {
                const GameData& gd = r.gd();
                const RefBase& row = r.tables->refBase.at(Numb);
                buy_type = row.BASE_BUY_INDEX;
                // One flag picks the icon, the price colour and the balance, so the three cannot
                // disagree; every type but 1 is treated as gold.
                const bool gems = buy_type == 1;
                sprite(w, Sprite_Buy_Icon, gems ? "Icon_Gem" : "Icon_Gold");
                tint(w, Label_BuyPrice, gems ? kGemPrice : kGoldPrice);
                Value_Need = row.BASE_BUY_VALUE;
                Value_Now = gems ? r.g->Now_Gem() : r.g->Now_Gold();
                // Shown and numbered before the state is known; each branch below sets both
                // buttons again.
                show(w, Btn_Buy, true);
                show(w, Btn_Sel_off, true);
                set_num(w, Btn_Buy, Numb);
                set_num(w, Btn_Sel_off, Numb);

                text(w, Label_Name, info_text(*r.tables, row.INT_BASE_NAME));
                sprite(w, Sprite_Icon, "base_" + std::to_string(Numb));
                text(w, Label_BuyPrice, r.book->Get_String_Number_Gold(Value_Need));
                text(w, Label_Value_Text, r.book->Get_String_Base_Ability(row.BASE_ABILITY_INDEX));
                text(w, Label_Value_Value, "[99ff00]+" + std::to_string(row.BASE_ABILITY_VALUE) + "%");

                Bool_Locked = r.book->Check_Base_Locked(Numb);
                // The flag reads the other way round from the lure row's: true leads to the
                // available branch, which hides Btn_Locked, and false shows it with the unlock
                // text. Swapping the branches to suit the name would offer bases that are not open
                // yet.
                if (Bool_Locked) {
                    show(w, Btn_Locked, false);
                    show(w, Btn_Sel_locked, false);
                    // An available base is either owned, with select on or off, or still for sale,
                    // with the selection locked until it is bought.
                    if (gd.Map_Unlock[at(Numb)]) {
                        show(w, Btn_Buy, false);
                        show(w, Btn_Buyed, true);
                        // The map number held by the game marks the base in use, so only a row
                        // with that number shows as selected.
                        const bool shown = r.g->Map_Numb == Numb;
                        show(w, Btn_Sel_on, shown);
                        show(w, Btn_Sel_off, !shown);
                    } else {
                        show(w, Btn_Buy, true);
                        show(w, Btn_Sel_locked, true);
                        show(w, Btn_Buyed, false);
                        show(w, Btn_Sel_on, false);
                        show(w, Btn_Sel_off, false);
                    }
                } else {
                    show(w, Btn_Locked, true);
                    show(w, Btn_Sel_locked, true);
                    show(w, Btn_Buy, false);
                    show(w, Btn_Buyed, false);
                    show(w, Btn_Sel_on, false);
                    show(w, Btn_Sel_off, false);
                    text(w, Label_Unlock_infor, r.book->Check_Base_Locked_String(Numb));
                }
            },
            what.c_str())) {
        return;
    }
    CheckBtn();
}

void Btn_Base::CheckBtn() {
    // Only buying costs anything in this row, so there is a single price to check and the select
    // buttons are never dimmed here.
    dim(world(), Sprite_Buy, Upgrade_Actions::payable(Upgrade_Actions::base_buy_price(Numb)), kDimAbility);
}
