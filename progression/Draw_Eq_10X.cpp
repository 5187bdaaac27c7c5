/*
 * Shows the results of item draws, either as one cell per item or as stone counts per rarity. The
 * hub's single joined array is cut into kinds, indexes and counts, which Set_Array checks, stores
 * and hands to the cells. The stone popup sorts each stone into a rarity slot and then writes all
 * the totals at once.
 */
#include "progression/Draw_Eq_10X.hpp"

#include <string>

#include "combat/Hub_Popups.hpp"
#include "engine/log.hpp"
#include "progression/Draw_Weapon.hpp"
#include "progression/Screen_Kit.hpp"
#include "rules/DataBaseScript_Eq.hpp"
#include "rules/RuleSafe.hpp"
#include "ui/label.hpp"

Draw_Eq_10X::Draw_Eq_10X() { on_message("Set_Array", &Draw_Eq_10X::Set_Array_Joined); }

void Draw_Eq_10X::Set_Array_Joined(const std::vector<int>& joined) {
    if (joined.size() % 3 != 0) {
        eng::log_error("item results: " + std::to_string(joined.size()) + " values are not three equal arrays");
        return;
    }
    // With 33 values n is 11: kinds are 0 to 10, indexes 11 to 21, counts 22 to 32. An empty array
    // gives three empty parts and fills nothing.
    const auto n = static_cast<std::ptrdiff_t>(joined.size() / 3);
    const auto b = joined.begin();
    Set_Array({b, b + n}, {b + n, b + 2 * n}, {b + 2 * n, joined.end()});
}

void Draw_Eq_10X::Set_Array(const std::vector<int>& eq_type, const std::vector<int>& eq_index,
                            const std::vector<int>& eq_numb) {
    if (eq_index.size() != eq_type.size() || eq_numb.size() != eq_type.size()) {
        eng::log_error("item results: kinds, indexes and counts differ in length");
        return;
    }
    // Too many items are logged, not refused: 12 items for 11 cells still fill the 11.
    if (eq_type.size() > Invens.size()) {
        eng::log_error("item results: " + std::to_string(eq_type.size()) + " items for " +
                       std::to_string(Invens.size()) + " cells");
    }
    // Invens can grow to any length while the EQ arrays are fixed at 55, so both limits are
    // needed.
    for (std::size_t i = 0; i < eq_type.size() && i < Invens.size() && i < EQ_TYPE.size(); ++i) {
        EQ_TYPE[i] = eq_type[i];
        EQ_INDEX[i] = eq_index[i];
        EQ_NUMB[i] = eq_numb[i];
        if (UI_Eq_Draw* cell = Invens[i].get(world())) cell->Set_Eq(eq_type[i], eq_index[i], eq_numb[i]);
    }
}

// ---------------------------------------------------------------- stones

Draw_Stone_220X::Draw_Stone_220X() {
    WaitTime_ = 10.0f;
    on_message("SetStone_220x", &Draw_Stone_220X::SetStone_220x);
}

void Draw_Stone_220X::SetStone_220x(const std::vector<int>& stones) {
    const DataBaseScript_Eq* eq = DataBaseScript_Eq::instance;
    for (int m : stones) {
        const int rare =
            eq != nullptr ? rule_safe::call([&] { return eq->Get_Rare_Material(m); }, 0, "stone rarity") : 0;
        const int slot = summary_slot(rare);
        // A negative slot means the rarity has no label, and that stone is not counted.
        if (slot >= 0) counts_[static_cast<std::size_t>(slot)] += 1;
    }
    for (std::size_t i = 0; i < Label_GetNum.size(); ++i) {
        const int c = counts_[i];
        screen_kit::set_text(world(), Label_GetNum[i], "+" + std::to_string(c));
        // A slot with no stones still shows "+0", in grey.
        screen_kit::set_colour(world(), Label_GetNum[i],
                               c >= 1 ? ui::Color::from_bytes(153, 255, 102) : screen_kit::kGrey);
    }
}
