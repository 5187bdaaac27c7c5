#pragma once
// The lobby frame parts of the quest screens: the guide quest's popup over
// the lobby battle, the quest screen in menu 7 with its four lists, and the
// status window with its pages.

namespace eng {
class World;
}
class GameScript_UI;

namespace progression {

// The guide quest (FastQuest) and its popup on the battlefield's widgets.
void build_guide_quest_part(eng::World& world, GameScript_UI& ui);

// The quest screen (Quest_Script and its rows) in menu 7.
void build_quest_part(eng::World& world, GameScript_UI& ui);

// The status menu (menu 10, from the battlefield's shortcut): its page row
// and the five status pages on the frame's page kStatusPage.
inline constexpr const char* kStatusPage = "UI_1_10_Body";
void build_status_part(eng::World& world, GameScript_UI& ui);

}  // namespace progression
