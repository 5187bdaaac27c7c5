// Level locks of the bottom buttons, tabs and draw buttons, the supporter
// locks, the level labels on locked tabs and the skill buttons.

#include <string>

#include "data/DataManager.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/Lobby_Locks.hpp"
#include "rules/RuleSettings.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/unavailable.hpp"

namespace {

// A lock: the lock image shows and the button takes no taps; unlocked, the
// reverse. A button already so keeps its press and looks.
void set_locked(eng::World& w, const ui::WidgetRef<ui::Button>& collider, const NodeRef& lock_img, bool locked) {
    if (eng::Node* img = lock_img.get(w)) img->set_active(locked);
    // The two values are equal exactly when the button is in the wrong state: locked but still
    // taking taps (true, true), or unlocked but refusing them (false, false). Only then is it
    // switched.
    if (ui::Button* b = collider.get(w); b != nullptr && b->interactable() == locked) b->set_interactable(!locked);
}

void set_level_text(eng::World& w, const ui::WidgetRef<ui::Label>& label, int level) {
    if (ui::Label* l = label.get(w)) l->set_text("Lv." + std::to_string(level));
}

}  // namespace

// Each table entry holds a pointer to a member of UnlockLevels. The index and .level bind tighter
// than .*, so the entry is picked first and its member is then read from the current levels. An
// index outside 0 to kLockedTabs - 1 gives 0.
int GameScript_UI::locked_tab_level(int i) {
    return i >= 0 && i < kLockedTabs ? unlock_levels().*lobby::level_locked_tabs()[static_cast<std::size_t>(i)].level
                                     : 0;
}

// These three tabs have lock widgets of their own instead of a place in the locked-tab table, so
// their levels are read by name and Check_Btn_Unlock sets them after its table loop.
int GameScript_UI::equipment_tab_level() { return unlock_levels().LV_TAP_E18_TB; }
int GameScript_UI::hunter_rank_tab_level() { return unlock_levels().LV_TAP_E19_ADV; }
int GameScript_UI::adventure_tab_level() { return unlock_levels().LV_HUNTING_5_TAP_RANKUP; }

// Compares one reading of the player's level with every required level. The locks test L <
// required, so reaching the level is enough: with a requirement of 10, level 9 is locked and level
// 10 is open.
void GameScript_UI::Check_Btn_Unlock() {
    eng::World& w = world();
    const int L = player_level();
    const UnlockLevels& u = unlock_levels();

    if (eng::Node* n = TUTO_LV_0_CLICK.get(w)) n->set_active(L == 0);

    // Each lock is set once, to its state at this level: the rechecks after
    // every save leave an unchanged lock untouched.
    if (eng::Node* n = UI_UNLOCK_BTN_SHOP_GEM.get(w)) n->set_active(L >= lobby::bottom_button_level(u, MENU_SHOP));
    for (int i = 0; i < kBottomButtons; ++i) {
        set_locked(w, BTN_BOT_COLLIDER[static_cast<std::size_t>(i)], BTN_BOT_LOCKIMG[static_cast<std::size_t>(i)],
                   L < lobby::bottom_button_level(u, i));
    }
    for (int i = 0; i < kLockedTabs; ++i) {
        set_locked(w, BTN_TAP_COLLIDER[static_cast<std::size_t>(i)], BTN_TAP_LOCKIMG[static_cast<std::size_t>(i)],
                   L < locked_tab_level(i));
    }
    set_locked(w, BTN_TAP_COLLIDER_0_3_EQUIPMENT, BTN_TAP_LOCKIMG_0_3_EQUIPMENT, L < equipment_tab_level());
    set_locked(w, BTN_TAP_COLLIDER_0_3_1_HUNTERRANK, BTN_TAP_LOCKIMG_0_3_1_HUNTERRANK, L < hunter_rank_tab_level());
    set_locked(w, BTN_TAP_COLLIDER_5_4_RANKUP, BTN_TAP_LOCKIMG_5_4_RANKUP, L < adventure_tab_level());

    // The order is that of the draw buttons' widget arrays, and SetUI_Level_Label repeats it.
    // Change both lists together, or a button shows another level than the one that opens it.
    const int draws[kDrawButtons] = {u.LV_DRAW_SKIN_1,  u.LV_DRAW_SKIN_11,  u.LV_DRAW_SKIN_55,  u.LV_DRAW_SKIN_220,
                                     u.LV_DRAW_STONE_1, u.LV_DRAW_STONE_11, u.LV_DRAW_STONE_220};
    for (int i = 0; i < kDrawButtons; ++i) {
        // The level is only one half of a draw button's state. It is stored here, and
        // show_draw_gold joins it with the payable flag.
        draw_gold_locked_[static_cast<std::size_t>(i)] = L < draws[i];
        show_draw_gold(i);
    }
}

// Stores the other half, whether the price can be paid. Both setters redraw from the two stored
// flags, so it does not matter which of them runs first. An index out of range is ignored.
void GameScript_UI::Set_Draw_Gold_Payable(int i, bool payable) {
    if (i < 0 || i >= kDrawButtons) return;
    draw_gold_payable_[static_cast<std::size_t>(i)] = payable;
    show_draw_gold(i);
}

// The index is not checked here: callers must pass 0 to kDrawButtons - 1.
void GameScript_UI::show_draw_gold(int i) {
    eng::World& w = world();
    const auto k = static_cast<std::size_t>(i);
    const bool locked = draw_gold_locked_[k];
    eng::Node* lock = BTN_LOCK_LOCKIMG_DRAWS_GOLD[k].get(w);
    // The lock image can itself be a child of the button. The loop below skips it for that reason,
    // as it would otherwise undo this line.
    if (lock != nullptr) lock->set_active(locked);
    if (ui::Button* b = BTN_LOCK_COLLIDER_DRAWS_GOLD[k].get(w)) {
        // Both conditions are needed: a button that is locked but payable, or open but too dear,
        // stays unpressable.
        ui::set_pressable(b->node(), !locked && draw_gold_payable_[k], kDrawGoldDimmed);
        // The lock's icon and level stand in the caption's and price's place.
        for (eng::Node* c : b->node().children())
            if (c != lock) c->set_active(!locked);
    }
}

void GameScript_UI::Check_UI_Friend() {
    const DataManager* keeper = DataManager::Instance();
    for (std::size_t k = 0; k < 2; ++k) {
        // Without a record nobody counts as hired, so both supporters stay locked. One flag drives
        // the weapon lock and the skin lock of the same supporter.
        const bool hired = keeper != nullptr && keeper->gameData.Friend_Unlock[k];
        set_locked(world(), BTN_COL_WEAPON_FRIEND[k], UI_LOCK_WEAPON_FRIEND[k], !hired);
        set_locked(world(), BTN_COL_SKIN_FRIEND[k], UI_LOCK_SKIN_FRIEND[k], !hired);
    }
}

// Writes the required levels, not the player's, so the texts depend on the unlock table alone and
// a level-up does not change them.
void GameScript_UI::SetUI_Level_Label() {
    eng::World& w = world();
    const UnlockLevels& u = unlock_levels();
    set_level_text(w, Label_LV_Shell_Tap, u.LV_TAP_SHELL);
    set_level_text(w, Label_LV_Skill_Tap, u.LV_SKILL_TAP);
    set_level_text(w, Label_LV_Acess_Tap, u.LV_SHOP_BTN);
    set_level_text(w, Label_LV_Support, u.LV_SUPPORT_TAP);
    set_level_text(w, Label_LV_InBase, u.LV_BASE_TAP);
    set_level_text(w, Label_LV_LabSilver, u.LV_HUNTING_3_TAP_BASEDEFENSE);
    set_level_text(w, Label_LV_AlienOrbs, u.LV_HUNTING_2_TAP_BOSS);
    const int draws[kDrawButtons] = {u.LV_DRAW_SKIN_1,  u.LV_DRAW_SKIN_11,  u.LV_DRAW_SKIN_55,  u.LV_DRAW_SKIN_220,
                                     u.LV_DRAW_STONE_1, u.LV_DRAW_STONE_11, u.LV_DRAW_STONE_220};
    for (int i = 0; i < kDrawButtons; ++i)
        set_level_text(w, Label_Lock_Draw_Gold[static_cast<std::size_t>(i)], draws[i]);
}

void GameScript_UI::SetUI_Skill_On_Off() {
    const DataManager* keeper = DataManager::Instance();
    for (std::size_t i = 0; i < BTN_SKILL.size(); ++i) {
        eng::Node* n = BTN_SKILL[i].get(world());
        if (n == nullptr) continue;
        // The button array and the record's skill flags may differ in length. A button beyond the
        // last flag counts as not learned and is hidden.
        const bool learned =
            keeper != nullptr && i < keeper->gameData.Skill_Unlock.size() && keeper->gameData.Skill_Unlock[i];
        n->set_active(learned);
    }
}
