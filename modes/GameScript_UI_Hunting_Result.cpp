// The battle's result screen: the mode's variants, the result buttons, the
// gold and material labels, and the reward grid (found weapon, adventurer
// rank, material 0, then the gathered materials in ascending order, six
// cells a row), redrawn after the reward was doubled.

#include <string>

#include "data/DataManager.hpp"
#include "engine/node.hpp"
#include "engine/saturate.hpp"
#include "engine/world.hpp"
#include "modes/GameScript_Hunting.hpp"
#include "modes/GameScript_UI_Hunting.hpp"
#include "modes/Result_Cells.hpp"
#include "modes/Stage_Lock.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleSafe.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"

namespace {

void show(eng::World& w, const NodeRef& ref, bool on) {
    if (eng::Node* n = ref.get(w)) n->set_active(on);
}

// Shows one of a pair and hides the other; an entry other than 0 or 1 would hide both.
void pick(eng::World& w, const std::array<NodeRef, 2>& pair, int entry) {
    show(w, pair[0], entry == 0);
    show(w, pair[1], entry == 1);
}

// Whether doubling the result would add anything: gold, a material or a scroll.
bool something_to_double(const GameScript_Hunting& h) {
    // Generic because the two arrays differ in length. A found weapon or an adventurer isn't
    // counted, so a result holding nothing else leaves "x2" dimmed.
    const auto any = [](const auto& counts) {
        for (const int c : counts)
            if (c > 0) return true;
        return false;
    };
    return h.GET_GOLD > 0 || any(h.GET_MATERIAL) || any(h.GET_WEAPONSCROLL);
}

std::string gold_text(int n) {
    const DataBaseScript* book = DataBaseScript::instance;
    // Without the rule book the amount is still shown, as plain digits.
    if (book == nullptr) return std::to_string(n);
    return rule_safe::call([&] { return book->Get_String_Number_Gold(static_cast<double>(n)); }, std::to_string(n),
                           "result amount");
}

}  // namespace

// Puts the result screen into its state before any doubling. The clear pairs differ for the event
// and the failure pairs for the defence, so each set tests its own mode. The mode may still be
// invalid here, hence the check before the name lookup.
void GameScript_UI_Hunting::result_fixed_parts() {
    show(world(), UI_REWARD2X, true);
    show(world(), UI_REWARD2X_END, false);
    const bool defence = GAME_MODE == battle::M2_DEFENSE;
    const bool event = GAME_MODE == battle::M3_EVENT;
    pick(world(), UI_RESULT_1, event ? 1 : 0);
    pick(world(), UI_RESULT_2, event ? 1 : 0);
    pick(world(), UI_RESULT_1_Over, defence ? 1 : 0);
    pick(world(), UI_RESULT_2_Over, defence ? 1 : 0);
    pick(world(), UI_RESULT_3_Over, defence ? 1 : 0);
    if (ui::Label* l = Label_Result_Mode_Stage.get(world())) {
        const DataBaseScript* book = DataBaseScript::instance;
        const std::string name =
            book != nullptr && battle::valid_mode(GAME_MODE) ? book->Get_Text_Name_By_Mode(GAME_MODE) : std::string{};
        // Defence and event show the bare mode name; the other modes add the stage number after a
        // space.
        l->set_text(defence || event ? name : name + " " + std::to_string(GAME_STATE));
    }
}

// Answers no whenever something needed is missing. The mode is checked before the cast, as a
// negative one would turn into a huge index, and both tables are checked for length before they
// are read.
bool GameScript_UI_Hunting::Next_Stage_Open() const {
    const DataBaseScript* book = DataBaseScript::instance;
    const DataManager* keeper = DataManager::Instance();
    if (book == nullptr || keeper == nullptr || !battle::valid_mode(GAME_MODE)) return false;
    const auto m = static_cast<std::size_t>(GAME_MODE);
    if (m >= book->MAX_STAGE_DUNGEON.size() || m >= keeper->gameData.Maxstageclear.size()) return false;
    // The last stage has no successor: with a maximum of 50, stage 50 stops here and stage 49 goes
    // on to the lock check.
    if (GAME_STATE >= book->MAX_STAGE_DUNGEON[m]) return false;
    // A defeat leaves the next stage as locked as the stage list shows it.
    const int best = keeper->gameData.Maxstageclear[m];
    return stage_lock(eng::sat_add(GAME_STATE, 1), best) != Stage_Lock::Locked;
}

// Called at the start and again after the result is saved, since a clear can change
// Next_Stage_Open. Defence and event never show "Next", whatever that answer is, and an unknown
// mode hides all three parts.
void GameScript_UI_Hunting::SetUI_Start_Restart_Next_Btns() {
    const bool next_open = Next_Stage_Open();
    switch (GAME_MODE) {
        case battle::M0:
        case battle::M1_BOSSRAID:
            show(world(), Btns_Restart_Next, true);
            show(world(), Btns_Next, next_open);
            show(world(), UI_Ticket_On, true);
            break;
        case battle::M4_ADV:
            show(world(), Btns_Restart_Next, true);
            show(world(), Btns_Next, next_open);
            show(world(), UI_Ticket_On, false);
            break;
        case battle::M2_DEFENSE:
        case battle::M3_EVENT:
            show(world(), Btns_Restart_Next, true);
            show(world(), Btns_Next, false);
            show(world(), UI_Ticket_On, true);
            break;
        default:
            show(world(), Btns_Restart_Next, false);
            show(world(), Btns_Next, false);
            show(world(), UI_Ticket_On, false);
            break;
    }
}

// Packs the numbers of the gathered materials into the front of mat_ins_in in ascending order:
// with materials 3 and 7 held, it begins 3, 7. The loop starts at 1 because material 0 has its own
// cell and 0 marks an unused entry. Entries past the last one found are left as they were.
void GameScript_UI_Hunting::Check_Input_Material() {
    const GameScript_Hunting* h = GameScript_Hunting::instance;
    if (h == nullptr) return;
    std::size_t at = 0;
    for (int j = 1; j < GameScript_Hunting::kMaterials && at < mat_ins_in.size(); ++j) {
        if (h->GET_MATERIAL[static_cast<std::size_t>(j)] != 0) mat_ins_in[at++] = j;
    }
}

// The slot number moves on only when a cell was really placed, so a missing node leaves no gap in
// the grid.
void GameScript_UI_Hunting::place_slot(const NodeRef& ref, int& k) {
    eng::Node* n = ref.get(world());
    if (n == nullptr) return;
    n->set_active(true);
    n->set_local_position(Grid_Slot(k));
    ++k;
}

// Draws the finished result, so it must run after the save. Each cell is hidden first and shown
// only if it applies, and k runs through all of them, so the order of the place_slot calls is the
// order on screen.
void GameScript_UI_Hunting::SetUI_Result_UI(bool clear) {
    const GameScript_Hunting* h = GameScript_Hunting::instance;
    if (h == nullptr) return;
    Check_Input_Material();
    if (ui::Label* l = Label_GetGold.get(world())) l->set_text("+" + gold_text(h->GET_GOLD));
    if (ui::Label* l = Label_GetMat_0.get(world())) l->set_text("+" + gold_text(h->GET_MATERIAL[0]));
    // With nothing to double, "x2" shows dimmed and takes no press.
    if (eng::Node* x2 = UI_REWARD2X.get(world())) {
        if (eng::Node* b = x2->find_child("BTN_REWARD2X")) {
            if (auto* btn = b->get<ui::Button>()) btn->set_interactable(something_to_double(*h));
        }
    }
    int k = 0;
    show(world(), UI_GETWEAPON, false);
    if (h->weapon_get_bool) {
        place_slot(UI_GETWEAPON, k);
        if (Eq_Loot* cell = UI_OB_ARRAY_GET_WEAPON.get(world())) cell->SetUI_Eq(1, h->getweapon_index, 0);
    }
    show(world(), UI_GET_ADV, false);
    // An adventurer is shown only after a clear; after a failure the cells that follow move up one
    // slot.
    if (clear && h->adv_get_bool) {
        place_slot(UI_GET_ADV, k);
        if (Eq_Loot* cell = UI_OB_ARRAY_GET_ADV.get(world())) cell->SetUI_Eq(19, h->adv_get_index, 0);
    }
    show(world(), UI_OB_REWARD_MATERIAL_0, false);
    if (h->GET_MATERIAL[0] > 0) place_slot(UI_OB_REWARD_MATERIAL_0, k);
    // Cell i stands for the material in mat_ins_in[i], not for material i. With a weapon, material
    // 0 and materials 3 and 7, the weapon takes slot 0, material 0 slot 1, and cells 0 and 1 take
    // slots 2 and 3, at x 210 and 315.
    for (std::size_t i = 0; i < UI_OB_REWARD_MATERIAL.size(); ++i) {
        show(world(), UI_OB_REWARD_MATERIAL[i], false);
        if (i < mat_ins_in.size() && mat_ins_in[i] > 0) place_slot(UI_OB_REWARD_MATERIAL[i], k);
    }
}

// Doubles the totals held in GameScript_Hunting themselves, so each call doubles again and it must
// run once per result. Nothing here writes the save, and GET_WEAPONSCROLL is left alone.
void GameScript_UI_Hunting::SetUI_Result_UI_2X() {
    GameScript_Hunting* h = GameScript_Hunting::instance;
    if (h == nullptr) return;
    // The shown amounts are the doubled ones from here on.
    h->GET_GOLD = eng::sat_int(std::int64_t{h->GET_GOLD} * 2);
    for (int& m : h->GET_MATERIAL) m = eng::sat_int(std::int64_t{m} * 2);
    // Doubling keeps zero at zero and the rest nonzero, so the list comes out the same and the
    // cells can stay in the slots SetUI_Result_UI gave them.
    Check_Input_Material();
    for (std::size_t i = 0; i < UI_OB_REWARD_MATERIAL.size(); ++i) {
        show(world(), UI_OB_REWARD_MATERIAL[i], i < mat_ins_in.size() && mat_ins_in[i] != 0);
    }
    if (ui::Label* l = Label_GetGold.get(world())) l->set_text("+" + gold_text(h->GET_GOLD));
    if (ui::Label* l = Label_GetMat_0.get(world())) l->set_text("+" + gold_text(h->GET_MATERIAL[0]));
    show(world(), UI_OB_REWARD_MATERIAL_0, h->GET_MATERIAL[0] != 0);
    show(world(), UI_GETWEAPON, h->weapon_get_bool);
    show(world(), UI_REWARD2X, false);
    show(world(), UI_REWARD2X_END, true);
    // Switching the node off and on again makes it go through a fresh activation with the new
    // amounts in place.
    show(world(), UI_MATERIAL_ONOFF, false);
    show(world(), UI_MATERIAL_ONOFF, true);
}

// Nothing in this class hides the mark again; it stays on until the scene is left.
void GameScript_UI_Hunting::SetUI_Result_New() { show(world(), UI_SPRITE_NEW, true); }
