#pragma once
// The lobby layer's answers to what the combat controllers ask of it: the
// input gate (read, and closed and opened by the hub's modal popups) and the
// scene state. Combat sits below the lobby, so it asks
// through its shared hooks and the lobby fills them once, at start-up.

namespace lobby {

void connect_combat_hooks();

}  // namespace lobby
