#pragma once
// The lobby layer's answers to what the combat controllers ask of it: the
// input gate (read, and closed and opened by the hub's modal popups), the
// scene state, and the save keeper's save of the working wallet when the
// game is left. Combat sits below the lobby, so it asks through its shared
// hooks, and the lobby fills them from a persistent object made with the
// long-lived managers (the slots empty if it goes).

namespace eng {
class World;
}

namespace lobby {

inline constexpr const char* kCombatHooksRoot = "_CombatHooks";
void connect_combat_hooks(eng::World& world);

// The combat managers that live for the whole process: the quest counters
// (TrackingManager), which the lobby battle and the battle scene both call,
// and the music player (BGM_MANAGER).
// Made with the long-lived managers, in the first world build.
void create_combat_managers(eng::World& world);

}  // namespace lobby
