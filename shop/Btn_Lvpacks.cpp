/*
 * Fills the rows of the level packs and passes from the save record and the rule book, and
 * forwards claim presses to the shop. SetUI stores the level, rewards and claimed flags it drew in
 * the row itself. The pass handlers rely on that stored state to decide whether a press counts,
 * whereas the level pack handler passes its step on without a level test. Nothing here writes to
 * the record, so a claim shows in the row only after another SetUI.
 */
#include "shop/Btn_Lvpacks.hpp"

#include <string>

#include "combat/UI_EQ.hpp"
#include "data/DataManager.hpp"
#include "data/Table_Text.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/State_Manager.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleSafe.hpp"
#include "shop/Shop_Script.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"
#include "ui/unavailable.hpp"

namespace {

constexpr int kStepTitle = 382;       // "Reach Level"
constexpr int kSkinTicketIcon = 100;  // pack 2's third value

// Null without a keeper or a loaded record, in which case SetUI leaves the row as it was. The
// pointer leads into the keeper's own data, so it is fetched anew for each refresh and not stored.
const GameData* record() {
    const DataManager* keeper = DataManager::Instance();
    return keeper != nullptr && keeper->has_record() ? &keeper->gameData : nullptr;
}

// A reference that does not resolve is skipped, so a row may leave out nodes it does not use.
void show(eng::World& w, const NodeRef& r, bool on) {
    if (eng::Node* n = r.get(w)) n->set_active(on);
}

std::string step_title(int need) { return "[Lv." + std::to_string(need) + "] " + lang_text(kStepTitle); }

// Packs 1 and 2 have a single track and ignore the free argument. An unknown pack or a step
// outside 0..19 reads as unclaimed; the range test comes before the cast, which would turn a
// negative step into a huge index.
bool claimed(const GameData& gd, int pack, int step, bool free) {
    if (step < 0 || step >= 20) return false;
    const auto k = static_cast<std::size_t>(step);
    switch (pack) {
        case 1: return gd.GOALPACK_1_END[k];
        case 2: return gd.GOALPACK_2_END[k];
        case 3: return free ? gd.GOALPACK_3_FREE_END[k] : gd.GOALPACK_3_END[k];
        case 4: return free ? gd.GOALPACK_4_FREE_END[k] : gd.GOALPACK_4_END[k];
        default: return false;
    }
}

}  // namespace

// ---------------------------------------------------------------- level packs

Btn_Lvpacks::Btn_Lvpacks() { on_message("get_reward_goalpack", &Btn_Lvpacks::get_reward_goalpack); }

void Btn_Lvpacks::SetUI() {
    eng::World& w = world();
    const GameData* gd = record();
    const DataBaseScript* book = DataBaseScript::instance;
    if (gd == nullptr || book == nullptr) return;
    Now_Lv = gd->playerLevel;
    GET_REWARD_DATA = book->Get_LVPACK_GET_ITEMS(Lvpack_Numb, Numb);
    // The four reads below need gems, gold, material number and amount, in that order. A shorter
    // list leaves the widgets untouched.
    if (GET_REWARD_DATA.size() < 4) return;
    Get_Gem = GET_REWARD_DATA[0];
    Get_Gold = GET_REWARD_DATA[1];
    Get_Mat_Index = GET_REWARD_DATA[2];
    Get_Mat_Numb = GET_REWARD_DATA[3];
    Need_Lv = Shop_Script::Need_Lv(Lvpack_Numb, Numb);
    Bool_Getted = claimed(*gd, Lvpack_Numb, Numb, false);

    if (ui::Label* l = Label_Name.get(w)) l->set_text(step_title(Need_Lv));
    // Numb counts from zero: step 0 reads "1 / 10" and step 9 reads "10 / 10".
    if (ui::Label* l = Label_Num.get(w)) l->set_text(std::to_string(Numb + 1) + " / 10");
    const auto plus = [book](int v) { return "+" + book->Get_String_Number_Gold(static_cast<double>(v)); };
    if (ui::Label* l = Label_Get_Gem.get(w)) l->set_text(plus(Get_Gem));
    if (ui::Label* l = Label_Get_Gold.get(w)) l->set_text(plus(Get_Gold));
    if (ui::Label* l = Label_Get_Material.get(w)) l->set_text(plus(Get_Mat_Numb));
    // Pack 2's third value (100) stands for its skin tickets: no material has that number.
    const bool tickets = Get_Mat_Index == kSkinTicketIcon;
    if (ui::Sprite* s = Sprite_Icon_Material.get(w))
        s->set_sprite_name(tickets ? "icon_skin_ticket" : "m_" + std::to_string(Get_Mat_Index));
    // Tickets skip the colour lookup, since their number belongs to no material. For the rest, a
    // lookup that throws is logged and gives white, so the refresh still gets to the buttons
    // below.
    const ui::Color tint = tickets ? ui::Color::white()
                                   : rule_safe::call([&] { return book->Get_Color_Material(Get_Mat_Index); },
                                                     ui::Color::white(), "colour");
    for (const auto& f : Sprite_Frame_Get_Materia) {
        if (ui::Sprite* s = f.get(w)) s->set_color(tint);
    }

    // A negative Need_Lv means not reached; without the first test, any player level would pass
    // it.
    const bool reached = Need_Lv >= 0 && Now_Lv >= Need_Lv;
    // Exactly one of the three states is on. With Need_Lv 10, level 9 shows the lock; level 10
    // shows Btn_Get, or Btn_Getted once the step is claimed.
    show(w, Btn_Locked, !reached);
    show(w, Btn_Getted, reached && Bool_Getted);
    show(w, Btn_Get, reached && !Bool_Getted);
    if (ui::Sprite* s = Sprite_Btn_Get.get(w)) s->set_alpha(1.0f);
}

// Each pack has its own shop method, and a pack number other than 1 or 2 does nothing.
void Btn_Lvpacks::get_reward_goalpack() {
    if (!State_Manager::gate_open()) return;
    Shop_Script* shop = Shop_Script::instance;
    if (shop == nullptr) return;
    if (Lvpack_Numb == 1) {
        shop->get_reward_goalpack(Numb);
    } else if (Lvpack_Numb == 2) {
        shop->get_reward_goalpack_2(Numb);
    }
}

// ---------------------------------------------------------------- passes

Btn_Lvpacks_Pass::Btn_Lvpacks_Pass() {
    on_message("get_reward_goalpack", &Btn_Lvpacks_Pass::get_reward_goalpack);
    on_message("get_reward_goalpack_free", &Btn_Lvpacks_Pass::get_reward_goalpack_free);
}

void Btn_Lvpacks_Pass::SetUI() {
    eng::World& w = world();
    const GameData* gd = record();
    const DataBaseScript* book = DataBaseScript::instance;
    if (gd == nullptr || book == nullptr) return;
    Now_Lv = gd->playerLevel;
    GET_REWARD_DATA_FREE = book->Get_LVPACK_GET_ITEM_One(Lvpack_Numb, Numb, true);
    GET_REWARD_DATA_BUY = book->Get_LVPACK_GET_ITEM_One(Lvpack_Numb, Numb, false);
    // Set_Eq takes three values per cell. The two tracks are checked separately, so a short list
    // on one leaves only that cell as it was.
    if (GET_REWARD_DATA_FREE.size() >= 3) {
        if (UI_EQ* c = Item_Free.get(w))
            c->Set_Eq(GET_REWARD_DATA_FREE[0], GET_REWARD_DATA_FREE[1], GET_REWARD_DATA_FREE[2]);
    }
    if (GET_REWARD_DATA_BUY.size() >= 3) {
        if (UI_EQ* c = Item_Buy.get(w))
            c->Set_Eq(GET_REWARD_DATA_BUY[0], GET_REWARD_DATA_BUY[1], GET_REWARD_DATA_BUY[2]);
    }
    Need_Lv = Shop_Script::Need_Lv(Lvpack_Numb, Numb);
    Bool_Getted = claimed(*gd, Lvpack_Numb, Numb, false);
    // For packs 1 and 2 both flags come out equal, as claimed() ignores the track there.
    Bool_Getted_Free = claimed(*gd, Lvpack_Numb, Numb, true);
    if (ui::Label* l = Label_Name.get(w)) l->set_text(step_title(Need_Lv));

    // A pass row never shows its lock. Below the step's level the claim buttons stay visible and
    // are made unpressable by the loop at the end.
    show(w, Btn_Locked, false);
    show(w, Btn_Getted, Bool_Getted);
    show(w, Btn_Get, !Bool_Getted);
    show(w, Btn_Getted_Free, Bool_Getted_Free);
    show(w, Btn_Get_Free, !Bool_Getted_Free);
    // Both claim handlers test this stored flag. It starts false and changes only here, so after a
    // level-up the row refuses presses until its next refresh.
    Bool_Can_Get = Need_Lv >= 0 && Now_Lv >= Need_Lv;
    for (const auto& s : Sprite_Btn_Get) {
        // Below the step's level a claim does nothing: no taps until then.
        if (ui::Sprite* sp = s.get(w)) ui::set_pressable(sp->node(), Bool_Can_Get, 0.3f, sp);
    }
}

void Btn_Lvpacks_Pass::get_reward_goalpack() {
    if (!State_Manager::gate_open() || !Bool_Can_Get) return;
    Shop_Script* shop = Shop_Script::instance;
    if (shop == nullptr) return;
    switch (Lvpack_Numb) {
        case 1: shop->get_reward_goalpack(Numb); break;
        case 2: shop->get_reward_goalpack_2(Numb); break;
        case 3: shop->get_reward_goalpack_3(Numb, false); break;
        case 4: shop->get_reward_goalpack_4(Numb, false); break;
        default: break;
    }
}

// Only passes 3 and 4 have a free track; the true argument selects it in the same shop methods
// that serve the second reward.
void Btn_Lvpacks_Pass::get_reward_goalpack_free() {
    if (!State_Manager::gate_open() || !Bool_Can_Get) return;
    Shop_Script* shop = Shop_Script::instance;
    if (shop == nullptr) return;
    if (Lvpack_Numb == 3) {
        shop->get_reward_goalpack_3(Numb, true);
    } else if (Lvpack_Numb == 4) {
        shop->get_reward_goalpack_4(Numb, true);
    }
}
