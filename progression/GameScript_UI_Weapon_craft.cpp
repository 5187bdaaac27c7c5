// Weapon development (one or ten at once), the lobby pickup's free craft and
// the robot-tower build. Each press tests, in this order, that the wallet
// holds the whole price, that a rarer weapon has the player signed in, and
// that the inventory has room; only then does it pay, so a refused press
// changes nothing. Every build saves at once and closes the menu, so the
// result popup stands alone.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "combat/EffectManager.hpp"
#include "combat/GameScript_GSM.hpp"
#include "data/DataManager.hpp"
#include "data/DataTableManager.hpp"
#include "engine/log.hpp"
#include "engine/saturate.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/SocialManager.hpp"
#include "lobby/UIEF_W_Script.hpp"
#include "progression/GameScript_UI_Weapon.hpp"
#include "progression/Recipe_Price.hpp"
#include "rules/DataBaseScript.hpp"

namespace wi = weapon_inventory;

namespace {

constexpr int kSignInStar = 3;  // weapons of this star and up need the game services
constexpr int kRobots = 4;      // robot towers 0..3

// The first `n` empty inventory slots in order, fewer when there is no room.
std::vector<int> empty_slots(const GameData& gd, int n) {
    std::vector<int> out;
    for (int s = 1; s <= wi::kCapacity && static_cast<int>(out.size()) < n; ++s) {
        if (gd.Weapon_Inven[static_cast<std::size_t>(s)] == 0) out.push_back(s);
    }
    return out;
}

}  // namespace

void GameScript_UI_Weapon::tocraft() { develop(1); }

void GameScript_UI_Weapon::tocraft_10x() { develop(kTenFold); }

void GameScript_UI_Weapon::develop(int times) {
    GameData* gd = record();
    GameScript_GSM* gsm = GameScript_GSM::instance;
    const DataBaseScript* book = DataBaseScript::instance;
    const DataTableManager* tables = DataTableManager::Instance;
    GameScript_UI* frame = GameScript_UI::instance;
    EffectManager* fx = EffectManager::instance;
    if (gd == nullptr || gsm == nullptr || book == nullptr || tables == nullptr || frame == nullptr) return;
    const int w = frame->Craft_Selected_Weapon_Number;
    const RefWeapons* row = tables->refWeapons.try_get(w);
    if (row == nullptr || w <= 0 || static_cast<std::size_t>(w) >= gd->Weapon_Book.size()) {
        eng::log_error("development: no weapon " + std::to_string(w));
        return;
    }
    const std::array<GSM_Price, 4> price = recipe_price(*row, times);
    if (!gsm->can_pay(price)) return;
    if (row->W_STAR >= kSignInStar) {
        SocialManager* social = SocialManager::instance;
        if (social == nullptr || !social->Logined()) {
            if (fx != nullptr) fx->Popup_Msg_Need_Login();
            if (social != nullptr) social->Login_Go();
            return;
        }
    }
    // The room: slot 100 - times empty in the packed inventory; the slots
    // themselves are taken one by one below, so a gap never lets one fall outside.
    const std::vector<int> slots = empty_slots(*gd, times);
    if (!book->Check_Can_Draw_Weapon(times) || static_cast<int>(slots.size()) < times) {
        if (fx != nullptr) fx->Popup_Msg_Full_Inven();
        return;
    }
    bool was_new = false;
    gsm->purchase(price, {.apply =
                              [&] {
                                  for (int s : slots) wi::slot_entry(*gd, s).set({w, 0, 0, false});
                                  was_new = !gd->Weapon_Book[static_cast<std::size_t>(w)];
                                  gd->Weapon_Book[static_cast<std::size_t>(w)] = true;
                                  gd->Infor_Dev_Weapon = eng::sat_add(gd->Infor_Dev_Weapon, times);
                                  gd->Infor_Craft = eng::sat_add(gd->Infor_Craft, times);
                              },
                          .save = GSM_Save::Plain,
                          .refresh =
                              [&] {
                                  if (fx != nullptr) fx->AudioPlay_Success(0);
                                  frame->toclose();
                                  if (fx != nullptr) fx->Popup_Get_Craft_Wp(w, times, was_new);
                                  if (UIEF_W_Script* ef = UIEF_W_Script::instance) ef->Make_UI_Effect(1);
                              }});
}

void GameScript_UI_Weapon::tocraft_free(int w_numb) {
    GameData* gd = record();
    GameScript_GSM* gsm = GameScript_GSM::instance;
    const DataTableManager* tables = DataTableManager::Instance;
    EffectManager* fx = EffectManager::instance;
    if (gd == nullptr || gsm == nullptr || tables == nullptr) return;
    if (w_numb <= 0 || !tables->refWeapons.contains(w_numb) ||
        static_cast<std::size_t>(w_numb) >= gd->Weapon_Book.size()) {
        eng::log_error("free craft: no weapon " + std::to_string(w_numb));
        return;
    }
    const std::vector<int> slot = empty_slots(*gd, 1);
    if (slot.empty()) {
        if (fx != nullptr) fx->Popup_Msg_Full_Inven();
        return;
    }
    wi::slot_entry(*gd, slot.front()).set({w_numb, 0, 0, false});
    const bool was_new = !gd->Weapon_Book[static_cast<std::size_t>(w_numb)];
    gd->Weapon_Book[static_cast<std::size_t>(w_numb)] = true;
    gsm->PlayerData_Save(false);
    if (fx != nullptr) fx->AudioPlay_Success(0);
    if (GameScript_UI* frame = GameScript_UI::instance) frame->toclose();
    if (fx != nullptr) fx->Popup_Get_Craft_Wp(w_numb, 1, was_new);
}

void GameScript_UI_Weapon::tocraft_robot() {
    GameData* gd = record();
    GameScript_GSM* gsm = GameScript_GSM::instance;
    const DataTableManager* tables = DataTableManager::Instance;
    GameScript_UI* frame = GameScript_UI::instance;
    if (gd == nullptr || gsm == nullptr || tables == nullptr || frame == nullptr) return;
    const int r = frame->Craft_Selected_Robot_Number;
    const RefRobot* row = r >= 0 && r < kRobots ? tables->refRobot.try_get(r) : nullptr;
    if (row == nullptr) {
        eng::log_error("robot build: no robot " + std::to_string(r));
        return;
    }
    // A robot is built once: a second build would only take the price.
    if (gd->Robot_Unlock[static_cast<std::size_t>(r)]) return;
    gsm->purchase(recipe_price(*row, 1), {.apply =
                                              [&] {
                                                  gd->Robot_Unlock[static_cast<std::size_t>(r)] = true;
                                                  gd->Robot_Active[static_cast<std::size_t>(r)] = true;
                                              },
                                          .save = GSM_Save::Power_Toast,
                                          .refresh =
                                              [&] {
                                                  if (EffectManager* fx = EffectManager::instance)
                                                      fx->AudioPlay_Success(0);
                                                  frame->toclose();
                                                  SetRobot_Ob();
                                                  if (UIEF_W_Script* ef = UIEF_W_Script::instance)
                                                      ef->Make_UI_Effect(1);
                                              }});
}
