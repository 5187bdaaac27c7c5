/*
 * Fills two displays: the detail of the selected material with its drop places, and a small widget
 * counting the two materials the current zombie drops. The selection lives in the frame's
 * STATE_MAT_SELECT; mat_btn writes it and SetUI_Material_Select reads it back. The widget changes
 * its materials when the zombie hook fires, while update() polls their counts. Drop-place buttons
 * turn the selected material's place codes into jumps to other menus, each held back by an unlock
 * level.
 */
#include "progression/GameScript_Material.hpp"

#include <string>

#include "combat/GameScript_GSM.hpp"
#include "combat/ItemManager.hpp"
#include "data/DataTableManager.hpp"
#include "data/PrefKeys.hpp"
#include "lobby/GameScript_UI.hpp"
#include "platform/prefs.hpp"
#include "progression/Screen_Kit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleSafe.hpp"
#include "rules/RuleSettings.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

eng::Instance<GameScript_Material> GameScript_Material::instance;

namespace {

using namespace screen_kit;

// White stands in when the rule book is absent or the lookup fails, so a bad material number still
// leaves the screen drawable.
ui::Color material_colour(int m) {
    const DataBaseScript* book = DataBaseScript::instance;
    if (book == nullptr) return ui::Color::white();
    return rule_safe::call([&] { return book->Get_Color_Material(m); }, ui::Color::white(), "material colour");
}

}  // namespace

GameScript_Material::GameScript_Material() {
    on_message("SetUI_Material_Select", &GameScript_Material::SetUI_Material_Select);
    on_message("go_mat_place", &GameScript_Material::go_mat_place);
    on_message("go_there_", &GameScript_Material::go_there_);
    on_message("SetUI_NowMat_Zombie", &GameScript_Material::SetUI_NowMat_Zombie);
    on_message("Btn_NowMat_Open_Close", &GameScript_Material::Btn_NowMat_Open_Close);
}

void GameScript_Material::awake() {
    registration_.enter(world(), this);
    // Every lobby start shows the widget open, whatever a new game or the
    // last fold wrote.
    if (auto* prefs = world().services().get<plat::PrefStore>()) prefs->set_int(pref_keys::kNowMatState, 0);
}

// awake() has already set the fold preference to 0 by now, so the fold refresh here shows the open
// widget.
void GameScript_Material::start() {
    SetUI_Material_Select();
    SetUI_NowMat_Open_Close();
    hook_the_zombie();
}

// The item manager may not exist yet when start() runs, so update() calls this again until it
// succeeds. The flag then stops the retries, which would otherwise fill the hook anew on each
// update.
void GameScript_Material::hook_the_zombie() {
    ItemManager* items = ItemManager::instance;
    if (items == nullptr) return;
    zombie_hooked_ = true;
    handles_ += items->hooks().set_ui_nowmat_zombie.fill([this](int z) { SetUI_NowMat_Zombie(z); });
    // The first target may have come before this screen started.
    const GameScript_GSM* gsm = GameScript_GSM::instance;
    const DataTableManager* tables = DataTableManager::Instance;
    // The table is checked first because SetUI_NowMat_Zombie logs an error for a number without a
    // row, and here that may only mean no target has been chosen yet.
    if (gsm != nullptr && tables != nullptr && tables->refZombie.contains(gsm->MonsterNumb)) {
        SetUI_NowMat_Zombie(gsm->MonsterNumb);
    }
}

void GameScript_Material::update() {
    if (!zombie_hooked_) hook_the_zombie();
    SetUI_NowMat_Update();
}

void GameScript_Material::on_destroy() { registration_.leave(); }

// Without a frame, material 0 is shown. Whoever changes STATE_MAT_SELECT has to call this
// afterwards, since nothing here watches it.
void GameScript_Material::SetUI_Material_Select() {
    const GameScript_UI* frame = GameScript_UI::instance;
    const int m = frame != nullptr ? frame->STATE_MAT_SELECT : 0;
    now_selected = m;
    eng::World& w = world();
    set_sprite(w, Sprite_Mat, "m_" + std::to_string(m));
    const ui::Color c = material_colour(m);
    for (const auto& f : Flame_Mat) set_colour(w, f, c);
    set_colour(w, Label_Name, c);
    const DataBaseScript* book = DataBaseScript::instance;
    const DataTableManager* tables = DataTableManager::Instance;
    const std::string name =
        book != nullptr ? rule_safe::call([&] { return book->Get_Name_Material(m); }, std::string(), "material name")
                        : std::string();
    set_text(w, Label_Name, "(no." + std::to_string(m) + ") " + name);
    const RefMaterial* row = tables != nullptr ? tables->refMaterial.try_get(m) : nullptr;
    if (row == nullptr) eng::log_error("material screen: no material " + std::to_string(m));
    // A missing row becomes four zeros, which hides every drop button rather than leaving the
    // previous material's places clickable.
    int_drop_place = row != nullptr
                         ? std::array<int, kDropPlaces>{row->S_DROP_1, row->S_DROP_2, row->S_DROP_3, row->S_DROP_4}
                         : std::array<int, kDropPlaces>{};
    for (std::size_t i = 0; i < int_drop_place.size(); ++i) {
        const int code = int_drop_place[i];
        // Code 0 marks an unused slot. Codes 2, 5, 0, 0 show the first two buttons and hide the
        // others.
        set_shown(w, OB_drop_place[i], code != 0);
        if (code != 0 && book != nullptr) set_text(w, Label_drop_text[i], book->Get_String_Material_Drop_Text(code));
    }
}

// Turns a button's position, counted from 0, into the place code stored by the last
// SetUI_Material_Select. With codes 2, 5, 0, 0, button 1 jumps to place 5; a 0 matches no case in
// go_there_ and only clicks.
void GameScript_Material::go_mat_place(int numb_) {
    if (numb_ < 0 || numb_ >= kDropPlaces) {
        eng::log_error("material screen: no drop place button " + std::to_string(numb_));
        return;
    }
    go_there_(int_drop_place[static_cast<std::size_t>(numb_)]);
}

// Each case checks the player's level before touching the frame, so a locked place leaves the
// menu's tab as it was and the press only clicks. The tab state is written before selectbot, so it
// is already in place when the menu is switched.
void GameScript_Material::go_there_(int type_int_) {
    GameScript_UI* frame = GameScript_UI::instance;
    const GameScript_GSM* gsm = GameScript_GSM::instance;
    if (frame != nullptr && gsm != nullptr) {
        const UnlockLevels& u = GameScript_UI::unlock_levels();
        const int lv = gsm->LV;
        switch (type_int_) {
            case 1:
                if (lv >= u.LV_ZOMBIEATTRACT_TAP) {
                    frame->UI_4_IN_STATE = GameScript_UI::BASE_LURES;
                    frame->selectbot(GameScript_UI::MENU_BASE);
                }
                break;
            case 2:
                if (lv >= u.LV_HUNTING_BTN) {
                    frame->UI_6_IN_STATE = GameScript_UI::MODE_HUNTING;
                    frame->selectbot(GameScript_UI::MENU_MODES);
                }
                break;
            case 3:
                if (lv >= u.LV_HUNTING_3_TAP_BASEDEFENSE) {
                    frame->UI_6_IN_STATE = GameScript_UI::MODE_BASE_DEFENCE;
                    frame->selectbot(GameScript_UI::MENU_MODES);
                }
                break;
            case 4:
                if (lv >= u.LV_HUNTING_2_TAP_BOSS) {
                    frame->UI_6_IN_STATE = GameScript_UI::MODE_BOSS_RAID;
                    frame->selectbot(GameScript_UI::MENU_MODES);
                }
                break;
            case 5:
                if (lv >= u.LV_HUNTING_4_TAP_EVENT) {
                    frame->UI_6_IN_STATE = GameScript_UI::MODE_EVENT;
                    frame->selectbot(GameScript_UI::MENU_MODES);
                }
                break;
            case 6:
                if (lv >= u.LV_WEAPON_BTN) frame->selectbot(GameScript_UI::MENU_WEAPON);
                break;
            case 7:
                if (lv >= u.LV_SHOP_BTN) {
                    frame->UI_5_IN_STATE = GameScript_UI::SHOP_ITEM;
                    frame->selectbot(GameScript_UI::MENU_SHOP);
                }
                break;
            case 8:
                if (lv >= u.LV_CRAFT_BTN) {
                    frame->UI_STATE_12 = 2;
                    frame->selectbot(GameScript_UI::MENU_EVENT);
                }
                break;
            default: break;
        }
    }
    // Every jump ends with its own click, after the one the menu plays.
    click_sound();
}

// An unknown zombie is logged and the widget keeps the previous one. Otherwise both material
// indices are replaced before the counts are refreshed, because SetUI_NowMat_Update looks the
// amounts up by them.
void GameScript_Material::SetUI_NowMat_Zombie(int nowzombie) {
    const DataTableManager* tables = DataTableManager::Instance;
    const RefZombie* z = tables != nullptr ? tables->refZombie.try_get(nowzombie) : nullptr;
    if (z == nullptr) {
        eng::log_error("material widget: no zombie " + std::to_string(nowzombie));
        return;
    }
    Now_Have_M1_Index = z->ITEM_DROP_ITEM_1;
    Now_Have_M2_Index = z->ITEM_DROP_ITEM_2;
    eng::World& w = world();
    const ui::Color c1 = material_colour(Now_Have_M1_Index);
    const ui::Color c2 = material_colour(Now_Have_M2_Index);
    for (const auto& f : NOWMAT_M1_FLAME) set_colour(w, f, c1);
    for (const auto& f : NOWMAT_M2_FLAME) set_colour(w, f, c2);
    set_sprite(w, NOWMAT_M1_ICON, "m_" + std::to_string(Now_Have_M1_Index));
    set_sprite(w, NOWMAT_M2_ICON, "m_" + std::to_string(Now_Have_M2_Index));
    set_sprite(w, Sprite_Now_Zombie, "z" + std::to_string(nowzombie));
    last_m1_ = last_m2_ = -1;  // the counts are rewritten in the next refresh
    SetUI_NowMat_Update();
}

// Runs on every update, so a label is written only when its number differs from the last one: 12
// staying 12 costs no text change, 12 to 13 rewrites that label alone.
void GameScript_Material::SetUI_NowMat_Update() {
    const GameScript_GSM* gsm = GameScript_GSM::instance;
    if (gsm == nullptr) return;
    const int m1 = gsm->Now_Material(Now_Have_M1_Index);
    const int m2 = gsm->Now_Material(Now_Have_M2_Index);
    if (m1 != last_m1_) set_text(world(), NOWMAT_M1_Number, std::to_string(m1));
    if (m2 != last_m2_) set_text(world(), NOWMAT_M2_Number, std::to_string(m2));
    last_m1_ = m1;
    last_m2_ = m2;
}

void GameScript_Material::SetUI_NowMat_Open_Close() {
    auto* prefs = world().services().get<plat::PrefStore>();
    // Preference 0 means open, and so does a missing preference store.
    const bool open = prefs == nullptr || prefs->get_int(pref_keys::kNowMatState, 0) == 0;
    set_shown(world(), UI_NOWMAT_OPEN, open);
    set_shown(world(), UI_NOWMAT_CLOSE, !open);
}

void GameScript_Material::Btn_NowMat_Open_Close() {
    if (auto* prefs = world().services().get<plat::PrefStore>()) {
        // Any value other than 0 turns to 0, and 0 turns to 1. The refresh below reads the
        // preference back, so without a store the press changes nothing and the widget stays open.
        prefs->set_int(pref_keys::kNowMatState, prefs->get_int(pref_keys::kNowMatState, 0) != 0 ? 0 : 1);
    }
    SetUI_NowMat_Open_Close();
}

// ---------------------------------------------------------------- mat_btn

GameScript_UI_Mat::GameScript_UI_Mat() { on_message("mat_btn", &GameScript_UI_Mat::mat_btn); }

// The number is checked before it reaches the frame, so STATE_MAT_SELECT is never set here to a
// material outside 0 to kMaterials - 1.
void GameScript_UI_Mat::mat_btn(int m) {
    GameScript_UI* frame = GameScript_UI::instance;
    if (frame == nullptr) return;
    if (m < 0 || m >= GameScript_GSM::kMaterials) {
        eng::log_error("material screen: no material " + std::to_string(m));
        return;
    }
    // This has to come before the screen is refilled, because SetUI_Material_Select takes its
    // material from here. If the screen has no instance yet, its own start() picks the selection
    // up later.
    frame->STATE_MAT_SELECT = m;
    frame->UI_ONOFF();
    if (GameScript_Material* screen = GameScript_Material::instance) screen->SetUI_Material_Select();
    click_sound();
}
