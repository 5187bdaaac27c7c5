#pragma once
// The battle-modes menu's content, as a part of the lobby scene: the hunting
// stage rows on the ten stage pages, the boss-raid rows in a scrolling list,
// the base-defence and event panel, the adventure rows, the mode tabs'
// ticket marks, and the sweeps on the frame's node. Rows exist only for the
// stages the tables hold; a stage page with none keeps its "not built" line.

namespace eng {
class World;
}
class GameScript_UI;

namespace dungeon_frame {

inline constexpr int kStagesPerPage = 10;

void build_dungeon_part(eng::World& world, GameScript_UI& ui);

}  // namespace dungeon_frame
