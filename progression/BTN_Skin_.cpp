/*
 * Draws a skin's inventory button and the ticket panel for the 1, 11 and 55 draws. In both classes
 * SETUI() rebuilds the look from the current game data, first from start() and then at each later
 * enabling; FirstRun keeps on_enable() from drawing before start() has run. The skin button also
 * takes rarity and colour from DataBaseScript and the selection from GameScript_UI_Skin, and does
 * without either when it is absent.
 */
#include "progression/BTN_Skin_.hpp"

#include <string>

#include "combat/GameScript_GSM.hpp"
#include "data/DataManager.hpp"
#include "progression/GameScript_UI_Skin.hpp"
#include "progression/Screen_Kit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleSafe.hpp"
#include "rules/Set_Star_Grade.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

using namespace screen_kit;

void BTN_Skin_::start() {
    Button_Message_Base::start();
    FirstRun = true;
    SETUI();
}

void BTN_Skin_::on_enable() {
    if (!FirstRun) return;
    SETUI();
    Button_Message_Base::on_enable();  // the hover state again
}

// An inactive button swallows the click, so the base class never sees it.
void BTN_Skin_::on_click() {
    if (ACTIVE_BUTTON) Button_Message_Base::on_click();
}

void BTN_Skin_::SETUI() {
    eng::World& w = world();
    const DataManager* keeper = DataManager::Instance();
    const GameScript_UI_Skin* screen = GameScript_UI_Skin::instance;
    // Skin numbers start at 1, and num is checked before it indexes the arrays; a number out of
    // range leaves the button's look untouched.
    if (keeper == nullptr || num < 1 || num >= static_cast<int>(keeper->gameData.Skin_Bool.size())) return;
    const auto n = static_cast<std::size_t>(num);
    const GameData& gd = keeper->gameData;
    const int have = gd.Skin_Have[n];
    Have_Skin = gd.Skin_Bool[n];
    const DataBaseScript* book = DataBaseScript::instance;
    Star_Skin = book != nullptr ? rule_safe::call([&] { return book->eq().Get_Rare_Skin(num); }, 1, "skin rarity") : 1;
    // Looked up once and kept; while it is null, each SETUI() tries again.
    if (Script_Star == nullptr) {
        if (eng::Node* s = StarOb.get(w)) Script_Star = s->get<Set_Star_Grade>();
    }
    if (Script_Star != nullptr) Script_Star->SetStar(Star_Skin);
    const ui::Color c = book != nullptr ? book->Get_Color_Star(Star_Skin) : ui::Color::white();
    for (const auto& f : Sprite_Color) set_colour(w, f, c);
    set_sprite(w, Sprite_Item, "c_" + std::to_string(num));
    // A count of zero gives an empty label rather than "0".
    set_text(w, Label_Plus, have != 0 ? std::to_string(have) : std::string());
    set_shown(w, UIOB_LOCK, !Have_Skin);
    // Must follow the normal drawing above, because it replaces the sprite and colours just set
    // for a skin not owned.
    if (!Have_Skin) {
        set_sprite(w, Sprite_Item, "c_question");
        for (const auto& f : Sprite_Color) set_colour(w, f, kGrey);
    }
    bool selected = false, mine = false, other = false;
    if (screen != nullptr) {
        selected = screen->State_Skin_Inven_Number == num;
        // This matches any equipped slot, including the current one, which is why the badge for
        // other slots is hidden when mine is set. Example: with slots 4, 7, 2 and top 1, skin 7
        // shows the equipped badge and skin 4 the other one.
        for (int e : screen->Equiped_Skin) other = other || e == num;
        // The range check protects the index, as the screen's top value may lie outside the three
        // slots.
        const int top = screen->State_Skin_Top;
        mine = top >= 0 && top < 3 && screen->Equiped_Skin[static_cast<std::size_t>(top)] == num;
    }
    set_shown(w, UIOB_SELECTED, selected);
    set_shown(w, UIOB_EQUIPED, mine);
    set_shown(w, UIOB_EQUIPED_Other, other && !mine);
}

// ---------------------------------------------------------------- tickets

void BTN_Skin_Ticket::start() {
    FirstRun = true;
    SETUI();
}

void BTN_Skin_Ticket::on_enable() {
    if (FirstRun) SETUI();
}

void BTN_Skin_Ticket::SETUI() {
    const DataManager* keeper = DataManager::Instance();
    // Without a DataManager the panel is still drawn, showing zero tickets held.
    const int t = keeper != nullptr ? keeper->gameData.Skin_Ticket : 0;
    eng::World& w = world();
    // Held against needed on all three, so the 55 draw does not read as a price.
    const auto held_of = [t](int need) {
        return DataBaseScript::Get_String_Number_Gold(t) + " / " + DataBaseScript::Get_String_Number_Gold(need);
    };
    // Each draw's look is the wallet's test of the tickets the draw pays.
    const GameScript_GSM* gsm = GameScript_GSM::instance;
    const auto short_of = [gsm](int need) {
        // With no GSM instance every draw counts as short, so all three are dimmed whatever the
        // labels say.
        return gsm == nullptr || !gsm->can_pay({.in = GSM_Price::In::Skin_Ticket, .amount = static_cast<double>(need)});
    };
    set_dimmed(w, Sprite_Alpha, short_of(1), 0.5f);
    set_text(w, Label_Number, held_of(1));
    set_dimmed(w, Sprite_Alpha_11x, short_of(11), 0.5f);
    set_text(w, Label_Number_11x, held_of(11));
    set_dimmed(w, Sprite_Alpha_55x, short_of(55), 0.5f);
    set_text(w, Label_Number_55x, held_of(55));
}
