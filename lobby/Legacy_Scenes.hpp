#pragma once
// The older lobby "3_Lobby" and the reward-log scene "Reward_Log", which
// only each other and the older upgrade button reach.

namespace eng {
class World;
}

namespace lobby {

inline constexpr const char* kRewardLogScene = "Reward_Log";

void register_legacy_scenes(eng::World& world);

}  // namespace lobby
