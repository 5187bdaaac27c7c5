/*
 * Turns each frame's input into velocity, a jump impulse and animator flags, while ground contact
 * releases the jump and attack latches. start() looks up the animator and the body; either may be
 * missing, and the steps that need it are then skipped.
 */
#include "combat/Demo_Characters.hpp"

#include "engine/animator.hpp"
#include "engine/input.hpp"
#include "engine/node.hpp"
#include "engine/physics_body.hpp"
#include "engine/world.hpp"

void Demo_Character::start() {
    maxspeed = 1.0f;
    faceright = true;
    anim = node().get<eng::Animator>();
    body_ = node().get<eng::RigidBody>();
    set_flag("walk", false);
    set_flag("dead", false);
    set_flag("jump", false);
    if (attacks_) set_flag("atack", false);
}

void Demo_Character::on_trigger_enter(eng::Node& other) {
    if (other.tag() != "Ground") return;
    jumping = false;
    set_flag("jump", false);
    // An attack has no timer, so one begun while standing lasts until the next ground contact.
    if (attacks_) {
        set_flag("atack", false);
        attacking = false;
    }
}

void Demo_Character::update() {
    if (isdead) return;
    const eng::Input& in = world().input();
    // Dying still lets this frame's movement run.
    if (in.key_held(eng::Key::K)) {
        set_flag("dead", true);
        isdead = true;
    }
    if (in.button_down("Jump") && !jumping) {
        if (body_ != nullptr) body_->add_force({0.0f, 200.0f});
        jumping = true;
        set_flag("jump", true);
    }
    if (attacks_ && in.key_held(eng::Key::T) && !attacking) {
        set_flag("atack", true);
        attacking = true;
    }
    const float h = in.axis("Horizontal");
    // Replaces only the sideways speed; keeping the vertical part lets jumps and falls run on.
    if (body_ != nullptr) body_->set_velocity({h * maxspeed, body_->velocity().y});
    if (h > 0.0f) {
        set_flag("walk", true);
        if (!faceright) Flip();
    } else if (h == 0.0f) {
        // Standing still keeps the last facing.
        set_flag("walk", false);
    } else {
        set_flag("walk", true);
        if (faceright) Flip();
    }
}

void Demo_Character::Flip() {
    faceright = !faceright;
    // Negating x mirrors the picture without resizing it: 1.5 becomes -1.5, and the next turn
    // restores 1.5.
    eng::Vec2 s = node().local_scale();
    s.x = -s.x;
    node().set_local_scale(s);
}

void Demo_Character::set_flag(const char* name, bool value) {
    if (anim != nullptr) anim->set_bool(name, value);
}
