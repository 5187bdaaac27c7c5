#pragma once
// Generated art of the battle field and its heads-up marks: the fence by
// damage stage ("bg_fence_<0..3>", 0 whole), the field's obstacles
// ("bg_sandbag", "bg_barrel", "bg_wreck", "bg_barricade"), the fence and boss
// wave icons, the lobby's buff icons, the stage maps ("MAP_<n>"), the
// auto-fire emblem and the soft caption back ("msg_back").

#include <cstdint>
#include <string_view>

#include "engine/art_paint.hpp"

namespace eng::art {

// The fence at damage stage 0 (whole) .. 3 (nearly broken).
void paint_fence(Painter& p, std::uint32_t damage);
// True for an obstacle's name, which paint_obstacle draws.
bool is_obstacle(std::string_view name);
void paint_obstacle(Painter& p, std::string_view name);
void paint_fence_icon(Painter& p);
void paint_boss_wave_icon(Painter& p);
// Buffs: 0 gold, 1 auto skill, 2 bonus, 3 base.
void paint_buff_icon(Painter& p, std::uint32_t kind);
// Stage map n: one of eight landscapes by day, at dusk or at night (24
// pictures before one repeats), with no number painted on it.
void paint_map_icon(Painter& p, std::uint32_t n);
// A crosshair with an "A", laid over a button's face.
void paint_auto_fire(Painter& p);
// A soft white rounded band, tinted by its user.
void paint_caption_back(Painter& p);
// A red heart (hit points) and a green arrow up (a rise).
void paint_heart(Painter& p);
void paint_arrow_up(Painter& p);
// What the player has not met yet ("z_question", "c_question", "m_question"):
// a dark silhouette of a zombie, a hero or a stone with a question mark.
enum class Unknown { Zombie, Hero, Stone };
void paint_unknown(Painter& p, Unknown what);
// A film frame with a play mark: a reward for watching a video.
void paint_video(Painter& p);

}  // namespace eng::art
