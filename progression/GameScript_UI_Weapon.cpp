// The weapon screen's refill, picks, equip and lock, and the lobby's allies.

#include "progression/GameScript_UI_Weapon.hpp"

#include <string>

#include "combat/EffectManager.hpp"
#include "combat/GameScript_GSM.hpp"
#include "combat/ItemManager.hpp"
#include "combat/Player_Hero_Lobby.hpp"
#include "data/DataManager.hpp"
#include "data/DataTableManager.hpp"
#include "data/Table_Text.hpp"
#include "data/text_ids.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/saturate.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/UIEF_W_Script.hpp"
#include "lobby/UI_Page.hpp"
#include "progression/BTN_Weapon_.hpp"
#include "progression/Screen_Kit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/NumberFormat.hpp"
#include "rules/RuleSafe.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace wi = weapon_inventory;

// The one shared pointer to the live screen. `awake` enters this object through `registration_`
// and `on_destroy` takes it out again, so it should be tested for null before use, as the other
// `instance` pointers are here.
eng::Instance<GameScript_UI_Weapon> GameScript_UI_Weapon::instance;

namespace {

using screen_kit::set_shown;
using screen_kit::set_text;

// The same green as the `[00FF17]` markup in the damage text of `SetUI_Weapon`: hex 17 is 23.
// Change both together or the bonus and the up arrow's figure drift apart.
const ui::Color kUpGreen = ui::Color::from_bytes(0, 255, 23);
const ui::Color kDownRed = ui::Color::from_bytes(255, 0, 0);

// Level 0 gives an empty text, so an unupgraded weapon shows no badge; level 7 gives "+7".
// `fill_weapon_look` doesn't use this and prints "+0" in the panels.
std::string plus_text(int level) { return level != 0 ? "+" + std::to_string(level) : std::string{}; }

}  // namespace

// Binds message names to handlers. A button reaches a handler by its string, so renaming one here
// breaks the scene's senders without a compile error. `tobreak_end` takes a flag and is therefore
// bound through `tobreak_end_popup`, which passes true.
GameScript_UI_Weapon::GameScript_UI_Weapon() {
    on_message("select_weapon", &GameScript_UI_Weapon::select_weapon);
    on_message("toequip", &GameScript_UI_Weapon::toequip);
    on_message("tolock", &GameScript_UI_Weapon::tolock);
    on_message("toupgrade", &GameScript_UI_Weapon::toupgrade);
    on_message("toupgrade_end", &GameScript_UI_Weapon::toupgrade_end);
    on_message("toupgrade_end_x10", &GameScript_UI_Weapon::toupgrade_end_x10);
    on_message("tobreak", &GameScript_UI_Weapon::tobreak);
    on_message("tobreak_end_popup", &GameScript_UI_Weapon::tobreak_end_popup);
    on_message("tochangesp", &GameScript_UI_Weapon::tochangesp);
    on_message("touchange_end", &GameScript_UI_Weapon::touchange_end);
    on_message("touchange_end_bug", &GameScript_UI_Weapon::touchange_end_bug);
    on_message("tocraft", &GameScript_UI_Weapon::tocraft);
    on_message("tocraft_10x", &GameScript_UI_Weapon::tocraft_10x);
    on_message("tocraft_robot", &GameScript_UI_Weapon::tocraft_robot);
}

// Both selection fields restart at 0, so a new scene opens on the hero with the equipped weapon
// picked.
void GameScript_UI_Weapon::awake() {
    registration_.enter(world(), this);
    State_Weapon_Top = 0;
    State_Weapon_Inven_Number = 0;
}

// Claims the pages and fills the frame's hooks, which is how the lobby frame reaches this screen
// without calling the class directly. Each result is added to `handles_`, because the callbacks
// capture `this` and must not outlive it. With no frame or no item manager that part is skipped,
// but the allies are still set up.
void GameScript_UI_Weapon::start() {
    if (GameScript_UI* frame = GameScript_UI::instance) {
        for (const std::string& p : Pages) {
            if (UI_Page* page = frame->page(p)) handles_ += page->claim();
        }
        GameScript_UI_Screens& s = frame->screens();
        handles_ += s.SetUI_Weapon.fill([this] { SetUI_Weapon(); });
        handles_ += s.SetUI_Weapon_Break.fill([this] { SetUI_Weapon_Break(); });
        handles_ += s.SetUI_Weapon_Upgrade.fill([this] { SetUI_Weapon_Upgrade(); });
        handles_ += s.SetUI_Weapon_ChangeSp.fill([this] { SetUI_Weapon_ChangeSp(); });
        handles_ += s.set_weapon_state.fill([this](int top, int inven) { set_state(top, inven); });
        handles_ += s.SetFriend_Ob.fill([this] { SetFriend_Ob(); });
        handles_ += s.SetRobot_Ob.fill([this] { SetRobot_Ob(); });
    }
    if (ItemManager* items = ItemManager::instance) {
        handles_ += items->hooks().tocraft_free.fill([this](int w) { tocraft_free(w); });
    }
    SetFriend_Ob();
    SetRobot_Ob();
}

// The handles go first, so no hook can call back into the object while it is being taken down;
// then `instance` is given up.
void GameScript_UI_Weapon::on_destroy() {
    handles_.reset();
    registration_.leave();
}

// Points into the data manager's live record, not at a copy, so a write through it changes what
// the next save stores. It is null when there is no manager, and callers return early on that.
GameData* GameScript_UI_Weapon::record() const {
    DataManager* keeper = DataManager::Instance();
    return keeper != nullptr ? &keeper->gameData : nullptr;
}

// Sets owner and slot together without redrawing. A bad owner is refused and leaves both fields as
// they were. The slot isn't checked here: `SetUI_Weapon` tests it against the record and falls
// back to 0. `State_Selected_Type` also stays unchanged until that refill.
void GameScript_UI_Weapon::set_state(int top, int inven_number) {
    if (top < 0 || top >= wi::kOwners) {
        eng::log_error("weapon screen: no owner " + std::to_string(top));
        return;
    }
    State_Weapon_Top = top;
    State_Weapon_Inven_Number = inven_number;
}

void GameScript_UI_Weapon::click_sound() const {
    if (EffectManager* fx = EffectManager::instance) fx->AudioPlay_Click(0);
}

void GameScript_UI_Weapon::pulse_preview() const {
    if (UIEF_W_Script* ef = UIEF_W_Script::instance) ef->TOSCALE_UI_WEAPON();
}

// Icon, stars, frames, level and name of one weapon in the star colour.
void GameScript_UI_Weapon::fill_weapon_look(const ui::WidgetRef<ui::Sprite>& icon, const NodeRef& stars,
                                            const std::vector<ui::Sprite*>& frames,
                                            const ui::WidgetRef<ui::Label>& plus, const ui::WidgetRef<ui::Label>& name,
                                            int weapon, int level) const {
    // Without a table row the star counts as 0 and the name is left blank, but icon and level are
    // still written. `frames` may hold null pointers, since callers pass the results of `get`
    // unfiltered; the loop skips them.
    eng::World& w = world();
    const DataBaseScript* book = DataBaseScript::instance;
    const DataTableManager* tables = DataTableManager::Instance;
    const RefWeapons* row = tables != nullptr ? tables->refWeapons.try_get(weapon) : nullptr;
    const int star = row != nullptr ? row->W_STAR : 0;
    const ui::Color c = book != nullptr ? book->Get_Color_Star(star) : ui::Color::white();
    if (ui::Sprite* s = icon.get(w)) s->set_sprite_name("g" + std::to_string(weapon));
    screen_kit::set_stars(w, stars, star);
    for (ui::Sprite* f : frames)
        if (f != nullptr) f->set_color(c);
    set_text(w, plus, "+" + std::to_string(level));
    if (ui::Label* l = name.get(w)) {
        l->set_color(c);
        l->set_text(book != nullptr && row != nullptr
                        ? rule_safe::call([&] { return book->GetName_Weapons(weapon); }, std::string{}, "weapon name")
                        : std::string{});
    }
}

// ---------------------------------------------------------------- refill

void GameScript_UI_Weapon::SetUI_Weapon() {
    // Rebuilds the whole screen from the record: repair the selection, read the picked and the
    // compared weapon, look up their rows, then write texts, previews and buttons. Handlers change
    // the record or the selection first and then call this, so the widgets never need patching one
    // by one. If the record, the rules or the tables are missing it returns with the old picture
    // intact.
    eng::World& w = world();
    GameData* gd = record();
    const DataBaseScript* book = DataBaseScript::instance;
    const DataTableManager* tables = DataTableManager::Instance;
    if (gd == nullptr || book == nullptr || tables == nullptr) return;

    // Cleared before anything is read, so that a weapon without a table row shows zeros and not
    // the figures of the one picked before.
    w_lock = false;
    // Entries 0 to 2 are the owners' equipped weapons, in owner order. Entry 3 is only a
    // placeholder until the selection below has been checked.
    w_numb_ins = {gd->Weapon_Equiped[0], gd->Weapon_Friend_Equiped[0], gd->Weapon_Friend_Equiped[1], 0};
    w_plus_ins = {gd->Weapon_Equiped_Plus[0], gd->Weapon_Friend_Equiped_Plus[0], gd->Weapon_Friend_Equiped_Plus[1], 0};
    w_star = w_sp = 0;
    damage_ins_ = ammo_ins_ = damage_plus_ins_ = 0;
    at_speed_ins_ = reload_time_ins_ = 0.0f;

    // The field is public and can be set without passing `set_state`, so the range is tested again
    // before it selects an entry.
    if (State_Weapon_Top < 0 || State_Weapon_Top >= wi::kOwners) {
        eng::log_error("weapon screen: no owner " + std::to_string(State_Weapon_Top) + ", showing the hero's");
        State_Weapon_Top = 0;
    }
    // A reference, so the `s = 0` below corrects the member itself and later handlers see the
    // repaired slot. `valid_slot` is tested before the array is indexed.
    int& s = State_Weapon_Inven_Number;
    if (s != 0 && (!wi::valid_slot(s) || gd->Weapon_Inven[static_cast<std::size_t>(s)] == 0)) {
        eng::log_error("weapon screen: slot " + std::to_string(s) + " holds no weapon, showing the equipped one");
        s = 0;
    }
    const int t = State_Weapon_Top;
    // Slot 0 means the owner's equipped weapon, so the type is the owner number; any other slot
    // makes it the inventory type. With owner 2 and slot 0 the type is 2, with owner 2 and slot 5
    // it is `kInventoryType`. `tolock` and `reload_gun` work from this value, so it has to be
    // fresh when they run.
    State_Selected_Type = s != 0 ? wi::kInventoryType : t;
    // Held by value for the rest of the refill. The local name hides the member function
    // `picked()` in this scope.
    const wi::Weapon picked = wi::selected_entry(*gd, State_Selected_Type, s).get();
    const wi::Weapon compared = wi::owner_entry(*gd, t).get();
    w_numb_ins[3] = picked.weapon;
    w_plus_ins[3] = picked.plus;
    w_sp = picked.sp;
    w_lock = picked.locked;
    dif_weapon_index_default = compared.weapon;
    dif_plus_default = compared.plus;

    Max_Lv_Weapon = book->Get_Max_Lv_Weapon(picked.weapon);
    const RefWeapons* row = tables->refWeapons.try_get(picked.weapon);
    const RefWeapons* cmp = tables->refWeapons.try_get(compared.weapon);
    // Only logged: the refill goes on, with zero figures and a blank name for the row that is
    // missing. If both are missing, the picked weapon is the one reported.
    if (row == nullptr || cmp == nullptr) {
        eng::log_error("weapon screen: no weapon " + std::to_string(row == nullptr ? picked.weapon : compared.weapon) +
                       " in the weapon table");
    }
    if (row != nullptr) {
        w_star = row->W_STAR;
        damage_ins_ = row->W_DAMAGE;
        ammo_ins_ = row->W_BULLET;
        at_speed_ins_ = row->W_AT_SPEED;
        reload_time_ins_ = row->W_RELOADTIME;
        damage_plus_ins_ = book->GetPlusDamage_Weapons(damage_ins_, picked.plus);
    }
    dif_damage_default = cmp != nullptr ? cmp->W_DAMAGE : 0;
    dif_damage_plus_ins_default = book->GetPlusDamage_Weapons(dif_damage_default, compared.plus);

    // Texts.
    const ui::Color star_colour = book->Get_Color_Star(w_star);
    const std::string index = std::to_string(picked.weapon);
    if (ui::Label* l = Label_Weapon_Name.get(w)) {
        l->set_color(star_colour);
        l->set_text("(no." + index + ") " +
                    (row != nullptr ? rule_safe::call([&] { return book->GetName_Weapons(picked.weapon); },
                                                      std::string{}, "weapon name")
                                    : std::string{}));
    }
    set_text(w, Label_No, "no." + index);
    std::string damage = std::to_string(damage_ins_);
    // Base damage 120 with a bonus of 30 reads "120(+30)", the bonus coloured by the markup. A
    // bonus of 0 adds nothing, not even the brackets.
    if (damage_plus_ins_ != 0) damage += "([00FF17]+" + std::to_string(damage_plus_ins_) + "[-])";
    set_text(w, Label_Weapon_Ability[0], damage);
    set_text(w, Label_Weapon_Ability[1], std::to_string(ammo_ins_));
    set_text(w, Label_Weapon_Ability[2], rules::format_shortest(at_speed_ins_));
    set_text(w, Label_Weapon_Ability[3],
             rules::format_shortest(reload_time_ins_) + " " + lang_text(text_ids::lang::SECONDS));

    // The difference against the owner's equipped weapon.
    damage_diffience = eng::sat_int(static_cast<long long>(damage_ins_) + damage_plus_ins_ - dif_damage_default -
                                    dif_damage_plus_ins_default);
    // The difference is summed in `long long` and clamped to `int`. A picked 120 + 30 against an
    // equipped 100 + 10 gives 40 and the up arrow; 80 + 0 against the same gives -30 and the down
    // arrow. With slot 0 the weapon is compared with itself, the result is 0 and both arrows and
    // the figure are hidden.
    set_shown(w, OB_UP_DAMAGE, damage_diffience > 0);
    set_shown(w, OB_DOWN_DAMAGE, damage_diffience < 0);
    if (ui::Label* l = LABEL_UP_DOWN_DAMAGE.get(w)) {
        l->node().set_active(damage_diffience != 0);
        l->set_color(damage_diffience > 0 ? kUpGreen : kDownRed);
        // The sign is dropped, since arrow and colour already tell it: -30 reads "30". The
        // negation is done in `long long` because the lowest `int` has no positive counterpart.
        l->set_text(
            std::to_string(damage_diffience > 0 ? damage_diffience : -static_cast<long long>(damage_diffience)));
    }

    // Special option.
    set_shown(w, UIOB_SP_VIEW, w_sp != 0);
    if (w_sp != 0) set_text(w, Label_Weapon_Ability[4], book->Get_String_Sp_By_Num(w_sp));

    // The four previews: the three owners' weapons and the picked one.
    for (std::size_t i = 0; i < 4; ++i) {
        // Index 3 is the picked weapon; with slot 0 it repeats the icon of the current owner.
        if (ui::Sprite* sp = Sprite_Weapon_Icon[i].get(w)) sp->set_sprite_name("g" + std::to_string(w_numb_ins[i]));
        set_text(w, Label_Weapon_Plus[i], plus_text(w_plus_ins[i]));
    }
    // Directly: the menu may refill before it is shown, and an inactive node
    // takes no messages.
    screen_kit::set_stars(w, StarOb, w_star);
    for (const auto& f : Sprite_Weapon_Frame)
        if (ui::Sprite* sp = f.get(w)) sp->set_color(star_colour);

    // Buttons.
    const bool inventory = s != 0;
    // Equip and "equipped" swap places: an inventory weapon can be put on, the owner's own is
    // already worn.
    set_shown(w, BTN_EQUIP, inventory);
    set_shown(w, BTN_EQUIPED, !inventory);
    const bool below_cap = picked.plus < book->MAX_GUN_UPGRADE;
    set_shown(w, BTN_UPGRADE, below_cap);
    set_shown(w, BTN_MAXLV, !below_cap);
    // At +9 the button is hidden, at +10 it shows, unless the weapon is locked.
    set_shown(w, BTN_CHANGESP, picked.plus >= kSpecialOptionLevel && !w_lock);
    // Offered for unlocked inventory weapons alone. `tobreak_end` tests both conditions again, so
    // hiding the button isn't the only guard.
    set_shown(w, BTN_SELL, inventory && !w_lock);
    set_shown(w, SPRITE_LOCK_BTN, !w_lock);
    set_shown(w, SPRITE_LOCKED, w_lock);

    SetUI_ON_OFF_UI();
}

// Asks each linked cell to redraw itself. Links that resolve to no node, or to a node without a
// cell, are skipped. It runs last in the refill, when the selection is settled.
void GameScript_UI_Weapon::SetUI_ON_OFF_UI() {
    eng::World& w = world();
    for (const NodeRef& ref : Invens_Eq) {
        eng::Node* n = ref.get(w);
        if (BTN_Weapon_* cell = n != nullptr ? n->get<BTN_Weapon_>() : nullptr) cell->SETUI();
    }
}

// ---------------------------------------------------------------- pick, equip, lock

void GameScript_UI_Weapon::select_weapon(int invennumb_) {
    // Picking the current slot again does nothing, not even a sound. Code that changed the record
    // under the same slot must call `SetUI_Weapon` itself, as `tolock` does.
    if (invennumb_ == State_Weapon_Inven_Number) return;
    const GameData* gd = record();
    if (gd == nullptr) return;
    // Only the equipped weapon (0) or a slot that holds a weapon can be picked.
    if (invennumb_ != 0 &&
        (!wi::valid_slot(invennumb_) || gd->Weapon_Inven[static_cast<std::size_t>(invennumb_)] == 0)) {
        eng::log_error("weapon screen: slot " + std::to_string(invennumb_) + " cannot be picked");
        return;
    }
    State_Weapon_Inven_Number = invennumb_;
    SetUI_Weapon();
    click_sound();
    pulse_preview();
}

// Puts the picked slot's weapon on the current owner. Nothing is saved or redrawn unless `equip`
// accepts the pair.
void GameScript_UI_Weapon::toequip() {
    GameData* gd = record();
    GameScript_GSM* gsm = GameScript_GSM::instance;
    if (gd == nullptr || gsm == nullptr) return;
    const int t = State_Weapon_Top;
    if (!wi::equip(*gd, t, State_Weapon_Inven_Number)) {
        eng::log_error("weapon screen: owner " + std::to_string(t) + " cannot equip slot " +
                       std::to_string(State_Weapon_Inven_Number));
        return;
    }
    // The picked weapon is now the equipped one, so the selection moves to 0 before the refill;
    // the old number would point at whatever the slot holds now.
    State_Weapon_Inven_Number = 0;
    gsm->PlayerData_Save(true);
    SetUI_Weapon();
    if (Player_Hero_Lobby* hero = Player_Hero_Lobby::instance) hero->SetPlayer_Gun();
    if (EffectManager* fx = EffectManager::instance) fx->AudioPlay_Equip(0);
    // Owners 1 and 2 map to `Friend_Ob` 0 and 1. The mercenary's node reloads its gun by message,
    // while the hero is called directly above.
    if (t == 1 || t == 2) {
        if (eng::Node* n = Friend_Ob[static_cast<std::size_t>(t - 1)].get(world())) world().send(n, "SetPlayer_Gun");
    }
    pulse_preview();
}

void GameScript_UI_Weapon::tolock() {
    GameData* gd = record();
    if (gd == nullptr) return;
    // The entry holds pointers into the record, so flipping `locked` below changes the stored
    // weapon itself, equipped or in a slot. It tests false when type and slot name no weapon.
    const wi::Entry e = wi::selected_entry(*gd, State_Selected_Type, State_Weapon_Inven_Number);
    if (!e) {
        eng::log_error("weapon screen: nothing to lock at type " + std::to_string(State_Selected_Type));
        return;
    }
    *e.locked = !*e.locked;
    // Reads the flag back from the record into `w_lock`, which swaps the lock icons and hides or
    // restores the sell and special-option buttons.
    SetUI_Weapon();
    if (GameScript_GSM* gsm = GameScript_GSM::instance) gsm->PlayerData_Save(false);
    click_sound();
}

// ---------------------------------------------------------------- allies

void GameScript_UI_Weapon::SetFriend_Ob() {
    const GameData* gd = record();
    if (gd == nullptr) return;
    eng::World& w = world();
    for (std::size_t i = 0; i < Friend_Ob.size(); ++i) {
        eng::Node* n = Friend_Ob[i].get(w);
        if (n == nullptr) continue;
        if (!gd->Friend_Unlock[i]) {
            n->set_active(false);
            continue;
        }
        // Activated before the messages, because an inactive node takes none. An unlocked
        // mercenary that isn't in use keeps an active node and learns its state from
        // `Active_This`.
        n->set_active(true);
        w.send(n, "SetPlayerSkinData");
        w.send(n, "Active_This", static_cast<bool>(gd->Friend_Active[i]));
    }
}

// The same steps as `SetFriend_Ob` for the four robot towers: locked ones are hidden, unlocked
// ones are activated first and then told to set up and whether they are in use.
void GameScript_UI_Weapon::SetRobot_Ob() {
    const GameData* gd = record();
    if (gd == nullptr) return;
    eng::World& w = world();
    for (std::size_t i = 0; i < Robot_Ob.size(); ++i) {
        eng::Node* n = Robot_Ob[i].get(w);
        if (n == nullptr) continue;
        if (!gd->Robot_Unlock[i]) {
            n->set_active(false);
            continue;
        }
        n->set_active(true);
        w.send(n, "SetTurret");
        w.send(n, "Active_This", static_cast<bool>(gd->Robot_Active[i]));
    }
}
