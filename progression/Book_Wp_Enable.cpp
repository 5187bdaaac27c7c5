/*
 * Fills the weapon information page for one weapon index and steps that index left or right. The
 * messages reach SetIndex, toleft and toright, which pick an index between 1 and last_index() and
 * hand it to page_to, and that redraws through SetUI_Data. A draw copies the weapon's table row
 * into the members first and then writes the widgets from them. Up to start() the upper end is
 * read from the rule book; start() then freezes it in Max_Index_Eq.
 */
#include "progression/Book_Wp_Enable.hpp"

#include <algorithm>
#include <string>

#include "data/DataManager.hpp"
#include "data/DataTableManager.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/State_Manager.hpp"
#include "progression/Screen_Kit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleSafe.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"
#include "ui/unavailable.hpp"

namespace sk = screen_kit;

namespace {

const ui::Color kMagenta = ui::Color::from_bytes(255, 0, 255);

}  // namespace

Book_Wp_Enable::Book_Wp_Enable() {
    on_message("toleft", &Book_Wp_Enable::toleft);
    on_message("toright", &Book_Wp_Enable::toright);
    on_message("SetIndex", &Book_Wp_Enable::SetIndex);
}

// The 199 cap keeps the index inside the 200 entries that SetUI_Data accepts for Weapon_Book: a
// MAX_WEAPON_INDEX of 250 gives 199, and 0 gives 1. Without a rule book the result is
// Max_Index_Eq, 10 by default.
int Book_Wp_Enable::last_index() const {
    const DataBaseScript* book = DataBaseScript::instance;
    return StartBool || book == nullptr ? Max_Index_Eq : std::clamp(book->MAX_WEAPON_INDEX, 1, 199);
}

// The limit has to be taken before StartBool is set, because from then on last_index() returns the
// stored value. weapon_index is clamped rather than reset, so a weapon chosen before the start is
// kept.
void Book_Wp_Enable::start() {
    Max_Index_Eq = last_index();
    StartBool = true;
    weapon_index = std::clamp(weapon_index, 1, Max_Index_Eq);
    SetUI_Data();
}

void Book_Wp_Enable::SetIndex(int index_) {
    const int last = last_index();
    if (index_ < 1 || index_ > last) eng::log_error("weapon information: no weapon " + std::to_string(index_));
    page_to(std::clamp(index_, 1, last));
}

bool Book_Wp_Enable::turns(int step) const { return step < 0 ? weapon_index > 1 : weapon_index < last_index(); }

// At weapon 1 the tap still pages to 1, so it redraws and clicks without moving.
void Book_Wp_Enable::toleft() {
    if (!State_Manager::gate_open()) return;
    page_to(turns(-1) ? weapon_index - 1 : 1);
    sk::click_sound();
}

void Book_Wp_Enable::toright() {
    if (!State_Manager::gate_open()) return;
    page_to(turns(+1) ? weapon_index + 1 : last_index());
    sk::click_sound();
}

void Book_Wp_Enable::page_to(int index) {
    weapon_index = index;
    Next_Index = index;
    SetUI_Data();
}

void Book_Wp_Enable::SetUI_Data() {
    eng::World& w = world();
    // An arrow at the end it points past wears the unavailable look.
    for (int i = 0; i < 2; ++i) {
        // The arrows are set before the data checks below, so they follow the index even when the
        // rest of the draw is given up.
        if (eng::Node* n = BTN_ARROWS[static_cast<std::size_t>(i)].get(w))
            ui::set_pressable(*n, turns(i == 0 ? -1 : +1));
    }
    const DataBaseScript* book = DataBaseScript::instance;
    const DataTableManager* tables = DataTableManager::Instance;
    const DataManager* keeper = DataManager::Instance();
    if (book == nullptr || tables == nullptr || keeper == nullptr || !keeper->has_record()) return;
    const int i = weapon_index;
    // Without a table row the labels and pictures keep what the last successful draw put there.
    const RefWeapons* row = tables->refWeapons.try_get(i);
    if (row == nullptr) {
        eng::log_error("weapon information: no weapon " + std::to_string(i) + " in the weapon table");
        return;
    }
    star_this = row->W_STAR;
    need_gold = row->W_CRAFT_PRICE;
    m1_index = row->W_M1_INDEX;
    m2_index = row->W_M2_INDEX;
    m3_index = row->W_M3_INDEX;
    need_now_m1 = row->W_M1_NUMB;
    need_now_m2 = row->W_M2_NUMB;
    need_now_m3 = row->W_M3_NUMB;
    screen_kit::take_weapon_figures(*this, *row);

    const std::string no = std::to_string(i);
    const ui::Color star_colour = book->Get_Color_Star(star_this);
    const bool in_book = i >= 0 && i < 200 && keeper->gameData.Weapon_Book[static_cast<std::size_t>(i)];
    sk::show_weapon_card(w, card(), i, star_this, star_colour);
    // The picture is white once the weapon is marked in the saved Weapon_Book, and grey until
    // then.
    sk::set_colour(w, Sprite_Weapon, in_book ? ui::Color::white() : sk::kGrey);
    const std::string name =
        rule_safe::call([&] { return book->GetName_Weapons(i); }, std::string{}, "weapon information name");
    sk::set_text(w, Label_Name, "(no." + no + ") " + name);
    sk::show_weapon_figures(w, *this);
    if (with_sp) {
        Sp_Numb = row->W_TYPE;
        Sp_Name = book->Get_String_Sp_By_Num_Book(Sp_Numb);
        sk::set_text(w, Label_Sp, Sp_Name);
        sk::set_colour(w, Label_Sp, Sp_Numb != 0 ? kMagenta : ui::Color::white());
    }
    // The recipe.
    const std::array<int, 3> mats = {m1_index, m2_index, m3_index};
    const std::array<int, 3> needs = {need_now_m1, need_now_m2, need_now_m3};
    // Slot k joins one material with its amount: material 12 shows sprite "m_12" and the tag
    // "no.12".
    for (std::size_t k = 0; k < 3; ++k) {
        sk::set_text(w, Label_Need_M[k], book->Get_String_Number_Gold(needs[k]));
        sk::set_sprite(w, Sprite_M[k], "m_" + std::to_string(mats[k]));
        sk::set_text(w, Label_No_Need_Material[k], "no." + std::to_string(mats[k]));
        const ui::Color c = book->Get_Color_Material(mats[k]);
        sk::set_colour(w, Sprite_M_Flame[k], c);
        sk::set_colour(w, Sprite_M_Flame_bg[k], c);
    }
    sk::set_text(w, Label_Price_Craft, book->Get_String_Number_Gold(need_gold));
}
