/*
 * Copies the picked weapon's table row, the gold and the held materials into the panel's fields,
 * then draws the widgets from those fields. SetUI_Data does it all in one pass: it needs the frame
 * for the picked number and the other managers for rows, texts, colours and holdings, and it ends
 * by asking the wallet whether one build and ten builds can be paid. A tap on a build button is
 * passed on to the weapon screen. Nothing is spent here, and the panel keeps its old figures until
 * SetUI_Data runs again.
 */
#include "progression/Craft_Enable.hpp"

#include <string>

#include "combat/GameScript_GSM.hpp"
#include "data/DataTableManager.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "progression/GameScript_UI_Weapon.hpp"
#include "progression/Recipe_Price.hpp"
#include "progression/Screen_Kit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Etc.hpp"
#include "rules/RuleSafe.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace sk = screen_kit;

namespace {

const ui::Color kYellow = ui::Color::from_bytes(255, 220, 80);
const ui::Color kRed = ui::Color::from_bytes(255, 0, 0);

}  // namespace

Craft_Enable::Craft_Enable() {
    on_message("tocraft", &Craft_Enable::tocraft);
    on_message("tocraft_10x", &Craft_Enable::tocraft_10x);
}

// With no weapon screen alive the tap is dropped.
void Craft_Enable::tocraft() {
    if (GameScript_UI_Weapon* screen = GameScript_UI_Weapon::instance) screen->tocraft();
}

void Craft_Enable::tocraft_10x() {
    if (GameScript_UI_Weapon* screen = GameScript_UI_Weapon::instance) screen->tocraft_10x();
}

void Craft_Enable::SetUI_Data() {
    eng::World& w = world();
    const GameScript_UI* frame = GameScript_UI::instance;
    const GameScript_GSM* gsm = GameScript_GSM::instance;
    const DataBaseScript* book = DataBaseScript::instance;
    const DataBaseScript_Etc* etc = DataBaseScript_Etc::instance;
    const DataTableManager* tables = DataTableManager::Instance;
    // Leaves before a field is written, so the panel keeps what it last showed.
    if (frame == nullptr || gsm == nullptr || book == nullptr || etc == nullptr || tables == nullptr) return;
    weapon_index = frame->Craft_Selected_Weapon_Number;
    const RefWeapons* row = tables->refWeapons.try_get(weapon_index);
    if (row == nullptr) {
        eng::log_error("weapon craft panel: no weapon " + std::to_string(weapon_index));
        return;
    }
    star_this = row->W_STAR;
    need_gold = row->W_CRAFT_PRICE;
    now_gold = gsm->Now_Gold();
    m1_index = row->W_M1_INDEX;
    m2_index = row->W_M2_INDEX;
    m3_index = row->W_M3_INDEX;
    now_m1 = gsm->Now_Material(m1_index);
    now_m2 = gsm->Now_Material(m2_index);
    now_m3 = gsm->Now_Material(m3_index);
    need_now_m1 = row->W_M1_NUMB;
    need_now_m2 = row->W_M2_NUMB;
    need_now_m3 = row->W_M3_NUMB;
    // show_weapon_figures below is given the panel but not the row, so the figures must be in the
    // fields by then.
    screen_kit::take_weapon_figures(*this, *row);

    sk::show_weapon_card(w, card(), weapon_index, star_this, book->Get_Color_Star(star_this));
    sk::set_text(w, Label_Name,
                 rule_safe::call([&] { return book->GetName_Weapons(weapon_index); }, std::string{}, "craft panel"));
    sk::show_weapon_figures(w, *this);

    const std::array<int, 3> mats = {m1_index, m2_index, m3_index};
    const std::array<int, 3> held = {now_m1, now_m2, now_m3};
    const std::array<int, 3> needs = {need_now_m1, need_now_m2, need_now_m3};
    for (std::size_t k = 0; k < 3; ++k) {
        sk::set_text(w, Label_Need_M[k], etc->Get_String_Txt_Now_Need_Full_Craft(held[k], needs[k], true));
        sk::set_colour(w, Label_Need_M[k], ui::Color::white());
        sk::set_sprite(w, Sprite_M[k], "m_" + std::to_string(mats[k]));
        sk::set_text(w, Label_Need_Mat_No[k], "no." + std::to_string(mats[k]));
        const ui::Color c = book->Get_Color_Material(mats[k]);
        sk::set_colour(w, Sprite_M_Flame[k], c);
        sk::set_colour(w, Sprite_M_Flame_bg[k], c);
        // Holding exactly the need is enough: 5 of 5 draws at full alpha, 4 of 5 at 0.75. The
        // alpha is set after the colour because a ui::Color carries an alpha too.
        const bool enough = held[k] >= needs[k];
        sk::set_alpha(w, Sprite_M_Flame[k], enough ? 1.0f : 0.75f);
    }
    // The price colour looks at gold alone: 500 held for a price of 500 is yellow, 499 is red. The
    // buttons go by can_pay instead.
    const bool gold_enough = now_gold >= static_cast<double>(need_gold);
    sk::set_text(w, Label_Price_Craft, book->Get_String_Number_Gold(need_gold));
    sk::set_colour(w, Label_Price_Craft, gold_enough ? kYellow : kRed);
    // The buttons read the handler's own price and test.
    bool_CanBuy = gsm->can_pay(recipe_price(*row, 1));
    // Ten builds are priced and tested on their own, so a wallet that covers one build but not ten
    // dims just the second button.
    bool_CanBuy_10x = gsm->can_pay(recipe_price(*row, GameScript_UI_Weapon::kTenFold));
    // Short of a price a build does nothing: the button takes no taps then.
    sk::set_dimmed(w, Sprite_CRAFT_BTN_Flame, !bool_CanBuy, 0.5f);
    sk::set_dimmed(w, Sprite_CRAFT_10x_BTN_Flame, !bool_CanBuy_10x, 0.5f);
}
