// The supply drone templates (weapon and material) and the gem drone template.

#include <memory>
#include <string>

#include "combat/CombatTemplates.hpp"
#include "combat/Drone_Ob.hpp"
#include "combat/Drone_Ob_GEM.hpp"
#include "combat/GameScript_GSM.hpp"
#include "engine/anim_clip.hpp"
#include "engine/animator.hpp"
#include "engine/node.hpp"
#include "engine/physics_collider.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"

namespace combat_templates {
namespace {

constexpr int kOrderDrone = 25;  // over pickups and shots, under numbers

eng::Node* part(eng::World& w, eng::Node* parent, const std::string& name, eng::Vec2 local, const std::string& sprite,
                eng::Vec2 size, int order, eng::Rgba tint) {
    eng::Node* n = w.create(name, parent);
    n->set_local_position(local);
    auto* s = n->add<eng::Sprite>(sprite, size);
    s->set_sorting_order(order);
    s->set_tint(tint);
    return n;
}

// The flying body: frame, two rotors and the box it carries (closed and open).
struct DroneLook {
    eng::Node* body;
    eng::Node* close;
    eng::Node* open;
};
// The body node has no sprite of its own; the caller moves this one node and its pieces go along.
// Both box nodes are returned because the drone's script switches between them.
DroneLook drone_body(eng::World& w, eng::Node* parent, const std::string& name, const std::string& look, eng::Rgba tint,
                     eng::Rgba box) {
    eng::Node* body = w.create(name, parent);
    part(w, body, "Hull", {0.0f, 0.0f}, look, {1.3f, 0.42f}, kOrderDrone, tint);
    part(w, body, "Rotor_L", {-0.55f, 0.26f}, "drone_rotor", {0.6f, 0.08f}, kOrderDrone + 1, {220, 220, 230, 255});
    part(w, body, "Rotor_R", {0.55f, 0.26f}, "drone_rotor", {0.6f, 0.08f}, kOrderDrone + 1, {220, 220, 230, 255});
    eng::Node* close = part(w, body, "Chest_Close", {0.0f, -0.42f}, "drone_box_close", {0.62f, 0.5f}, kOrderDrone, box);
    eng::Node* open = part(w, body, "Chest_Open", {0.0f, -0.42f}, "drone_box_open", {0.7f, 0.42f}, kOrderDrone, box);
    // The closed and the open box hang at the same spot, so one of them has to start hidden.
    open->set_active(false);
    return {body, close, open};
}

// Where a supply drone's body waits and goes above its spot: its box clear
// of the screen's top edge.
constexpr eng::Vec2 kAbove{0.0f, kWorldHalfHeight + 1.0f - kSupplyDroneHome.y};

// Waits out of sight above its spot, flies in on "STARTIT", hovers, and
// leaves upwards on "ENDIT".
eng::AnimatorControllerPtr supply_controller() {
    // Built on the first call and kept: weapon and material drones share this one controller and
    // its clips, so a change here affects both.
    static const eng::AnimatorControllerPtr controller = [] {
        auto wait = std::make_shared<eng::AnimClip>("Drone_Wait");
        wait->position(0.0f, kAbove);
        auto in = std::make_shared<eng::AnimClip>("Drone_In");
        in->position(0.0f, kAbove).position(2.5f, {0.0f, 0.0f});
        auto hover = std::make_shared<eng::AnimClip>("Drone_Hover", true);
        // The loop begins and ends at the same point, the one where Drone_In stops, so neither the
        // change of clip nor a repeat makes the body jump.
        hover->position(0.0f, {0.0f, 0.0f}).position(0.6f, {0.0f, 0.08f}).position(1.2f, {0.0f, 0.0f});
        auto out = std::make_shared<eng::AnimClip>("Drone_Out");
        out->position(0.0f, {0.0f, 0.0f}).position(2.5f, kAbove);
        auto c = std::make_shared<eng::AnimatorController>();
        c->state("Wait", wait).state("In", in).state("Hover", hover).state("Out", out);
        // Going from In to Hover needs no trigger. ENDIT is accepted in any state, so the drone
        // can leave even if it is still on its way in.
        c->on_trigger("Wait", "In", "STARTIT")
            .after("In", "Hover")
            .on_trigger(eng::AnimatorController::kAnyState, "Out", "ENDIT");
        return eng::AnimatorControllerPtr(c);
    }();
    return controller;
}

eng::Node* supply_drone(eng::World& w, const std::string& name, bool material) {
    eng::Node* n = w.create(name);
    const DroneLook look = drone_body(w, n, "Body", "drone_supply", {200, 210, 220, 255}, {230, 170, 90, 255});
    // Only the body is animated, relative to the root. For a root at kSupplyDroneHome the offset
    // cancels the home's height and puts the body at kWorldHalfHeight + 1. It equals the Wait
    // clip's key, so the drone is out of sight even before the animator first runs.
    look.body->set_local_position(kAbove);
    look.body->add<eng::Animator>(supply_controller());
    // A child of the body, so the drop point moves with the box instead of staying at the root.
    eng::Node* drop = w.create("Pos_Drop", look.body);
    drop->set_local_position({0.0f, -0.6f});
    auto* d = n->add<Drone_Ob>();
    d->Ani_Dron = look.body;
    d->Pos_Drop = drop;
    d->OB_CHEST_CLOSE = look.close;
    d->OB_CHEST_OPEN = look.open;
    d->Bool_Mat_Drop = material;
    return n;
}

}  // namespace

void register_drones(eng::World& world) {
    world.register_template(kDroneWeapon, [](eng::World& w) { return supply_drone(w, kDroneWeapon, false); });
    world.register_template(kDroneMaterial, [](eng::World& w) { return supply_drone(w, kDroneMaterial, true); });
    world.register_template(kDroneGem, [](eng::World& w) -> eng::Node* {
        eng::Node* n = w.create(kDroneGem);
        const DroneLook look = drone_body(w, n, "Drone", "drone_gem", {230, 180, 255, 255}, {255, 150, 235, 255});
        // Hung under the closed box node, so the gem icon disappears together with it when the box
        // opens.
        part(w, look.close, "Gem", {0.0f, 0.0f}, "Icon_Gem", {0.3f, 0.3f}, kOrderDrone + 1, {255, 255, 255, 255});
        look.body->set_local_position(kGemDroneStart);
        // The tap area is a child of the moving body so that it flies along, and it sits a little
        // lower to take in the box as well as the hull.
        eng::Node* tap = w.create("Drone_In", look.body);
        tap->set_tag(GameScript_GSM::kTagDrone);
        tap->set_local_position({0.0f, -0.15f});
        tap->add<eng::BoxCollider>(eng::Vec2{1.4f, 1.1f}, true);
        // The tap has to be passed to the root, where Drone_Ob_GEM listens, not to the body.
        tap->add<Drone_In>()->OB_DRONE = n;
        auto* g = n->add<Drone_Ob_GEM>();
        g->Drone_Object = look.body;
        g->OB_CHEST_CLOSE = look.close;
        g->OB_CHEST_OPEN = look.open;
        g->Speed = 1.2f;
        return n;
    });
}

}  // namespace combat_templates
