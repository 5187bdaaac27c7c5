/*
 * Carries out what follows an accepted review request and a closed level-up popup, both through
 * the lobby's hooks.
 */
#include "lobby/Lobby_Popup.hpp"

#include <iterator>

#include "lobby/Lobby_Links.hpp"
#include "lobby/Lobby_Unlock.hpp"

UI_Review_View::UI_Review_View() { on_message("review", &UI_Review_View::review); }

void UI_Review_View::review() {
    // A press that arrives after closing must not open the review page again.
    if (closed()) return;
    if (Lobby_Links_Hooks* links = lobby::links()) links->to_review();
    DesThis();
}

namespace lobby {

void level_up_closed(int next_level) {
    Lobby_Links_Hooks* links = lobby::links();
    if (links == nullptr) return;
    const UnlockLevels& u = unlock_levels();
    const int buttons[] = {u.LV_SURVIVOR_BTN, u.LV_WEAPON_BTN,  u.LV_SKIN_BTN, u.LV_CRAFT_BTN,
                           u.LV_BASE_BTN,     u.LV_HUNTING_BTN, u.LV_SHOP_BTN};
    for (int n = 0; n < static_cast<int>(std::size(buttons)); ++n) {
        // No early exit: buttons sharing a level each get their effect.
        if (next_level == buttons[n]) links->unlock_effect(n);
    }
    links->open_new_lv(next_level);
}

}  // namespace lobby
