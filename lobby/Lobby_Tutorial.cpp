/*
 * Steps through the tutorial pages and keeps the arrows, end button and page counter in line with
 * State_TutorialNumber. Opening resets the number and redraws, turning moves it within the page
 * list, and ending switches the layer back.
 */
#include "lobby/Lobby_Tutorial.hpp"

#include <string>

#include "combat/EffectManager.hpp"
#include "engine/node.hpp"
#include "lobby/Lobby_Links.hpp"
#include "ui/label.hpp"

eng::Instance<Lobby_Tutorial> Lobby_Tutorial::instance;

Lobby_Tutorial::Lobby_Tutorial() {
    // These names must match the messages that build_lobby_tutorial gives its buttons.
    on_message("totutorial", &Lobby_Tutorial::totutorial);
    on_message("toright", &Lobby_Tutorial::toright);
    on_message("toleft", &Lobby_Tutorial::toleft);
    on_message("toend", &Lobby_Tutorial::toend);
}

void Lobby_Tutorial::show_layer(int layer) {
    if (Lobby_Links_Hooks* links = lobby::links()) links->show_top_layer(layer);
}

void Lobby_Tutorial::click_sound() {
    if (EffectManager* hub = EffectManager::instance) hub->AudioPlay_Click(0);
}

void Lobby_Tutorial::totutorial() {
    show_layer(kTutorialLayer);
    State_TutorialNumber = 0;
    SetUI_Intutorial();
    click_sound();
}

void Lobby_Tutorial::turn(int by) {
    // The arrows stay on the pages: a second tap in the frame an arrow hides
    // (or a script's press) must not turn past the first or the last.
    const int to = State_TutorialNumber + by;
    // With three pages, page 2 plus 1 gives 3 and is refused, without a redraw or a click sound.
    if (to < 0 || to >= static_cast<int>(UI_INVEN_TUTORIAL.size())) return;
    State_TutorialNumber = to;
    SetUI_Intutorial();
    click_sound();
}

void Lobby_Tutorial::toend() {
    show_layer(kNormalLayer);
    // No redraw is needed here, since totutorial sets page 0 and redraws at the next opening.
    State_TutorialNumber = 0;
    click_sound();
}

void Lobby_Tutorial::SetUI_Intutorial() {
    const int n = static_cast<int>(UI_INVEN_TUTORIAL.size());
    const int p = State_TutorialNumber;
    auto show = [this](const NodeRef& ref, bool on) {
        if (eng::Node* node = ref.get(world())) node->set_active(on);
    };
    // With three pages, page 0 shows the right arrow and "1 / 3"; page 2 shows the left arrow, the
    // end button and "3 / 3".
    show(BTN_RIGHT, p < n - 1);
    show(BTN_LEFT, p > 0);
    show(BTN_END, p == n - 1);
    for (int i = 0; i < n; ++i) show(UI_INVEN_TUTORIAL[static_cast<std::size_t>(i)], i == p);
    if (ui::Label* l = Label_Number.get(world())) l->set_text(std::to_string(p + 1) + " / " + std::to_string(n));
}
