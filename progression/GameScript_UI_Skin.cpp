/*
 * Draws the detail and grid of one selected skin and handles selecting, equipping and upgrading
 * it. The selection is a pair, owner tab and skin number, and the handlers change that pair or the
 * save and then call SetUI_Skin, which rereads the save, redraws the detail and ends by laying out
 * the grid. Equiped_Skin mirrors the worn skins in the save, so equipping writes both. The frame
 * reaches the screen through hooks filled in start, while buttons reach it through the message
 * names registered in the constructor.
 */
#include "progression/GameScript_UI_Skin.hpp"

#include <algorithm>
#include <string>

#include "combat/GameScript_GSM.hpp"
#include "combat/Save_Refresh.hpp"
#include "data/DataManager.hpp"
#include "data/DataTableManager.hpp"
#include "data/PrefKeys.hpp"
#include "engine/log.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/UIEF_W_Script.hpp"
#include "platform/prefs.hpp"
#include "progression/BTN_Skin_.hpp"
#include "progression/Screen_Kit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/NumberFormat.hpp"
#include "rules/RuleSafe.hpp"
#include "rules/Set_Star_Grade.hpp"
#include "ui/label.hpp"
#include "ui/scroll_list.hpp"
#include "ui/sprite.hpp"
#include "ui/unavailable.hpp"

eng::Instance<GameScript_UI_Skin> GameScript_UI_Skin::instance;

namespace {

using namespace screen_kit;

// Null while there is no DataManager, so callers test the result before they touch the save.
GameData* record() {
    DataManager* keeper = DataManager::Instance();
    return keeper != nullptr ? &keeper->gameData : nullptr;
}

constexpr ui::Color kGreen = ui::Color::from_bytes(153, 255, 102);

}  // namespace

// The strings are the names by which buttons reach these methods, so renaming one here cuts off
// its sender. The merge buttons' names are registered by register_mix_handlers, next to the code
// that serves them.
GameScript_UI_Skin::GameScript_UI_Skin() {
    on_message("SetUI_Skin", &GameScript_UI_Skin::SetUI_Skin);
    on_message("SetUI_ON_OFF_UI", &GameScript_UI_Skin::SetUI_ON_OFF_UI);
    on_message("to_onoff_items", &GameScript_UI_Skin::to_onoff_items);
    on_message("select_skin", &GameScript_UI_Skin::select_skin);
    on_message("toequip_skin", &GameScript_UI_Skin::toequip_skin);
    on_message("toupgrade_skin", &GameScript_UI_Skin::toupgrade_skin);
    register_mix_handlers();
}

void GameScript_UI_Skin::awake() { registration_.enter(world(), this); }

void GameScript_UI_Skin::start() {
    // The worn skins are read once; equipping keeps them in step. Read at
    // start, when the save of this lobby start has been loaded.
    if (const GameData* gd = record()) Equiped_Skin = {gd->Skin_Equiped, gd->Friend_Equiped[0], gd->Friend_Equiped[1]};
    // The screen opens on the hero's tab with the hero's worn skin selected. Without a save the
    // defaults stay: the hero in skin 1, both mercenaries in 0.
    State_Skin_Inven_Number = Equiped_Skin[0];
    // Without the lobby frame no hook is filled, but the screen still draws itself below. The
    // lambdas capture this, so their handles are kept in handles_, a member that lives no longer
    // than the screen.
    if (GameScript_UI* frame = GameScript_UI::instance) {
        GameScript_UI_Screens& s = frame->screens();
        handles_ += s.SetUI_Skin.fill([this] { SetUI_Skin(); });
        handles_ += s.SetUI_ON_OFF_UI.fill([this] { SetUI_ON_OFF_UI(); });
        handles_ += s.set_skin_state.fill([this](int top, int skin) { set_state(top, skin); });
        handles_ += s.SetUI_Mix_Reset.fill([this] { SetUI_Mix_Reset(); });
        handles_ += s.SetUI_Mix_Reset_20.fill([this] { SetUI_Mix_Reset_20(); });
        handles_ += s.SetUI_Mix_Reset_55.fill([this] { SetUI_Mix_Reset_55(); });
        handles_ += s.SetUI_Mix_Reset_220.fill([this] { SetUI_Mix_Reset_220(); });
        GameScript_GSM* gsm = GameScript_GSM::instance;
        if (eng::Node* menu = frame->menu_panel(GameScript_UI::MENU_SKIN); gsm != nullptr && menu != nullptr) {
            // The upgrade and the fills follow the copies; a fill chosen stays.
            handles_ += save_refresh::add_screen_refresher(*gsm, kSavePaidLooks, *menu, [this] {
                SetUI_Skin();
                for (int size = 0; size < kMixSizes; ++size) show_fill_look(size);
            });
        }
    }
    // SetUI_Skin lays out the grid as well, so only the merge panel of size 0 and the owned/all
    // marker remain to be drawn here.
    SetUI_Skin();
    SetUI_Mix_Reset();
    SetUI_Option();
}

void GameScript_UI_Skin::on_destroy() { registration_.leave(); }

// The rule book's maximum is cut to the last index of the save's Skin_Bool array, so a number
// accepted by valid_skin can index that array. Without a rule book the result is 0, and valid_skin
// then refuses every number.
int GameScript_UI_Skin::last_skin() const {
    const DataBaseScript* book = DataBaseScript::instance;
    const int cap = static_cast<int>(GameData{}.Skin_Bool.size()) - 1;
    return std::clamp(book != nullptr ? book->MAX_SKIN_INDEX : 0, 0, cap);
}

// A bad tab is refused before anything changes, so the previous tab and skin stay selected. A bad
// skin number is replaced instead of refused, because the tab itself is still worth opening.
void GameScript_UI_Skin::set_state(int top, int skin) {
    if (top < 0 || top > 2) {
        eng::log_error("skin screen: no owner tab " + std::to_string(top));
        return;
    }
    State_Skin_Top = top;
    // A mercenary not hired yet wears skin 0: the hero's first skin stands in.
    State_Skin_Inven_Number = valid_skin(skin) ? skin : 1;
    SetUI_Skin();
}

// Redraws the whole detail from the save, the rule book and the skin table. If one of the three is
// missing it returns at once and leaves the old picture, grid included. It changes nothing in the
// save, so it can be called after any change.
void GameScript_UI_Skin::SetUI_Skin() {
    GameData* gd = record();
    const DataBaseScript* book = DataBaseScript::instance;
    const DataTableManager* tables = DataTableManager::Instance;
    if (gd == nullptr || book == nullptr || tables == nullptr) return;
    const int S = State_Skin_Inven_Number;
    const int T = State_Skin_Top;
    const RefSkin* row = tables->refSkin.try_get(S);
    // The number must pass both tests: within the grid's range, so it can index the save's arrays,
    // and present in the table, so there is a row to show.
    if (!valid_skin(S) || row == nullptr || T < 0 || T > 2) {
        eng::log_error("skin screen: no skin " + std::to_string(S));
        return;
    }
    eng::World& w = world();
    const auto s = static_cast<std::size_t>(S);
    skin_bool = gd->Skin_Bool[s];
    skin_have = gd->Skin_Have[s];
    skin_plus = skin_now_lv = gd->Skin_Lv[s];
    // 1. equip buttons
    const bool worn = Equiped_Skin[static_cast<std::size_t>(T)] == S;
    // The three conditions exclude one another, so exactly one is true: owned and worn by this
    // tab's owner, owned but not worn by them, or not owned. A skin worn by another owner still
    // shows the equip button, and pressing it swaps the two.
    set_shown(w, BTN_EQUIPPED, skin_bool && worn);
    set_shown(w, BTN_EQUIP, skin_bool && !worn);
    set_shown(w, BTN_LOCKED, !skin_bool);
    // 2. stars and name
    const int star = row->S_STAR;
    if (Star_Rare != nullptr) Star_Rare->SetStar(star);
    const ui::Color c = book->Get_Color_Star(star);
    set_text(w, Label_Skin_Name, "(no." + std::to_string(S) + ") " + info_text(row->S_NAME));
    set_colour(w, Label_Skin_Name, c);
    set_text(w, Label_no, "no." + std::to_string(S));
    for (const auto& f : Sprite_Skin_Frame) set_colour(w, f, c);
    // 3. copies and level
    set_text(w, Label_Skin_Have, skin_have > 0 ? std::to_string(skin_have) : std::string());
    set_text(w, Label_Skin_Lv, skin_now_lv > 0 ? "+" + std::to_string(skin_now_lv) : std::string());
    // 4. passive damage
    skin_passive_default_dam =
        rule_safe::call([&] { return book->Get_Data_Skin_Passive_Default(S); }, 0, "skin passive damage");
    // The plus part depends on the level, so skin_now_lv must be read from the save before this
    // point.
    skin_passive_plus_dam =
        rule_safe::call([&] { return book->Get_Data_Skin_Passive_Plus(S, skin_now_lv); }, 0, "skin passive damage");
    // With a default of 50 and a plus of 10 the text is "+50([99FF66]+10[-])", where the bracketed
    // codes colour the second part. With no plus it is just "+50".
    std::string passive = "+" + std::to_string(skin_passive_default_dam);
    if (skin_passive_plus_dam > 0) passive += "([99FF66]+" + std::to_string(skin_passive_plus_dam) + "[-])";
    set_text(w, Label_selected_skin_passive_data, passive);
    // 5. upgrade
    skin_max_lv = rule_safe::call([&] { return book->Get_Max_Lv_Skin(S); }, 0, "skin cap");
    skin_upgrade_price = book->Get_Price_Skin_Upgrade(skin_now_lv);
    // For an owned skin exactly one of the upgrade and max-level marks is shown; for one not
    // owned, neither. A cap of 0 counts as reached even at level 0.
    set_shown(w, BTN_SKIN_UPGRADE, skin_bool && skin_now_lv < skin_max_lv);
    set_shown(w, BTN_SKIN_MAXLV, skin_bool && skin_now_lv >= skin_max_lv);
    set_text(w, Label_selected_skin_upgrade, std::to_string(skin_have) + " / " + std::to_string(skin_upgrade_price));
    set_sprite(w, Sprite_selected_skin_upgrade_Icon, "c_" + std::to_string(S));
    if (ui::Sprite* s = Sprite_selected_skin_upgrade_btn.get(w)) {
        const GameScript_GSM* gsm = GameScript_GSM::instance;
        // Uses the same price as toupgrade_skin, so the button's look and the purchase test agree.
        // Without a GSM the button is not pressable.
        ui::set_pressable(s->node(), gsm != nullptr && gsm->can_pay(upgrade_price(S)), 0.6f, s);
    }
    // 6. bonuses
    Data_Skin = {row->S_ATTACK_SPEED, row->S_BULLET, row->S_RELOAD,  row->S_DROPITEM,
                 row->S_DROPGOLD,     row->S_GETEXP, row->S_SP_VALUE};
    // Prefixes and suffixes for the first six values, in the order of Data_Skin. Entry 2, the
    // reload value, gets a minus because it is a reduction, and entry 1, the bullets, is a plain
    // count without a percent sign.
    static constexpr const char* kPre[6] = {"+", "+", "-", "+", "+", "+"};
    static constexpr const char* kPost[6] = {"%", "", "%", "%", "%", "%"};
    for (std::size_t i = 0; i < Label_Data_Skin.size(); ++i) {
        const int v = Data_Skin[i];
        // Data_Skin and its labels have seven entries, but the text tables and OB_Data_Skins have
        // six. The seventh label therefore only gets its colour, and indexing the others with 6
        // would run past their end.
        if (i < 6) {
            set_text(w, Label_Data_Skin[i], rules::format_signed(kPre[i], static_cast<float>(v), kPost[i]));
            set_shown(w, OB_Data_Skins[i], v > 0);
        }
        set_colour(w, Label_Data_Skin[i], v != 0 ? kGreen : ui::Color::white());
    }
    // 7. pictures
    for (std::size_t i = 0; i < 3; ++i) set_sprite(w, Sprite_Skins[i], "c_" + std::to_string(Equiped_Skin[i]));
    // The fourth picture is the selected skin; the three before it are what the owners wear. A
    // skin not owned is tinted black, so only its outline shows.
    set_sprite(w, Sprite_Skins[3], "c_" + std::to_string(S));
    set_colour(w, Sprite_Skins[3], skin_bool ? ui::Color::white() : ui::Color::black());
    set_sprite(w, Sprite_Icon_Survivor_In_Mercen, "c_" + std::to_string(Equiped_Skin[0]));
    // 8. the grid
    SetUI_ON_OFF_UI();
}

// Shows the cells that pass the filter and packs them into rows of five without gaps. Hidden cells
// take no place, so a cell's position depends on how many shown cells precede it and not on its
// skin number.
void GameScript_UI_Skin::SetUI_ON_OFF_UI() {
    const GameData* gd = record();
    if (gd == nullptr) return;
    auto* prefs = world().services().get<plat::PrefStore>();
    const bool all = prefs != nullptr && prefs->get_int(pref_keys::kOnOffSkin, 0) != 0;
    now_in_am = 0;
    for (std::size_t i = 1; i < UI_Invens_Skin.size(); ++i) {
        BTN_Skin_* cell = UI_Invens_Skin[i].get(world());
        if (cell == nullptr) continue;
        const bool show = all || (i < gd->Skin_Bool.size() && gd->Skin_Bool[i]);
        cell->node().set_active(show);
        if (!show) continue;
        // Columns run from x = -260 to 260 in steps of 130, and rows go downward. The eighth shown
        // cell has now_in_am = 7, so it sits in column 2 of row 1, at x = 0 and y = -130.
        const float x = static_cast<float>((now_in_am % 5) * kGridStep - 260);
        const float y = -static_cast<float>((now_in_am / 5) * kGridStep);
        cell->node().set_local_position({x, y});
        ++now_in_am;
    }
    if (eng::Node* content = Grid_Content.get(world())) {
        if (auto* list = content->parent() != nullptr ? content->parent()->get<ui::ScrollList>() : nullptr) {
            // Adding 4 before dividing rounds up to whole rows: 7 cells give 11 / 5 = 2 rows and a
            // length of 260, and 0 cells give 0.
            list->set_content_length(static_cast<float>((now_in_am + 4) / 5 * kGridStep));
        }
    }
    refill_cells();
}

void GameScript_UI_Skin::refill_cells() {
    for (std::size_t i = 1; i < UI_Invens_Skin.size(); ++i) {
        if (BTN_Skin_* cell = UI_Invens_Skin[i].get(world())) cell->SETUI();
    }
}

void GameScript_UI_Skin::SetUI_Option() {
    auto* prefs = world().services().get<plat::PrefStore>();
    const int v = prefs != nullptr ? prefs->get_int(pref_keys::kOnOffSkin, 0) : 0;
    // Both markers are hidden first, so at most one is left on. A stored value other than 0 or 1
    // matches no marker.
    for (const NodeRef& m : ONOFF_OWNED) set_shown(world(), m, false);
    if (v >= 0 && v < static_cast<int>(ONOFF_OWNED.size()))
        set_shown(world(), ONOFF_OWNED[static_cast<std::size_t>(v)], true);
}

void GameScript_UI_Skin::to_onoff_items() {
    if (auto* prefs = world().services().get<plat::PrefStore>()) {
        // The value is read once, so the second test cannot undo what the first has just written.
        const int v = prefs->get_int(pref_keys::kOnOffSkin, 0);
        if (v == 1) prefs->set_int(pref_keys::kOnOffSkin, 0);
        if (v == 0) prefs->set_int(pref_keys::kOnOffSkin, 1);
    }
    SetUI_Option();
    SetUI_ON_OFF_UI();
    click_sound();
}

void GameScript_UI_Skin::select_skin(int skin) {
    if (!valid_skin(skin)) {
        eng::log_error("skin screen: no skin " + std::to_string(skin));
        return;
    }
    // Only the selection changes; nothing is equipped or saved until toequip_skin runs.
    State_Skin_Inven_Number = skin;
    SetUI_Skin();
    click_sound();
    if (UIEF_W_Script* ef = UIEF_W_Script::instance) ef->TOSCALE_UI_SKIN();
}

void GameScript_UI_Skin::toequip_skin() {
    GameData* gd = record();
    const int S = State_Skin_Inven_Number;
    const int T = State_Skin_Top;
    if (gd == nullptr || !valid_skin(S) || T < 0 || T > 2) return;
    // Only an owned skin that this owner does not wear yet.
    if (!gd->Skin_Bool[static_cast<std::size_t>(S)] || Equiped_Skin[static_cast<std::size_t>(T)] == S) return;
    // Looks for an owner already wearing S, because a skin has at most one wearer. With {5, 3, 7}
    // and tab 1 choosing skin 5, from is 0 and had is 3, and the result is {3, 5, 7}. The old skin
    // must be noted before the tab's entry is overwritten.
    int from = -1, had = 0;
    for (int i = 0; i < 3; ++i) {
        if (Equiped_Skin[static_cast<std::size_t>(i)] == S) {
            from = i;
            had = Equiped_Skin[static_cast<std::size_t>(T)];
        }
    }
    Equiped_Skin[static_cast<std::size_t>(T)] = S;
    if (from >= 0) Equiped_Skin[static_cast<std::size_t>(from)] = had;  // the two owners swap
    gd->Skin_Equiped = Equiped_Skin[0];
    gd->Friend_Equiped[0] = Equiped_Skin[1];
    gd->Friend_Equiped[1] = Equiped_Skin[2];
    GameScript_GSM* gsm = GameScript_GSM::instance;
    // The save fields must already hold the new skins here, and the player nodes are told to
    // refresh only afterwards.
    if (gsm != nullptr) gsm->PlayerData_Save_and_Player_Data_Chanage(true);
    SetUI_Skin();
    for (const NodeRef& r : PLAYER_OB) {
        if (eng::Node* n = r.get(world())) world().send(n, "SetPlayerSkinData");
    }
    if (UIEF_W_Script* ef = UIEF_W_Script::instance) ef->TOSCALE_UI_SKIN();
    equip_sound();
}

// The next level of skin `S`, paid in its spare copies.
GSM_Price GameScript_UI_Skin::upgrade_price(int S) const {
    GameData* gd = record();
    const DataBaseScript* book = DataBaseScript::instance;
    // Without a save, a rule book or a valid skin the price has an amount of -1 and names no
    // counter to pay from.
    if (gd == nullptr || book == nullptr || !valid_skin(S)) return {.in = GSM_Price::In::Count, .amount = -1};
    const auto s = static_cast<std::size_t>(S);
    return {.in = GSM_Price::In::Count,
            .amount = static_cast<double>(book->Get_Price_Skin_Upgrade(gd->Skin_Lv[s])),
            .held = &gd->Skin_Have[s]};
}

// Tests ownership and level here and leaves the cost to purchase, which gets the price, the
// change, the kind of save and the redraw in one call.
void GameScript_UI_Skin::toupgrade_skin() {
    GameData* gd = record();
    const DataBaseScript* book = DataBaseScript::instance;
    const int S = State_Skin_Inven_Number;
    if (gd == nullptr || book == nullptr || !valid_skin(S)) return;
    const auto s = static_cast<std::size_t>(S);
    // Owned, below its cap and with the copies the level costs.
    if (!gd->Skin_Bool[s]) return;
    // If the cap falls back to 0, the next test refuses the upgrade.
    const int cap = rule_safe::call([&] { return book->Get_Max_Lv_Skin(S); }, 0, "skin cap");
    if (gd->Skin_Lv[s] >= cap) return;
    GameScript_GSM* gsm = GameScript_GSM::instance;
    if (gsm == nullptr) return;
    // The level is raised only inside apply, so this method changes nothing by itself. The price
    // is worked out beforehand, from the level before the raise.
    gsm->purchase(upgrade_price(S), {.apply = [gd, s] { gd->Skin_Lv[s] += 1; },
                                     .save = GSM_Save::Hero,
                                     .refresh =
                                         [this] {
                                             SetUI_Skin();
                                             if (UIEF_W_Script* ef = UIEF_W_Script::instance) {
                                                 ef->TOSCALE_UI_SKIN();
                                                 ef->LV_EF_SKIN();
                                             }
                                             upgrade_sound();
                                         }});
}
