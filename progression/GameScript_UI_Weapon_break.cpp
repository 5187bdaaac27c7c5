// The weapon screen's break (with its panel) and the special-option reroll.

#include <string>
#include <vector>

#include "combat/EffectManager.hpp"
#include "combat/GameScript_GSM.hpp"
#include "combat/Player_Hero_Lobby.hpp"
#include "data/DataManager.hpp"
#include "data/DataTableManager.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/State_Manager.hpp"
#include "lobby/UIEF_W_Script.hpp"
#include "progression/GameScript_UI_Weapon.hpp"
#include "progression/Screen_Kit.hpp"
#include "rules/DataBaseScript.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace wi = weapon_inventory;

namespace {

using screen_kit::set_shown;
using screen_kit::set_text;

}  // namespace

// ---------------------------------------------------------------- break

bool GameScript_UI_Weapon::Check_Break_Now() const {
    // Compares the star of the last refill with the threshold from the rules. With a threshold of
    // 2, stars 1 and 2 break at once and star 3 asks first. Without the rules the answer is false,
    // which leads to the question.
    const DataBaseScript* book = DataBaseScript::instance;
    return book != nullptr && book->Check_Break_Fast_Min_Rare() >= w_star;
}

// Two routes lead to `tobreak_end`: straight from here with false, or through the popup, whose
// `tobreak_end_popup` message passes true so that the popup gets closed.
void GameScript_UI_Weapon::tobreak() {
    if (Check_Break_Now()) {
        tobreak_end(false);
        return;
    }
    if (GameScript_UI* frame = GameScript_UI::instance) frame->SelectInven_2_break_on();
}

// Fills the confirmation panel and changes nothing in the record. If `picked()` finds no complete
// weapon the panel keeps its old content.
void GameScript_UI_Weapon::SetUI_Weapon_Break() {
    eng::World& w = world();
    const DataBaseScript* book = DataBaseScript::instance;
    const std::optional<Picked> p = picked();
    if (!p || book == nullptr) return;
    fill_weapon_look(SP_BU_Weapon, Star_Grade_Break_Weapon, {Sprite_Frame_Break_Weapon.get(w)}, Label_BU_Weapon_Plus,
                     Label_BU_Weapon_Name, *p->entry.weapon, p->plus);
    const std::string stone = "m_" + std::to_string(p->material);
    for (const auto& ref : {SP_BU_WB_M1, SP_BU_WB_M2})
        if (ui::Sprite* s = ref.get(w)) s->set_sprite_name(stone);
    // The amounts before the level is added: one, or m/2 ~ m on a lucky break.
    const std::vector<int> most = book->GetMat_Break_Weapon_Max(p->star, p->plus);
    // The halving is whole-number division: a most of 5 shows "2 ~ 5" and a most of 1 shows "0 ~
    // 1". A result with fewer than two entries counts as 0 instead of being read past its end.
    const int m = most.size() > 1 ? most[1] : 0;
    set_text(w, Label_BU_WB_M1_NUMB, "1");
    set_text(w, Label_BU_WB_M2_NUMB, std::to_string(m / 2) + " ~ " + std::to_string(m));
}

void GameScript_UI_Weapon::tobreak_end(bool bool_popup_) {
    // Every test from here to the removal leaves the record untouched, so a refused break costs
    // nothing. Slot 0 is the equipped weapon, which can't be broken; it returns without a log
    // line.
    if (!State_Manager::gate_open()) return;
    const int s = State_Weapon_Inven_Number;
    if (s == 0) return;
    GameData* gd = record();
    GameScript_GSM* gsm = GameScript_GSM::instance;
    DataBaseScript* book = DataBaseScript::instance;
    const DataTableManager* tables = DataTableManager::Instance;
    if (gd == nullptr || gsm == nullptr || book == nullptr || tables == nullptr) return;
    // Looked up before anything changes: the slot's weapon, its row and its soul entry.
    const wi::Weapon w = wi::slot_weapon(*gd, s);
    if (!wi::valid_slot(s) || w.weapon == 0) {
        eng::log_error("weapon break: slot " + std::to_string(s) + " holds no weapon");
        return;
    }
    // Tested here as well as on the button, because the handler can be reached by message whatever
    // the screen shows.
    if (w.locked) {
        eng::log_error("weapon break: slot " + std::to_string(s) + " is locked");
        return;
    }
    const RefWeapons* row = tables->refWeapons.try_get(w.weapon);
    // The weapon number indexes `Wp_Break_Soul` further down, so its bounds are checked while
    // backing out is still possible.
    if (row == nullptr || w.weapon < 0 || static_cast<std::size_t>(w.weapon) >= gd->Wp_Break_Soul.size()) {
        eng::log_error("weapon break: no weapon " + std::to_string(w.weapon));
        return;
    }
    // The material from one call, the count rolled by a second.
    const int material = book->GetMat_Break_Final(row->W_STAR, w.plus)[0];
    const int count = book->GetMat_Break_Final(row->W_STAR, w.plus)[1];

    // The first change to the record. `w` was taken by value, so its number is still good for the
    // soul count and the popup after the slot is gone. Weapon, material and soul are all updated
    // before the one save below, so the save holds the whole exchange.
    wi::remove(*gd, s);
    gsm->Plus_Material(material, count);
    gd->Wp_Break_Soul[static_cast<std::size_t>(w.weapon)] += 1.0;
    gsm->PlayerData_Save(false);
    if (EffectManager* fx = EffectManager::instance) fx->Popup_GET_BREAK_WP(w.weapon, 1, material, count);
    if (bool_popup_) {
        if (GameScript_UI* frame = GameScript_UI::instance) frame->SelectInven_2_break_close();
    }
    // Moves the pick one slot down: breaking slot 7 picks 6, breaking slot 1 lands on 0, the
    // equipped weapon. The number always differs from the current one, so `select_weapon` doesn't
    // take its early exit for an unchanged slot, though its check for an empty slot still applies.
    select_weapon(s - 1);
}

// ---------------------------------------------------------------- special options

void GameScript_UI_Weapon::tochangesp() {
    if (GameScript_UI* frame = GameScript_UI::instance) frame->SelectInven_2_ChangeSp_on();
}

void GameScript_UI_Weapon::SetUI_Weapon_ChangeSp() {
    eng::World& w = world();
    const DataBaseScript* book = DataBaseScript::instance;
    const std::optional<Picked> p = picked();
    if (!p || book == nullptr) return;
    std::vector<ui::Sprite*> frames;
    // Unresolved frames go in as null; `fill_weapon_look` skips them.
    for (const auto& f : SP_SP_FLAME_CHANGE_Weapon) frames.push_back(f.get(w));
    fill_weapon_look(SP_SP_CHANGE_Weapon, Star_Grade_ChangeSp_Weapon, frames, Label_SP_CHANGE_Weapon_Plus,
                     Label_SP_CHANGE_Weapon_Name, *p->entry.weapon, p->plus);
    // Code 0 means no option yet and shows the free button; any other code shows the paid one. The
    // two are never shown together.
    const int c = *p->entry.sp;
    set_text(w, Label_SP_CHANGE_Weapon_NOWSP, book->Get_String_Sp_By_Num(c));
    set_shown(w, BTN_SP_CHANGE_END, c != 0);
    set_shown(w, BTN_SP_CHANGE_END_BUG, c == 0);
}

void GameScript_UI_Weapon::touchange_end() { reroll(true); }
void GameScript_UI_Weapon::touchange_end_bug() { reroll(false); }

// Both buttons end here and differ in price: `kRerollPrice` gems or a default, empty price. The
// weapon is looked up before the purchase begins, so a missing one costs nothing.
void GameScript_UI_Weapon::reroll(bool paid) {
    GameScript_GSM* gsm = GameScript_GSM::instance;
    DataBaseScript* book = DataBaseScript::instance;
    const std::optional<Picked> p = picked();
    if (gsm == nullptr || book == nullptr || !p) return;
    // The free reroll is for a weapon that reached level 10 without an
    // option; one that has an option pays.
    if (!paid && *p->entry.sp != 0) return;
    // Carries the result from `.roll` to `.apply`. The callbacks hold this local and `p` by
    // reference, so they are valid only while `reroll` is still running and must not be kept for
    // later.
    int code = 0;
    gsm->purchase(paid ? GSM_Price{.in = GSM_Price::In::Gem, .amount = kRerollPrice} : GSM_Price{},
                  {.roll =
                       [&] {
                           // Only draws the new code; the weapon's option is written in `.apply`.
                           code = book->Get_Num_Sp_By_Upgrade();
                           return true;
                       },
                   .apply = [&] { *p->entry.sp = code; },
                   .save = GSM_Save::Plain,
                   .refresh =
                       [&] {
                           // Runs with the type of the last refill, so an equipped weapon is
                           // reloaded on the figure that carries it.
                           reload_gun(State_Selected_Type);
                           if (UIEF_W_Script* ef = UIEF_W_Script::instance) ef->Make_UI_Effect(1);
                           if (GameScript_UI* frame = GameScript_UI::instance) frame->SelectInven_2_break_close();
                           SetUI_Weapon();
                           if (EffectManager* fx = EffectManager::instance) fx->AudioPlay_Success(0);
                       }});
}

// Types 0 to 2 are equipped weapons: the hero's, then `Friend_Ob` 0 and 1. The inventory type
// matches no branch, since nobody is holding that weapon.
void GameScript_UI_Weapon::reload_gun(int selected_type) {
    if (selected_type == 0) {
        if (Player_Hero_Lobby* hero = Player_Hero_Lobby::instance) hero->SetPlayer_Gun();
    } else if (selected_type == 1 || selected_type == 2) {
        if (eng::Node* n = Friend_Ob[static_cast<std::size_t>(selected_type - 1)].get(world()))
            world().send(n, "SetPlayer_Gun");
    }
}
