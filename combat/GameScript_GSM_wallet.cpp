// Spending and granting on behalf of every lobby screen, and the item grants.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <variant>

#include "combat/GameScript_GSM.hpp"
#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "engine/log.hpp"
#include "engine/saturate.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Eq.hpp"
#include "rules/RuleSafe.hpp"

namespace {

// 0.01 held in single precision and widened: exactly 100 gold spent adds 0.
constexpr double kHvirusPerGold = static_cast<double>(0.01f);

using eng::sat_add;

// Truncation is per call, so the split of a spend matters: 199 gold gives 1, and two such spends
// give 2, while 398 gold in one call gives 3.
double hvirus_of_gold(double g) { return std::trunc(g * kHvirusPerGold); }

// A grant never takes away: a negative amount from data or a caller counts as
// nothing (spending goes through the Minus operations).
long long grant(long long n) { return n > 0 ? n : 0; }
// NaN fails the comparison as well and is granted as 0, so it cannot spread into GOLD.
double grant(double n) { return n > 0.0 ? n : 0.0; }

}  // namespace

// An index out of range reads as 0 without a log entry, the same answer as an empty stock; a
// caller that must tell the two apart checks the range first, as can_pay does.
int GameScript_GSM::Now_Material(int matnumb_) const {
    if (matnumb_ < 0 || matnumb_ >= kMaterials) return 0;
    return MATERIAL_HAVE[static_cast<std::size_t>(matnumb_)];
}

bool GameScript_GSM::valid_material(int i, const char* what) const {
    if (i >= 0 && i < kMaterials) return true;
    eng::log_error(std::string(what) + ": material number " + std::to_string(i) + " is outside 0..99");
    return false;
}

// Does not test the balance: purchase calls it only after can_pay has passed. The three totals
// move together, so 250 gold spent lowers GOLD by 250, raises USED_GOLD by 250 and HVIRUS by 2.
// Neither a save nor a label refresh happens here.
void GameScript_GSM::Minus_Gold(double m_gold) {
    GOLD -= m_gold;
    HVIRUS += hvirus_of_gold(m_gold);
    USED_GOLD += m_gold;
}

void GameScript_GSM::Minus_Gem(int m_gem) {
    // Widened before the sign is flipped, because negating the lowest int would overflow.
    GEM = sat_add(GEM, -static_cast<long long>(m_gem));
    HVIRUS += m_gem;
    USED_GEM += m_gem;
}

void GameScript_GSM::Minus_Material(int mat_index_, int mat_minus_numb) {
    if (!valid_material(mat_index_, "Minus_Material")) return;
    int& m = MATERIAL_HAVE[static_cast<std::size_t>(mat_index_)];
    m = sat_add(m, -static_cast<long long>(mat_minus_numb));
}

void GameScript_GSM::Minus_Sp(int m_sp) { SP = sat_add(SP, -static_cast<long long>(m_sp)); }

// Changes only the count in memory, whatever the material number, so the caller has to save.
// Get_Materials is the variant that asks for a save itself.
void GameScript_GSM::Plus_Material(int mat_index_, int mat_plus_numb) {
    if (!valid_material(mat_index_, "Plus_Material")) return;
    int& m = MATERIAL_HAVE[static_cast<std::size_t>(mat_index_)];
    m = sat_add(m, grant(static_cast<long long>(mat_plus_numb)));
}

// Materials numbered 15 and above are rare enough to save at once.
void GameScript_GSM::GetMaterial(int gm_) { Get_Materials(gm_, 1); }

void GameScript_GSM::Get_Materials(int index_, int numb_) {
    if (!valid_material(index_, "Get_Materials")) return;
    int& m = MATERIAL_HAVE[static_cast<std::size_t>(index_)];
    m = sat_add(m, grant(static_cast<long long>(numb_)));
    // request_save only sets a flag while the world is stepping, so several pickups in one step
    // can share one save; outside a step the save runs here, after the count has changed.
    if (index_ > 14) request_save();
}

void GameScript_GSM::GetGold(int gg_) { GetGold_Double(static_cast<double>(gg_)); }

// Gold is credited and shown but not saved; a caller that must keep it saves afterwards, as
// withdraw_gold does.
void GameScript_GSM::GetGold_Double(double plus_) {
    GOLD += grant(plus_);
    SetUI_Material();
    run(&GSM_Hooks::ani_gold);
}

void GameScript_GSM::GetGem(int gg_) {
    GEM = sat_add(GEM, grant(static_cast<long long>(gg_)));
    request_save();
    SetUI_Material();
    run(&GSM_Hooks::ani_gem);
}

// GetGem without the save request, for callers such as Get_Item_Lobby that grant first and leave
// the save to whoever called them.
void GameScript_GSM::GetGem_no_Save(int gg_) {
    GEM = sat_add(GEM, grant(static_cast<long long>(gg_)));
    SetUI_Material();
    run(&GSM_Hooks::ani_gem);
}

void GameScript_GSM::Plus_Sp() { SP = sat_add(SP, 1); }

void GameScript_GSM::Reset_Sp() {
    if (env_.book == nullptr) return;
    // The points are recomputed from the book's total rather than added up, and the current SP is
    // the fallback, so a failing rule leaves the player's points as they were.
    SP = rule_safe::call([&] { return env_.book->Get_Total_Stat_Point(); }, SP, "Reset_Sp");
}

void GameScript_GSM::Plus_HVIRUS(int plus_hv) { HVIRUS += plus_hv; }

void GameScript_GSM::Plus_HVIRUS_Gold(double used_gold_) { HVIRUS += hvirus_of_gold(used_gold_); }

// Negative amounts are let through on purpose, unlike in Plus_Material: purchase spends tickets by
// passing a minus. No cap is applied, so a grant may exceed the limit Charge_All_Ticket fills up
// to. An unknown mode changes nothing.
void GameScript_GSM::Plus_Ticket(int mode_, int plus_numb_) {
    switch (mode_) {
        case 0: OCCUPATION_TICKET = sat_add(OCCUPATION_TICKET, plus_numb_); break;
        case 1: RAIDTICKET = sat_add(RAIDTICKET, plus_numb_); break;
        case 2: DEFENSE_TICKET = sat_add(DEFENSE_TICKET, plus_numb_); break;
        case 3: EVENT_TICKET = sat_add(EVENT_TICKET, plus_numb_); break;
        default: break;
    }
}

void GameScript_GSM::Get_Skin_Ticket(int numb_) {
    if (GameData* gd = record()) gd->Skin_Ticket = sat_add(gd->Skin_Ticket, numb_);
}

namespace {

// Fields that a currency does not use are compared too, so two gold parts are added together only
// if their material, mode and held are left equal.
bool same_source(const GSM_Price& a, const GSM_Price& b) {
    return a.in == b.in && a.material == b.material && a.mode == b.mode && a.held == b.held;
}

// The largest amount a part may ask: what its currency can hold.
double ceiling_of(const GSM_Price& p) {
    // This bound is what makes the casts to int in purchase valid; a double holds the value
    // exactly.
    constexpr double kInt = std::numeric_limits<int32_t>::max();
    if (p.in == GSM_Price::In::Gold) return std::numeric_limits<double>::max();
    if (p.in == GSM_Price::In::Count && std::holds_alternative<double*>(p.held))
        return std::numeric_limits<double>::max();
    return kInt;
}

}  // namespace

// Tests the whole price and changes nothing, so a purchase is paid in full or not at all. An empty
// list counts as payable.
bool GameScript_GSM::can_pay(std::span<const GSM_Price> parts) const {
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const GSM_Price& p = parts[i];
        // NaN would slip through both comparisons, hence the finite test. It runs before the Free
        // check, so even a free part needs a sensible amount.
        if (!std::isfinite(p.amount) || p.amount < 0.0 || p.amount > ceiling_of(p)) {
            eng::log_error("purchase refused: a price of " + std::to_string(p.amount) +
                           " is negative or too large to pay");
            return false;
        }
        if (p.in == GSM_Price::In::Free) continue;
        // Parts that take from the same place are tested together, once, at the first of them.
        double total = 0.0;
        // With parts of 300 gems, 50 gold and 400 gems, the first part sums to 700 and is tested
        // against GEM; the third finds an earlier match and is skipped. Tested singly, 300 and 400
        // would both pass with only 600 held.
        bool first = true;
        for (std::size_t j = 0; j < parts.size(); ++j) {
            if (!same_source(parts[j], p)) continue;
            if (j < i) first = false;
            total += parts[j].amount;
        }
        if (!first) continue;
        // Parts that fit singly can still exceed the currency together, and two huge gold amounts
        // can add up to infinity; both end here.
        if (total > ceiling_of(p)) return false;
        double held = 0.0;
        switch (p.in) {
            case GSM_Price::In::Free: break;
            case GSM_Price::In::Gold: held = GOLD; break;
            case GSM_Price::In::Gem: held = GEM; break;
            case GSM_Price::In::Sp: held = SP; break;
            case GSM_Price::In::Material:
                // Needed although Now_Material checks the range: its 0 for a bad index would let a
                // price of 0 pass.
                if (p.material < 0 || p.material >= kMaterials) return false;
                held = Now_Material(p.material);
                break;
            case GSM_Price::In::Ticket:
                switch (p.mode) {
                    case 0: held = OCCUPATION_TICKET; break;
                    case 1: held = RAIDTICKET; break;
                    case 2: held = DEFENSE_TICKET; break;
                    case 3: held = EVENT_TICKET; break;
                    default: return false;
                }
                break;
            case GSM_Price::In::Skin_Ticket: {
                const GameData* gd = record();
                if (gd == nullptr) return false;
                held = gd->Skin_Ticket;
                break;
            }
            case GSM_Price::In::Count:
                // A null pointer is refused here, which is why purchase can dereference the same
                // pointer without testing it.
                if (const auto* d = std::get_if<double*>(&p.held); d != nullptr && *d != nullptr) held = **d;
                else if (const auto* n = std::get_if<int32_t*>(&p.held); n != nullptr && *n != nullptr) held = **n;
                else return false;
                break;
        }
        // Written as a negation so that a NaN balance is refused too.
        if (!(held >= total)) return false;
    }
    return true;
}

// The order is fixed: test the price, roll, take the payment, apply the goods, save, refresh.
// Saving after apply puts the payment and what it bought into the same save.
bool GameScript_GSM::purchase(std::span<const GSM_Price> parts, const GSM_Step& step) {
    if (!can_pay(parts)) return false;
    // Rolled before anything is taken, so a failed roll costs nothing. The price is not tested
    // again afterwards, so the roll must leave the paying balances and the held pointers alone.
    if (step.roll && !step.roll()) return false;
    // Each amount fits its currency: can_pay bounds it by what the wallet holds.
    for (const GSM_Price& p : parts) {
        switch (p.in) {
            case GSM_Price::In::Free: break;
            case GSM_Price::In::Gold: Minus_Gold(p.amount); break;
            case GSM_Price::In::Gem: Minus_Gem(static_cast<int>(p.amount)); break;
            case GSM_Price::In::Sp: Minus_Sp(static_cast<int>(p.amount)); break;
            case GSM_Price::In::Material: Minus_Material(p.material, static_cast<int>(p.amount)); break;
            case GSM_Price::In::Ticket: Plus_Ticket(p.mode, -static_cast<int>(p.amount)); break;
            case GSM_Price::In::Skin_Ticket:
                if (GameData* gd = record()) gd->Skin_Ticket -= static_cast<int>(p.amount);
                break;
            case GSM_Price::In::Count:
                if (double* const* d = std::get_if<double*>(&p.held)) **d -= p.amount;
                else if (int32_t* const* n = std::get_if<int32_t*>(&p.held)) **n -= static_cast<int32_t>(p.amount);
                break;
        }
    }
    // Lets By_Apply see whether apply has already saved. A save that apply merely requested during
    // a step does not raise the counter, so purchase saves itself, and that save clears the
    // request.
    const long long saves_before = saves_made_;
    if (step.apply) step.apply();
    switch (step.save) {
        case GSM_Save::Plain: PlayerData_Save(false); break;
        case GSM_Save::Power_Toast: PlayerData_Save(true); break;
        case GSM_Save::Hero: PlayerData_Save_and_Player_Data_Chanage(true); break;
        case GSM_Save::Hero_Quiet: PlayerData_Save_and_Player_Data_Chanage(false); break;
        case GSM_Save::By_Apply:
            if (saves_made_ == saves_before) PlayerData_Save(false);
            break;
    }
    if (step.refresh) step.refresh();
    return true;
}

void GameScript_GSM::Get_Exp_Pro(int type_, int eq_index_, int plus_numb_) {
    if (env_.eq == nullptr) return;
    rule_safe::run([&] { env_.eq->toGetExp_Pro(type_, eq_index_, plus_numb_); }, "Get_Exp_Pro");
}

void GameScript_GSM::withdraw_gold() {
    GameData* gd = record();
    if (gd == nullptr) return;
    // Gold from both record fields is moved into the wallet, for example 1200 and 300.5 as 1500.5.
    // They are zeroed before the save, so the same gold cannot be withdrawn twice.
    const double legacy = static_cast<double>(gd->gold) + gd->Added_Gold;
    if (!(legacy > 0.0)) return;
    GetGold_Double(legacy);
    gd->gold = 0;
    gd->Added_Gold = 0.0;
    PlayerData_Save(false);
    hook (&GSM_Hooks::audio_success)(0);
}

// ---- item grants ----

// The first empty slot of the inventory (slots 1 to the inventory size); 0
// when it is full. The slot rule looks past the inventory's last slot into
// the spare entries of the save array, so a slot above the size is full too.
int GameScript_GSM::free_weapon_slot() const {
    if (env_.book == nullptr) return 0;
    const int slot = rule_safe::call([&] { return env_.book->Check_Weapon_Inven_Gloval(); }, 0, "weapon slot");
    const int size = env_.book->Max_Weapon_Inven();
    return slot >= 1 && slot <= size ? slot : 0;
}

// Entry 0 is skipped because slots start at 1, while spare entries above the inventory size are
// counted. Without a record the result is -1, distinct from 0 for a weapon not held.
int GameScript_GSM::weapon_count(int w) const {
    const GameData* gd = record();
    if (gd == nullptr) return -1;
    return static_cast<int>(std::count(gd->Weapon_Inven.begin() + 1, gd->Weapon_Inven.end(), w));
}

// Every check comes before the first write, so a refusal leaves the record unchanged and was_new
// unset. The caller saves.
bool GameScript_GSM::grant_weapon(int index_, bool* was_new) {
    GameData* gd = record();
    if (gd == nullptr) return false;
    const bool known = env_.tables == nullptr || env_.tables->refWeapons.contains(index_);
    if (index_ <= 0 || index_ >= static_cast<int>(gd->Weapon_Book.size()) || !known) {
        eng::log_error("weapon grant: no weapon " + std::to_string(index_));
        return false;
    }
    const int slot = free_weapon_slot();
    if (slot == 0) {
        run(&GSM_Hooks::popup_full_inventory);
        return false;
    }
    const auto s = static_cast<std::size_t>(slot);
    gd->Weapon_Inven[s] = index_;
    // Cleared so that the new weapon inherits nothing from what the slot held before.
    gd->Weapon_Inven_Plus[s] = 0;
    gd->Weapon_Inven_Sp[s] = 0;
    auto book = gd->Weapon_Book[static_cast<std::size_t>(index_)];
    // Has to be read before the book entry is set, or no weapon would ever count as new.
    if (was_new != nullptr) *was_new = !book;
    gd->Weapon_Book[static_cast<std::size_t>(index_)] = true;
    return true;
}

void GameScript_GSM::grant_skin(int index_) {
    GameData* gd = record();
    if (gd == nullptr) return;
    if (index_ <= 0 || index_ >= static_cast<int>(gd->Skin_Bool.size())) {
        eng::log_error("skin grant: no skin " + std::to_string(index_));
        return;
    }
    const auto i = static_cast<std::size_t>(index_);
    if (gd->Skin_Bool[i]) {
        // Only repeats are counted: starting from nothing, three grants of one skin leave it owned
        // with Skin_Have at 2.
        gd->Skin_Have[i] = sat_add(gd->Skin_Have[i], 1);
    } else {
        gd->Skin_Bool[i] = true;
        gd->Skin_Book[i] = true;
    }
}

// None of the grants chosen here saves, gems included, so a caller can hand out several items and
// save once.
void GameScript_GSM::Get_Item_Lobby(int eq_type_, int eq_index_, int eq_numb_, bool bool_with_popup_) {
    bool granted = true;
    switch (eq_type_) {
        case 0: Plus_Material(eq_index_, eq_numb_); break;
        case 1: granted = grant_weapon(eq_index_, nullptr); break;
        case 2: grant_skin(eq_index_); break;
        case 99:
            if (eq_index_ == 0) GetGold(eq_numb_);
            else if (eq_index_ == 1) GetGem_no_Save(eq_numb_);
            else if (eq_index_ == 2) Get_Skin_Ticket(eq_numb_);
            break;
        default: break;
    }
    // A weapon that found no room was not granted: its popup would lie.
    if (bool_with_popup_ && granted) hook (&GSM_Hooks::popup_eq_draw_1x)(eq_type_, eq_index_, eq_numb_);
}

// False covers both a weapon already in the book and one that was not granted at all.
bool GameScript_GSM::Get_Wp(int index_) {
    bool was_new = false;
    if (!grant_weapon(index_, &was_new)) return false;
    return was_new;
}

void GameScript_GSM::GetWeapon_Scroll(int snumb_) {
    GameData* gd = record();
    if (gd == nullptr) return;
    if (snumb_ <= 0 || snumb_ >= static_cast<int>(gd->Unlock_Weapon.size())) {
        eng::log_error("weapon scroll: no weapon " + std::to_string(snumb_));
        return;
    }
    const auto w = static_cast<std::size_t>(snumb_);
    // The first scroll unlocks the weapon; a repeat becomes one material chosen by the weapon's
    // star.
    if (!gd->Unlock_Weapon[w]) {
        gd->Unlock_Weapon[w] = true;
        hook (&GSM_Hooks::blueprint_message)(snumb_);
    } else if (env_.tables != nullptr && env_.book != nullptr) {
        const int mat = rule_safe::call(
            [&] { return env_.book->Get_Material_Index_Blueprint_Star(env_.tables->refWeapons.at(snumb_).W_STAR); }, -1,
            "weapon scroll");
        // A failed lookup gives -1, and the first test stops it before valid_material would log it
        // a second time.
        if (mat >= 0 && valid_material(mat, "weapon scroll")) Plus_Material(mat, 1);
    }
    run(&GSM_Hooks::ui_toclose);
    PlayerData_Save(false);
}
