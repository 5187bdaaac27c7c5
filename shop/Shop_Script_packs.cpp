// The product grant (the one road for every pack, also for coupon rewards),
// and the claims of the level packs' and passes' steps.

#include <string>
#include <vector>

#include "combat/EffectManager.hpp"
#include "combat/GameScript_GSM.hpp"
#include "combat/Set_Drone_Ob_Start.hpp"
#include "data/DataManager.hpp"
#include "data/DataStreamManager.hpp"
#include "data/Table_Text.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/saturate.hpp"
#include "engine/world.hpp"
#include "lobby/State_Manager.hpp"
#include "modes/Event_Main.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleSafe.hpp"
#include "shop/Btn_Lvpacks.hpp"
#include "shop/Shop_Products.hpp"
#include "shop/Shop_Script.hpp"

namespace {

constexpr int kMessageColour = 9;
// Added to products 8, 10 and 11 while the event material drops.
constexpr int kEventMaterialCount = 2000;
constexpr int kPackSkin = 21;  // product 8's skin

// One row of the table below, which is indexed by product number: row 12 is {3, 300}, so product
// 12 gives 3 VIP points and 300 gems. Products with 0 gems show none in their cells.
struct Product {
    int vip;
    int gems;
};
// VIP points and gems by product 0..17.
constexpr Product kContents[Shop_Script::kProducts] = {
    {2, 220},   {5, 600},   {20, 2600}, {50, 7500}, {10, 0},    {5, 1000}, {30, 6000}, {100, 20000}, {20, 2000},
    {20, 2000}, {20, 2000}, {20, 2000}, {3, 300},   {20, 2000}, {10, 0},   {10, 0},    {0, 0},       {0, 0}};

}  // namespace

namespace shop {

// Lists what a product holds without granting anything. Each cell is kind, index and count: kind
// 99 is a currency (0 gold, 1 gems, 2 skin tickets), kind 0 a material and kind 2 a skin. Product
// 12 gives 300 gems, 55 skin tickets, 250000 gold and 55 of material 25. The amounts are written
// again in BuySuccess, so a change to a pack has to be made in both places.
std::vector<Product_Cell> product_cells(int product) {
    if (product < 0 || product >= Shop_Script::kProducts || (product >= 14 && product <= 17)) return {};
    std::vector<Product_Cell> cells;
    if (kContents[product].gems > 0) cells.push_back({99, 1, kContents[product].gems});
    switch (product) {
        case 8: cells.insert(cells.end(), {{99, 2, 220}, {2, kPackSkin, 1}}); break;
        case 9: cells.insert(cells.end(), {{0, 25, 200}, {0, 26, 100}, {0, 27, 70}, {0, 28, 50}, {0, 29, 20}}); break;
        case 10: cells.push_back({99, 0, 25000000}); break;
        case 11: cells.push_back({0, 35, 5000}); break;
        case 12: cells.insert(cells.end(), {{99, 2, 55}, {99, 0, 250000}, {0, 25, 55}}); break;
        default: break;
    }
    // Products 4 and 13 also grant things that have no cell here: an ability level, and the
    // artifact unlocks with their level. Product 4 has no gems either, so its list is empty.
    return cells;
}

int product_vip_points(int product) {
    return product >= 0 && product < Shop_Script::kProducts ? kContents[product].vip : 0;
}

// These are the three products for which BuySuccess calls add_event_material, so the two must
// change together. The answer is about the product only and does not say whether an event is
// running.
bool product_has_event_material(int product) { return product == 8 || product == 10 || product == 11; }

}  // namespace shop

// Changes the record only. Saving is left to the caller; BuySuccess does it further on.
void Shop_Script::VIP_IAP_PLUS(int points) {
    if (GameData* gd = record()) gd->VIP_IAP = eng::sat_add(gd->VIP_IAP, points);
}

// Grants a product in a fixed order: VIP points, the product's own contents, gems, counters, save,
// redraw, and last the end of the loading overlay. It does not ask the input gate, unlike the step
// claims below. The effect manager only shows and sounds the result, so the goods are granted
// without it too.
void Shop_Script::BuySuccess(int product) {
    GameScript_GSM* gsm = GameScript_GSM::instance;
    GameData* gd = record();
    if (gsm == nullptr || gd == nullptr) return;
    if (product < 0 || product >= kProducts) {
        // No contents and no counter: INAPP counts products 0..19 only, and 18 and 19 have no contents.
        if (product >= 0 && product < static_cast<int>(gd->INAPP.size())) {
            // Products 18 and 19 are counted and saved but bring no VIP points or gems. A negative
            // number, or one past the counters, is only logged.
            gd->INAPP[static_cast<std::size_t>(product)] =
                eng::sat_add(gd->INAPP[static_cast<std::size_t>(product)], 1);
            gd->INAPP_BUY = eng::sat_add(gd->INAPP_BUY, 1);
            gsm->PlayerData_Save(false);
        } else {
            eng::log_info("shop: product " + std::to_string(product) + " has no contents; nothing granted");
        }
        // Reached from both branches, so a product without contents does not leave the overlay up.
        TOLOADING_END();
        return;
    }
    const Product& p = kContents[product];
    EffectManager* fx = EffectManager::instance;
    const Event_Main* ev = Event_Main::instance;
    const bool event_material = ev != nullptr && ev->ON_Event_Drop_Event_Material;
    // The event is read once at the top, so the material added and the cell shown agree. The 0 for
    // no event is never used, as add_event_material returns first.
    const int event_index = event_material ? ev->Drop_Event_Material_Index : 0;
    // The four cells of the packs' popup; a cell of kind 0 and index 0 stays hidden.
    std::vector<int> kinds(4, 0), indexes(4, 0), counts(4, 0);
    // `c` is not checked and must be 0 to 3, the size of the three lists.
    auto cell = [&](std::size_t c, int kind, int index, int count) {
        kinds[c] = kind;
        indexes[c] = index;
        counts[c] = count;
    };
    // Adds the material and fills its cell in one step, so the popup shows what was added. The
    // caller passes the first free cell: 3 for product 8, 2 for products 10 and 11. With no event
    // the cell keeps its zeros and stays hidden.
    auto add_event_material = [&](std::size_t c) {
        if (!event_material) return;
        gsm->Plus_Material(event_index, kEventMaterialCount);
        cell(c, 0, event_index, kEventMaterialCount);
    };
    VIP_IAP_PLUS(p.vip);
    switch (product) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 5:
        case 6:
        case 7:
            // Only the popup is made here; the gems themselves are added after the switch, as for
            // every product.
            if (fx != nullptr) fx->TOPOPUP_GETGEM(p.gems);
            break;
        case 4:
            // An increment, so each further grant of product 4 raises the level by one more.
            gd->Ability_Lv[6] = eng::sat_add(gd->Ability_Lv[6], 1);
            if (fx != nullptr) fx->SystemMessage(lang_text(470) + " " + lang_text(268), kMessageColour);
            break;
        case 8:
            gsm->Get_Skin_Ticket(220);
            grant_skin(kPackSkin);
            cell(0, 99, 1, p.gems);
            cell(1, 99, 2, 220);
            cell(2, 2, kPackSkin, 1);
            add_event_material(3);
            if (fx != nullptr) fx->Make_Popup_Get_Item_4_IAP(kinds, indexes, counts);
            break;
        case 9: {
            static constexpr int kMats[5][2] = {{25, 200}, {26, 100}, {27, 70}, {28, 50}, {29, 20}};
            // The same five pairs as case 9 of product_cells.
            for (const auto& m : kMats) gsm->Plus_Material(m[0], m[1]);
            if (fx != nullptr) fx->SystemMessage_Package(1);
            break;
        }
        case 10:
            gsm->GetGold(25000000);
            cell(0, 99, 1, p.gems);
            cell(1, 99, 0, 25000000);
            add_event_material(2);
            if (fx != nullptr) fx->Make_Popup_Get_Item_4_IAP(kinds, indexes, counts);
            break;
        case 11:
            gsm->Plus_Material(35, 5000);
            cell(0, 99, 1, p.gems);
            cell(1, 0, 35, 5000);
            add_event_material(2);
            if (fx != nullptr) fx->Make_Popup_Get_Item_4_IAP(kinds, indexes, counts);
            break;
        case 12:
            gsm->Get_Skin_Ticket(55);
            gsm->GetGold(250000);
            gsm->Plus_Material(25, 55);
            if (fx != nullptr) fx->SystemMessage_Package(4);
            break;
        case 13:
            // Assignments, not increments: granting product 13 twice in a row leaves these three
            // values the same, while its gems, VIP points and counters add up again. They are set
            // before the drone is refreshed, because it re-reads them.
            gd->Artipact_Unlock[12] = true;
            gd->Artipact_Unlock[13] = true;
            gd->Artipact_Lv[0] = 12;
            // The battle drone re-reads which drone flies.
            if (eng::Node* drone = gsm->DroneOb.get(world())) {
                if (auto* d = drone->get<Set_Drone_Ob_Start>()) d->SetDrone_Ob();
            }
            if (fx != nullptr) fx->SystemMessage_Package(5);
            break;
        default:
            // 14..17: the level packs and passes, claimed step by step on their rows.
            if (fx != nullptr) {
                // Products 14 to 17 are shown to the player as 1 to 4.
                fx->SystemMessage(lang_text(479) + " - " + std::to_string(product - 13) + " " + lang_text(268),
                                  kMessageColour);
            }
            break;
    }
    // For every product: the gems (this saves, also with none), the counters, the refresh.
    gsm->GetGem(p.gems);
    // The save made with the gems comes before these counters are raised, so the second save below
    // is needed to store them. The index fits, as `product` is below 18 here and the record keeps
    // 20 counters.
    gd->INAPP[static_cast<std::size_t>(product)] = eng::sat_add(gd->INAPP[static_cast<std::size_t>(product)], 1);
    gd->INAPP_BUY = eng::sat_add(gd->INAPP_BUY, 1);
    if (fx != nullptr) fx->AudioPlay(1);
    gsm->PlayerData_Save(false);
    // The rows and the page are redrawn after the save, and the overlay goes only when they
    // already show the new state.
    CheckInAppBtn();
    SETUI_ONOFF();
    TOLOADING_END();
    if (DataStreamManager* stream = world().services().get<DataStreamManager>()) stream->Set_Change_Max_Time();
}

// ---------------------------------------------------------------- level packs and passes

int Shop_Script::Need_Lv(int pack, int step) {
    // Steps 0 to 19 are looked up. Any other step, an unknown pack or a missing rule book gives
    // -1, which claim_step takes as a refusal and not as a level that everyone has reached.
    const DataBaseScript* book = DataBaseScript::instance;
    if (book == nullptr || step < 0 || step >= 20) return -1;
    const auto k = static_cast<std::size_t>(step);
    switch (pack) {
        case 1: return book->GOAL_LV_1[k];
        case 2: return book->GOAL_LV_2[k];
        case 3: return book->GOAL_LV_3[k];
        case 4: return book->GOAL_LV_4[k];
        default: return -1;
    }
}

// The number 1 to 4 selects both the level table and the claimed flags, so it has to match the
// handler's own pack or pass.
void Shop_Script::get_reward_goalpack(int step) { claim_pack(1, step); }
void Shop_Script::get_reward_goalpack_2(int step) { claim_pack(2, step); }
void Shop_Script::get_reward_goalpack_3(int step, bool free) { claim_pass(3, step, free); }
void Shop_Script::get_reward_goalpack_4(int step, bool free) { claim_pass(4, step, free); }

// The step's level and its claimed flag are tested here, not only by the
// row's hidden button: no step pays twice.
bool Shop_Script::claim_step(int pack, int step, bool free,
                             const std::function<std::vector<int>(const DataBaseScript&)>& reward,
                             const std::function<void(GameScript_GSM&, const std::vector<int>&)>& pay) {
    // Every refusal comes before the first change, so a false result means that nothing was
    // marked, paid or saved.
    if (!State_Manager::gate_open()) return false;
    GameScript_GSM* gsm = GameScript_GSM::instance;
    const DataBaseScript* book = DataBaseScript::instance;
    GameData* gd = record();
    if (gsm == nullptr || book == nullptr || gd == nullptr) return false;
    if (step < 0 || step > 9) return false;
    const int need = Need_Lv(pack, step);
    // Reaching the level exactly is enough: a step that needs level 30 opens at 30 and is refused
    // at 29.
    if (need < 0 || gd->playerLevel < need) return false;
    // The free and the paid track of a pass have flags of their own, so the same step can be
    // claimed once on each. Packs 1 and 2 have one track and ignore `free`.
    std::array<bool, 20>* claimed = nullptr;
    switch (pack) {
        case 1: claimed = &gd->GOALPACK_1_END; break;
        case 2: claimed = &gd->GOALPACK_2_END; break;
        case 3: claimed = free ? &gd->GOALPACK_3_FREE_END : &gd->GOALPACK_3_END; break;
        case 4: claimed = free ? &gd->GOALPACK_4_FREE_END : &gd->GOALPACK_4_END; break;
        default: return false;
    }
    const auto k = static_cast<std::size_t>(step);
    if ((*claimed)[k]) return false;
    // Asked only after the flag test, because reading a pass reward can open the full-inventory
    // popup, which would be out of place on a step already claimed.
    const std::vector<int> r = reward(*book);
    if (r.empty()) return false;
    (*claimed)[k] = true;
    // The flag is already set at this point. A save made while paying, such as the one that comes
    // with the gems, therefore stores the step as claimed, and a second claim arriving meanwhile
    // is refused.
    pay(*gsm, r);
    gsm->PlayerData_Save(false);
    CheckInAppBtn();
    SETUI_ONOFF();
    return true;
}

// One step of level pack 1 or 2.
bool Shop_Script::claim_pack(int pack, int step) {
    // Keeps the pass numbers out: claim_step would accept 3 or 4 and mark a pass step for a pack's
    // reward.
    if (pack != 1 && pack != 2) return false;
    const bool claimed = claim_step(
        pack, step, false,
        [&](const DataBaseScript& book) {
            std::vector<int> r = book.Get_LVPACK_GET_ITEMS(pack, step);
            // The payment reads r[0] to r[3] without testing, so a shorter list is turned into the
            // empty one that refuses the claim.
            return r.size() < 4 ? std::vector<int>{} : r;
        },
        [&](GameScript_GSM& gsm, const std::vector<int>& r) {
            // The values are gems, gold, a material's index and a count. For example {100, 5000,
            // 25, 10} pays 100 gems, 5000 gold and, in pack 1, ten of material 25; in pack 2 the
            // ten are skin tickets.
            gsm.GetGem(r[0]);
            gsm.GetGold(r[1]);
            // Pack 2's third value is only its row's icon: the reward is skin tickets.
            if (pack == 1) {
                gsm.Plus_Material(r[2], r[3]);
            } else {
                gsm.Get_Skin_Ticket(r[3]);
            }
        });
    if (EffectManager* fx = EffectManager::instance; claimed && fx != nullptr)
        fx->SystemMessage_Package(pack == 1 ? 14 : 15);
    return claimed;
}

// One track of a step of pass 3 or 4.
bool Shop_Script::claim_pass(int pass, int step, bool free) {
    if (pass != 3 && pass != 4) return false;
    const bool claimed = claim_step(
        pass, step, free,
        [&](const DataBaseScript& book) {
            std::vector<int> r = book.Get_LVPACK_GET_ITEM_One(pass, step, free);
            // The payment needs three values, so a shorter reward refuses the claim.
            if (r.size() < 3) return std::vector<int>{};
            // A weapon needs a free inventory slot; nothing is marked without one.
            if (r[0] == 1 && !rule_safe::call([&] { return book.Check_Can_Draw_Weapon(1); }, false, "weapon room")) {
                // A room check that fails counts as no room, since its fallback is false. The
                // empty list stops claim_step before it sets the flag, so the player can make room
                // and claim the step later.
                if (EffectManager* fx = EffectManager::instance) fx->Popup_Msg_Full_Inven();
                return std::vector<int>{};
            }
            return r;
        },
        [](GameScript_GSM& gsm, const std::vector<int>& r) { gsm.Get_Item_Lobby(r[0], r[1], r[2], true); });
    // `claimed` is tested so that a refused step makes no success sound.
    if (EffectManager* fx = EffectManager::instance; claimed && fx != nullptr) fx->AudioPlay_Success(0);
    return claimed;
}

// Has each row of the packs and passes redraw itself. It must run after the record changes, as it
// does after a grant, a claim and the daily reward. References that do not resolve are skipped, so
// it can be called when some rows are not there. The two loops differ only in the row type.
void Shop_Script::CheckInAppBtn() {
    eng::World& w = world();
    for (const auto* rows : {&Invens_Goalpack_1, &Invens_Goalpack_2}) {
        for (const auto& r : *rows) {
            if (Btn_Lvpacks* row = r.get(w)) row->SetUI();
        }
    }
    for (const auto* rows : {&Invens_Goalpack_3, &Invens_Goalpack_4}) {
        for (const auto& r : *rows) {
            if (Btn_Lvpacks_Pass* row = r.get(w)) row->SetUI();
        }
    }
}
