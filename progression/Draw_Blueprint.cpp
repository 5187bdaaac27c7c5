/*
 * Turns blueprint draw results into pictures, names and star colours, for one result or for ten. A
 * Draw_Blueprint shows either a paper chosen by star or a blueprint chosen by weapon.
 * Draw_Blueprint_10X keeps the arrays it is sent and passes each entry on to its cell with the
 * same messages a single result takes. Papers need one array; blueprints need three, and the last
 * of them triggers the filling.
 */
#include "progression/Draw_Blueprint.hpp"

#include <string>

#include "data/DataTableManager.hpp"
#include "engine/log.hpp"
#include "progression/Screen_Kit.hpp"
#include "rules/DataBaseScript.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

using namespace screen_kit;

namespace {

// Papers and blueprints of one star share this number; a blueprint's picture adds "_2", as in
// "m_30" and "m_30_2". Without the rule book the number is 30.
int paper_material(int star) {
    const DataBaseScript* book = DataBaseScript::instance;
    return book != nullptr ? book->Get_Material_Index_Blueprint_Star(star) : 30;
}

// Copies what fits of a message's array; a shorter one leaves the rest 0.
void store(std::array<int, Draw_Blueprint_10X::kCells>& to, const std::vector<int>& from, const char* what) {
    // A wrong length is logged but still used: of 12 entries the first ten are kept, and with 7
    // the last three cells get 0.
    if (from.size() != to.size()) {
        eng::log_error(std::string("blueprint results: ") + what + " has " + std::to_string(from.size()) +
                       " entries for 10 cells");
    }
    to.fill(0);
    for (std::size_t i = 0; i < to.size() && i < from.size(); ++i) to[i] = from[i];
}

}  // namespace

Draw_Blueprint::Draw_Blueprint() {
    // Draw_Popup::start reads this wait, but not for a cell of the ten, whose inside() is true.
    WaitTime_ = 5.0f;
    on_message("Set_W_Paper_by_star", &Draw_Blueprint::Set_W_Paper_by_star);
    on_message("SetWeapon", &Draw_Blueprint::SetWeapon);
    on_message("Great_On", &Draw_Blueprint::Great_On);
}

void Draw_Blueprint::colour(int star) {
    const DataBaseScript* book = DataBaseScript::instance;
    const ui::Color c = book != nullptr ? book->Get_Color_Star(star) : ui::Color::white();
    set_colour(world(), Label_ItemName, c);
    set_colour(world(), Sprite_Glow, c);
    set_colour(world(), Sprite_Flame, c);
}

void Draw_Blueprint::Set_W_Paper_by_star(int star) {
    set_text(world(), Label_ItemName, lang_text(338));
    set_sprite(world(), Sprite_Item, "m_" + std::to_string(paper_material(star)));
    set_shown(world(), BP_TEXT_OB, false);
    colour(star);
}

void Draw_Blueprint::SetWeapon(const std::vector<int>& first_and_weapon) {
    if (first_and_weapon.size() < 2) {
        eng::log_error("blueprint result: needs {already unlocked, weapon}");
        return;
    }
    FirstGet = first_and_weapon[0];
    BP_Index = first_and_weapon[1];
    const DataTableManager* tables = DataTableManager::Instance;
    const RefWeapons* w = tables != nullptr ? tables->refWeapons.try_get(BP_Index) : nullptr;
    // An unknown weapon leaves the widgets untouched, though FirstGet and BP_Index already hold
    // the new values.
    if (w == nullptr) {
        eng::log_error("blueprint result: no weapon " + std::to_string(BP_Index));
        return;
    }
    const int t = w->W_STAR;
    colour(t);
    set_text(world(), Label_ItemName, info_text(w->W_NAME));
    set_sprite(world(), Sprite_Item, "m_" + std::to_string(paper_material(t)) + "_2");
    set_shown(world(), BP_TEXT_OB, true);
    // Runs after the blueprint look and replaces its name, picture and text mark; the star colour
    // stays.
    if (FirstGet == 1) {
        // Already unlocked: a paper came back instead.
        set_text(world(), Label_ItemName, "WHITE PAPER");
        set_sprite(world(), Sprite_Item, "m_" + std::to_string(paper_material(t)));
        set_shown(world(), BP_TEXT_OB, false);
    }
}

void Draw_Blueprint::Great_On() { set_shown(world(), GREAT_SUCCESS, true); }

// ---------------------------------------------------------------- ten

Draw_Blueprint_10X::Draw_Blueprint_10X() {
    WaitTime_ = 10.0f;
    on_message("GETDATA_STAR", &Draw_Blueprint_10X::GETDATA_STAR);
    on_message("GETDATA_FIRST_ON", &Draw_Blueprint_10X::GETDATA_FIRST_ON);
    on_message("GETDATA_BP_INDEX", &Draw_Blueprint_10X::GETDATA_BP_INDEX);
    on_message("GETDATA_GREAT_ON", &Draw_Blueprint_10X::GETDATA_GREAT_ON);
}

void Draw_Blueprint_10X::GETDATA_FIRST_ON(const std::vector<int>& v) { store(First_on, v, "GETDATA_FIRST_ON"); }
void Draw_Blueprint_10X::GETDATA_BP_INDEX(const std::vector<int>& v) { store(Bp_Index, v, "GETDATA_BP_INDEX"); }

// Must be the last of the three blueprint messages, because it sends the cells what First_on and
// Bp_Index hold at this moment. Before the other two arrive, those are still zeros.
void Draw_Blueprint_10X::GETDATA_GREAT_ON(const std::vector<int>& v) {
    store(Great_On, v, "GETDATA_GREAT_ON");
    for (std::size_t i = 0; i < WEAPONOB.size(); ++i) {
        eng::Node* cell = WEAPONOB[i].get(world());
        if (cell == nullptr) continue;
        world().send(cell, "SetWeapon", std::vector<int>{First_on[i], Bp_Index[i]}, true);
        if (Great_On[i] == 1) world().send(cell, "Great_On", {}, true);
    }
}

void Draw_Blueprint_10X::GETDATA_STAR(const std::vector<int>& stars) {
    store(Get_Star, stars, "GETDATA_STAR");
    for (std::size_t i = 0; i < WEAPONOB.size(); ++i) {
        eng::Node* cell = WEAPONOB[i].get(world());
        if (cell == nullptr) continue;
        world().send(cell, "Set_W_Paper_by_star", Get_Star[i], true);
        // Papers come with no array of great results, so the star decides: 3 and above count as
        // great, 2 does not.
        if (Get_Star[i] > 2) world().send(cell, "Great_On", {}, true);
    }
}
