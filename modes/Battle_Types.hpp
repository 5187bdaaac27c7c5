#pragma once
// The battle modes and the battle scene's states, shared by every part of
// the battle scene and by the lobby's launchers.

namespace battle {

// DUNGEON_MODE: carried from the lobby in the preference "MODE".
enum DUNGEON_MODE : int { M0 = 0, M1_BOSSRAID = 1, M2_DEFENSE = 2, M3_EVENT = 3, M4_ADV = 4 };
inline constexpr int kModes = 5;

constexpr bool valid_mode(int mode) { return mode >= M0 && mode <= M4_ADV; }

// STATE_GAME_HUNTING: the battle state. Battle actors act only in GAME.
enum STATE_GAME_HUNTING : int { GAME = 0, PAUSE = 1, START = 4, CLEAR = 7, CLEAR_END = 8, OVER = 9, OVER_END = 10 };

}  // namespace battle
