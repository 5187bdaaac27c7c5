/*
 * Refills one weapon cell from the save: SETUI clears the shown fields, reads either an inventory
 * slot or the owner's equipped entry, checks the weapon against the weapon table and then paints
 * the widgets. The fields it leaves behind decide whether a click is sent and what the tree text
 * says, so both follow the last refill. start and on_enable lead to SETUI, and started_ holds back
 * a refill from an enable that comes before start.
 */
#include "progression/BTN_Weapon_.hpp"

#include "data/DataManager.hpp"
#include "data/DataTableManager.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "progression/GameScript_UI_Weapon.hpp"
#include "progression/Screen_Kit.hpp"
#include "progression/Weapon_Inventory.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Set_Star_Grade.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace {

using screen_kit::set_shown;

const ui::Color kEmptyFrame = ui::Color::from_bytes(128, 128, 128);

}  // namespace

void BTN_Weapon_::start() {
    Button_Message_Base::start();
    // Set before the refill; until then on_enable runs the base step alone.
    started_ = true;
    SETUI();
}

void BTN_Weapon_::on_enable() {
    Button_Message_Base::on_enable();
    if (started_) SETUI();
}

void BTN_Weapon_::SETUI() {
    // Cleared first so that a cell ending up empty cannot send; the filled path below is the one
    // place that sets it again.
    ACTIVE_BUTTON = false;
    weaponnum_ = weaponlv_ = weaponstar_ = 0;
    weaponlocked_ = false;
    Final_Index = num + Plus_Numb;

    eng::World& w = world();
    const GameScript_UI_Weapon* screen = GameScript_UI_Weapon::instance;
    DataManager* keeper = DataManager::Instance();
    if (keeper != nullptr) {
        GameData& gd = keeper->gameData;
        weapon_inventory::Weapon shown;
        if (Selected_NO_0) {
            // Without a screen the equipped cell falls back to owner 0. Final_Index is still what
            // a click sends, although it plays no part in choosing the weapon here.
            const int owner = screen != nullptr ? screen->State_Weapon_Top : 0;
            if (const weapon_inventory::Entry e = weapon_inventory::owner_entry(gd, owner)) shown = e.get();
        } else {
            shown = weapon_inventory::slot_weapon(gd, Final_Index);
        }
        weaponnum_ = shown.weapon;
        weaponlv_ = shown.plus;
        weaponlocked_ = shown.locked;
    }
    const DataTableManager* tables = DataTableManager::Instance;
    if (weaponnum_ != 0) {
        const RefWeapons* row = tables != nullptr ? tables->refWeapons.try_get(weaponnum_) : nullptr;
        if (row == nullptr) {
            // A weapon the table lacks is shown as an empty cell rather than guessed at.
            eng::log_error("weapon cell " + std::to_string(Final_Index) + ": no weapon " + std::to_string(weaponnum_));
            // Zeroing the number sends the code down the empty path below, and weaponstar_ is
            // still 0 from the reset.
            weaponnum_ = weaponlv_ = 0;
            weaponlocked_ = false;
        } else {
            weaponstar_ = row->W_STAR;
        }
    }

    Set_Star_Grade* stars = nullptr;
    if (eng::Node* s = Script_Star.get(w)) stars = s->get<Set_Star_Grade>();
    if (weaponnum_ == 0) {
        if (ui::Label* l = Label_Plus.get(w)) l->set_text("");
        set_shown(w, Script_Star, false);
        if (ui::Sprite* s = Sprite_Item.get(w)) s->node().set_active(false);
        for (const auto& f : Sprite_Frames)
            if (ui::Sprite* s = f.get(w)) s->set_color(kEmptyFrame);
        set_shown(w, UIOB_LOCK, false);
        set_shown(w, OB_SELECTED, false);
        // Leaves with ACTIVE_BUTTON false; the code below may rely on a weapon that has a table
        // row.
        return;
    }
    if (ui::Sprite* s = Sprite_Item.get(w)) {
        s->node().set_active(true);
        s->set_sprite_name("g" + std::to_string(weaponnum_));
    }
    // Level 3 reads "+3", while level 0 shows no text.
    if (ui::Label* l = Label_Plus.get(w)) l->set_text(weaponlv_ != 0 ? "+" + std::to_string(weaponlv_) : "");
    ACTIVE_BUTTON = true;
    set_shown(w, Script_Star, true);
    if (stars != nullptr) stars->SetStar(weaponstar_);
    const DataBaseScript* book = DataBaseScript::instance;
    const ui::Color c = book != nullptr ? book->Get_Color_Star(weaponstar_) : ui::Color::white();
    for (const auto& f : Sprite_Frames)
        if (ui::Sprite* s = f.get(w)) s->set_color(c);
    set_shown(w, UIOB_LOCK, weaponlocked_);
    const int picked = screen != nullptr ? screen->State_Weapon_Inven_Number : 0;
    // Compared by slot, not by weapon, so a second slot holding the same weapon stays unmarked.
    // Without a screen picked is 0, which matches no cell whose slot is 1 or higher.
    set_shown(w, OB_SELECTED, picked == Final_Index);
}

std::string BTN_Weapon_::tree_info() const {
    return "WeaponCell " + std::to_string(Final_Index) + " weapon " + std::to_string(weaponnum_) + " +" +
           std::to_string(weaponlv_) + (ACTIVE_BUTTON ? " active" : " empty");
}
