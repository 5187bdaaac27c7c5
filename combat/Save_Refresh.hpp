#pragma once

// A save refresher for a screen that may be hidden (a menu, a tab, a page):
// after a save the screen is refreshed at once while its node shows, and
// otherwise when the node next shows, so a save costs the frame only what
// is on screen.
//
//   handles_ += save_refresh::add_screen_refresher(*gsm, kSaveQuestRows, page_node, [this] { SetUI_Invens_Quest(); });

#include <functional>

#include "engine/hook.hpp"

namespace eng {
class Node;
}
class GameScript_GSM;

namespace save_refresh {

// Adds `refresh` to gsm.save_refreshers() at `order` for the screen under
// `screen`. The returned handle removes it (and a refresh still owed).
[[nodiscard]] eng::HookHandle add_screen_refresher(GameScript_GSM& gsm, int order, eng::Node& screen,
                                                   std::function<void()> refresh);

// Whether a refresh is owed to the screen under `screen` (for tests).
bool owed(const eng::Node& screen);

}  // namespace save_refresh
