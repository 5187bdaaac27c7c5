/*
 * Answers a sweep button by granting a stage's reward through one wallet purchase. The registered
 * handlers all end in sweep, which works through its refusals, draws the reward into a ten-slot
 * array, checks that array, and only then calls purchase. Slot 0 is gold, slot 5 a weapon, and
 * slots 1-2, 3-4, 6-7 and 8-9 are pairs of material and count; the check, the grant and the popup
 * all rely on that layout. The grant and the popup are callbacks of the purchase, so neither is
 * reached when an earlier step refuses.
 */
#include "modes/Dungeon_Pass_Actions.hpp"

#include <exception>
#include <string>
#include <vector>

#include "combat/EffectManager.hpp"
#include "combat/GameScript_GSM.hpp"
#include "combat/TrackingManager.hpp"
#include "data/DataManager.hpp"
#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "engine/log.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/State_Manager.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleSafe.hpp"

namespace {

constexpr int kModeRaid = 1;
constexpr int kModeDefense = 2;
constexpr int kModeEvent = 3;
constexpr int kDefenseSweepScore = 10;  // a best score above this opens the defence sweep

// Entries of the reward that name materials: {number, count} pairs.
constexpr int kMaterialAt[4] = {1, 3, 6, 8};

// Every material the reward grants is one the wallet holds, and its weapon
// one the table holds; else the reward came from a bad table row.
bool reward_valid(const Items_Dungeon_Pass& r, int mode, const DataBaseScript& book, std::string& why) {
    for (int at : kMaterialAt) {
        const int mat = r[static_cast<std::size_t>(at)];
        // Material 3 counts only when set, material 4 only in the event's reward.
        const bool granted = mode == kModeEvent ? true : at == 6 ? mat > 0 : at != 8;
        // The test has to match what the purchase grants below. Outside the event a slot 6 of 0 or
        // a slot 8 of -1 is ignored, while in the event a -1 in either refuses the sweep.
        if (granted && (mat < 0 || mat >= GameScript_GSM::kMaterials)) {
            why = "material " + std::to_string(mat);
            return false;
        }
    }
    // A weapon number of 0 or less means no weapon, so only positive numbers are looked up.
    if (r[5] > 0 && book.env().tb().refWeapons.try_get(r[5]) == nullptr) {
        why = "weapon " + std::to_string(r[5]);
        return false;
    }
    return true;
}

}  // namespace

// The same price is tested with can_pay and handed to purchase, so the check and the payment
// cannot drift apart.
GSM_Price Dungeon_Pass_Actions::sweep_price(int mode) {
    return {.in = GSM_Price::In::Ticket, .amount = 1, .mode = mode};
}

Dungeon_Pass_Actions::Dungeon_Pass_Actions() {
    on_message("play_hunting_pass", &Dungeon_Pass_Actions::play_hunting_pass);
    on_message("play_boss_pass", &Dungeon_Pass_Actions::play_boss_pass);
    on_message("play_event_pass", &Dungeon_Pass_Actions::play_event_pass);
    on_message("play_basedefense_pass", &Dungeon_Pass_Actions::play_basedefense_pass);
}

void Dungeon_Pass_Actions::Get_Skin_Pro_Dungeon_Pass() {
    GameScript_GSM* g = GameScript_GSM::instance;
    DataManager* keeper = DataManager::Instance();
    if (g == nullptr || keeper == nullptr) return;
    const GameData& gd = keeper->gameData;
    g->Get_Exp_Pro(2, gd.Skin_Equiped, 1);
    g->Get_Exp_Pro(2, gd.Friend_Equiped[0], 1);
    g->Get_Exp_Pro(2, gd.Friend_Equiped[1], 1);
}

void Dungeon_Pass_Actions::sweep(int mode, int stage) {
    if (!State_Manager::gate_open()) return;
    GameScript_GSM* g = GameScript_GSM::instance;
    DataManager* keeper = DataManager::Instance();
    const DataBaseScript* book = DataBaseScript::instance;
    const DB_Dungeon_Manager* rules = DB_Dungeon_Manager::instance;
    if (g == nullptr || keeper == nullptr || book == nullptr || rules == nullptr) return;
    EffectManager* hub = EffectManager::instance;
    // The comparison is strict: a best score of 10 is refused without a message, 11 goes on.
    if (mode == kModeDefense && keeper->gameData.Score_BaseDefense <= kDefenseSweepScore) return;
    const GSM_Price ticket = sweep_price(mode);
    if (!g->can_pay(ticket)) {
        // Only the defence sweep tells the player about a missing ticket; the other modes return
        // silently.
        if (mode == kModeDefense && hub != nullptr) hub->Popup_Msg_Need_Ticket();
        return;
    }
    // Room is checked before the draw because the raid's reward can hold a weapon.
    if (mode == kModeRaid && !book->Check_Go_Possible_BossRaid()) {
        if (hub != nullptr) hub->Popup_Msg_Full_Inven();
        return;
    }
    Items_Dungeon_Pass r{};
    const std::string what = "sweep of mode " + std::to_string(mode) + " stage " + std::to_string(stage) + " refused";
    // The lookup runs under rule_safe, so a failed draw ends the sweep here, before the wallet is
    // touched.
    if (!rule_safe::run([&] { r = rules->Get_Items_Dungeon_Pass(mode, stage); }, what.c_str())) return;
    std::string why;
    if (!reward_valid(r, mode, *book, why)) {
        eng::log_error("sweep of mode " + std::to_string(mode) + " stage " + std::to_string(stage) +
                       " refused: the tables name " + why);
        return;
    }

    // The callbacks capture r, mode and hub by reference, so they are valid only while this
    // function is still running and must not be kept for later.
    g->purchase(ticket,
                {.apply =
                     [&] {
                         if (TrackingManager* t = TrackingManager::instance) t->TRK_CLEAR_MODE(mode);
                         g->Plus_Material(r[1], r[2]);
                         g->Plus_Material(r[3], r[4]);
                         if (mode == kModeEvent) {
                             g->Plus_Material(r[6], r[7]);
                             g->Plus_Material(r[8], r[9]);
                         } else if (r[6] > 0) {
                             g->Plus_Material(r[6], r[7]);
                         }
                         g->GetGold(r[0]);
                         if (mode == kModeRaid && r[5] > 0) g->Get_Wp(r[5]);
                         Get_Skin_Pro_Dungeon_Pass();
                     },
                 .save = GSM_Save::Plain,
                 .refresh =
                     [&] {
                         if (GameScript_UI* ui = GameScript_UI::instance) ui->SetUI_Onoff_Battle();
                         // Without an effect manager only the popup is lost.
                         if (hub == nullptr) return;
                         if (mode == kModeEvent) {
                             hub->Make_Popup_Get_Item_5(r[0], {r[1], r[3], r[6], r[8]}, {r[2], r[4], r[7], r[9]});
                         } else {
                             hub->Make_Popup_Get_Item_4_Gold_Mat_Wp_Mat(r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7]);
                         }
                     }});
}
