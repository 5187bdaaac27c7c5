/*
 * Draws one material cell: its number, icon, held count, colours and selection mark. SetUI_Img
 * does all the work from Numb, Active and Bool_just_view, and runs at start and again on each
 * later enable. An inactive cell gets a question mark and leaves early; an active one reads its
 * count from the save.
 */
#include "progression/Lobby_Mathave.hpp"

#include <string>

#include "data/DataManager.hpp"
#include "lobby/GameScript_UI.hpp"
#include "progression/Screen_Kit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/NumberFormat.hpp"
#include "rules/RuleSafe.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

using namespace screen_kit;

void Lobby_Mathave::start() {
    // Until this is set, on_enable draws nothing, so an enable that comes before start does not
    // draw the cell early.
    FirstRun = true;
    SetUI_Img();
}

void Lobby_Mathave::on_enable() {
    if (FirstRun) SetUI_Img();
}

void Lobby_Mathave::SetUI_Img() {
    eng::World& w = world();
    const GameScript_UI* frame = GameScript_UI::instance;
    set_shown(w, OB_LOCKED, false);
    set_text(w, Label_No_Numb, "No." + std::to_string(Numb));
    if (!Active) {
        // A view-only cell leaves BTN_MAT as it is, in this branch and in the active one.
        if (!Bool_just_view) set_shown(w, BTN_MAT, false);
        set_sprite(w, Sprite_Zombie, "m_question");
        set_text(w, Label_Z_Numb, "");
        set_colour(w, Sprite_Zombie, kGrey);
        for (const auto& f : Sprite_Flame) {
            set_colour(w, f, kGrey);
            set_alpha(w, f, 0.65f);
        }
        set_shown(w, OB_SELECTED, false);
        return;
    }
    if (!Bool_just_view) {
        set_shown(w, BTN_MAT, true);
        // The button is shown first and then told which material it stands for.
        if (eng::Node* b = BTN_MAT.get(w)) w.send(b, "SetNum", Numb);
    }
    set_sprite(w, Sprite_Zombie, "m_" + std::to_string(Numb));
    const DataManager* keeper = DataManager::Instance();
    // Reset first, so a missing record or a number outside the array reads as none held.
    Item_Have_Numb = 0;
    if (keeper != nullptr && Numb >= 0 && Numb < static_cast<int>(keeper->gameData.Item_Material.size())) {
        Item_Have_Numb = keeper->gameData.Item_Material[static_cast<std::size_t>(Numb)];
    }
    const std::string count = Item_Have_Numb > 0 ? rules::format_grouped(Item_Have_Numb) : std::string();
    // Counts of zero or less show as "0" and take the grey, dimmed look below.
    set_text(w, Label_Z_Numb, count.empty() ? "0" : count);
    const DataBaseScript* book = DataBaseScript::instance;
    const ui::Color c = book != nullptr ? rule_safe::call([&] { return book->Get_Color_Material(Numb); },
                                                          ui::Color::white(), "material colour")
                                        : ui::Color::white();
    const bool none = Item_Have_Numb <= 0;
    for (const auto& f : Sprite_Flame) {
        set_colour(w, f, c);
        set_alpha(w, f, none ? 0.65f : 1.0f);
    }
    set_colour(w, Sprite_Zombie, none ? kGrey : ui::Color::white());
    set_colour(w, Label_Z_Numb, none ? kGrey : ui::Color::white());
    // The selected material is kept by the lobby frame, so without a frame no cell is marked.
    const bool picked = frame != nullptr && frame->STATE_MAT_SELECT == Numb;
    set_shown(w, OB_SELECTED, picked && !Bool_just_view);
}
