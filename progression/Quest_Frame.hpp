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

}  // namespace progression
