#pragma once
// The raid boss's visible motion, played by two animators: its look rises
// and hovers on "FLY", drops back on "DOWN" and sinks on "DEATH"; its body
// lunges forward on "ATTACK".

#include "engine/animator.hpp"

namespace raid_templates {

// On the node holding the boss's live and dead looks; `rise` in world units.
eng::AnimatorControllerPtr boss_flight_controller(float rise);
// On the live look; `lunge` in world units towards the wall (left).
eng::AnimatorControllerPtr boss_body_controller(float lunge);

}  // namespace raid_templates
