#pragma once
// Where things stand on the battle scene's field, in world units of the
// battle camera (7.2 x 12.8, as the lobby's). The hero stands left of the
// wall; walking enemies come in from the right edge on a lane from the
// spawn point up to 1.17 higher (bosses 2.1 higher) and stop at their attack
// lines (Enemy_Template_Row's ATTACK_RANGE + 2.4), right of the wall.

#include "engine/vec2.hpp"

namespace battle_field {

// The wall's centre. Where the enemies stop sets how long a battle's waves
// walk, and so how hard it is: the tables are tuned to it.
inline constexpr eng::Vec2 kWallPos{-1.7f, -1.05f};
inline constexpr eng::Vec2 kWallSize{0.4f, 6.0f};     // its hit area
inline constexpr eng::Vec2 kEnemySpawn{3.6f, -1.6f};  // Pos_Enemy: at the right edge
inline constexpr float kWallFrontX = kWallPos.x + kWallSize.x * 0.5f;

}  // namespace battle_field
