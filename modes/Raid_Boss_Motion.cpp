/*
 * Builds two animator state machines in code, with clips keyed around the animated node's rest
 * position. The flight one rises, hovers until told to land and squashes on touchdown; the body
 * one plays a single lunge and returns to rest. They go on nested nodes, so a lunge adds to
 * whatever height the flight has reached.
 */
#include "modes/Raid_Boss_Motion.hpp"

#include <memory>

namespace raid_templates {

eng::AnimatorControllerPtr boss_flight_controller(float rise) {
    using eng::AnimClip;
    auto ground = std::make_shared<AnimClip>("Boss_Ground");
    ground->position(0.0f, {0.0f, 0.0f});
    auto up = std::make_shared<AnimClip>("Boss_Rise");
    up->position(0.0f, {0.0f, 0.0f}).position(0.5f, {0.0f, rise});
    // Bobbing in the air until it lands.
    auto hover = std::make_shared<AnimClip>("Boss_Hover", true);
    // The first and last keys are equal, so the loop closes without a jump. With a rise of 1.4 it
    // swings between 1.4 and 1.61.
    hover->position(0.0f, {0.0f, rise}).position(0.6f, {0.0f, rise * 1.15f}).position(1.2f, {0.0f, rise});
    auto land = std::make_shared<AnimClip>("Boss_Land");
    // The scale key at 0.2 s holds the normal shape during the fall; without it the squash would
    // creep in from the start.
    land->position(0.0f, {0.0f, rise}).position(0.2f, {0.0f, 0.0f}).scale(0.2f, {1.0f, 1.0f});
    land->scale(0.0f, {1.0f, 1.0f}).scale(0.25f, {1.12f, 0.88f}).scale(0.4f, {1.0f, 1.0f});
    // Dead: falls to the ground from wherever it was shown.
    auto dead = std::make_shared<AnimClip>("Boss_Dead");
    dead->position(0.0f, {0.0f, rise * 0.5f}).position(0.3f, {0.0f, 0.0f});
    auto c = std::make_shared<eng::AnimatorController>();
    c->state("Ground", ground).state("Rise", up).state("Hover", hover).state("Land", land).state("Dead", dead);
    constexpr std::string_view any = eng::AnimatorController::kAnyState;
    c->on_trigger(any, "Rise", "FLY")
        .after("Rise", "Hover")
        .on_trigger(any, "Land", "DOWN")
        .after("Land", "Ground")
        .on_trigger(any, "Dead", "DEATH");
    return c;
}

eng::AnimatorControllerPtr boss_body_controller(float lunge) {
    using eng::AnimClip;
    auto idle = std::make_shared<AnimClip>("Boss_Idle");
    idle->position(0.0f, {0.0f, 0.0f}).rotation(0.0f, 0.0f);
    auto attack = std::make_shared<AnimClip>("Boss_Attack");
    attack->position(0.0f, {0.0f, 0.0f}).position(0.12f, {-lunge, 0.0f}).position(0.35f, {0.0f, 0.0f});
    attack->rotation(0.0f, 0.0f).rotation(0.12f, 8.0f).rotation(0.35f, 0.0f);
    auto dead = std::make_shared<AnimClip>("Boss_Body_Dead");
    dead->position(0.0f, {0.0f, 0.0f}).rotation(0.0f, 0.0f);
    auto c = std::make_shared<eng::AnimatorController>();
    c->state("Idle", idle).state("Attack", attack).state("Dead", dead);
    constexpr std::string_view any = eng::AnimatorController::kAnyState;
    // ATTACK leads out of Idle alone, so it does not restart a lunge under way; DEATH is taken
    // from any state.
    c->on_trigger("Idle", "Attack", "ATTACK").after("Attack", "Idle").on_trigger(any, "Dead", "DEATH");
    return c;
}

}  // namespace raid_templates
