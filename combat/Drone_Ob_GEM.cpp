/*
 * Drives the gem drone through State_This: update() moves the body in states 0 and 2, and state 1
 * holds it still while the choice is open. A tap lands on Drone_In, which forwards it as a
 * message; the choice's answer is a message too and ends in pay(). Paying starts Wait_Drop_Drone,
 * which shows the open box for two seconds before End_Drone sets state 2, and update() then
 * destroys the node once the body is high enough.
 */
#include "combat/Drone_Ob_GEM.hpp"

#include <string>

#include "combat/GameScript_GSM.hpp"
#include "combat/ItemManager.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"

Drone_Ob_GEM::Drone_Ob_GEM() {
    on_message("Click_Drone", &Drone_Ob_GEM::Click_Drone);
    on_message("GetGem_End", &Drone_Ob_GEM::GetGem_End);
    on_message("GetGem_End_5x", &Drone_Ob_GEM::GetGem_End_5x);
}

void Drone_Ob_GEM::start() {
    State_This = 0;
    show_box(false);
}

void Drone_Ob_GEM::show_box(bool open) {
    if (eng::Node* c = OB_CHEST_CLOSE.get(world())) c->set_active(!open);
    if (eng::Node* o = OB_CHEST_OPEN.get(world())) o->set_active(open);
}

void Drone_Ob_GEM::update() {
    eng::Node* body = Drone_Object.get(world());
    if (body == nullptr) return;
    const float dt = world().clock().dt();
    eng::Vec2 p = body->position();
    if (State_This == 0) {
        p.x -= Speed * dt;
        body->set_position(p);
        if (p.x <= kGoneLeft) node().destroy();
    } else if (State_This == 2) {
        p.y += 2.0f * Speed * dt;
        body->set_position(p);
        if (p.y >= kGoneUp) node().destroy();
    }
}

void Drone_Ob_GEM::Click_Drone() {
    // A leaving drone must not fall back to state 1, where update() would neither move nor destroy
    // it.
    if (State_This != 0) return;
    State_This = 1;
    show_box(false);
    if (GameScript_GSM* g = GameScript_GSM::instance) g->frame_hooks().set_top_layer(kChoiceLayer);
}

// The choice pays once, and only to a drone that was tapped: a late or a
// repeated "GetGem_End" (a second button press, a stray message) drops nothing.
void Drone_Ob_GEM::pay(int pickups) {
    if (State_This != 1 || paid_) {
        eng::log_warn("gem drone: a reward asked for " + std::string(paid_ ? "again" : "before the tap") + ", ignored");
        return;
    }
    paid_ = true;
    eng::Node* body = Drone_Object.get(world());
    const eng::Vec2 at = body != nullptr ? body->position() : node().position();
    const float rot = body != nullptr ? body->rotation() : node().rotation();
    ItemManager* m = ItemManager::instance;
    // An empty name also covers a missing ItemManager: the loop below is then skipped, so m is not
    // dereferenced.
    const std::string gem = m != nullptr ? ItemManager::entry(m->Item, 1, "gem") : std::string{};
    int left = pickups;
    // A failed spawn breaks out before left is lowered, so it still counts as unpaid. If the third
    // of five fails, left is 3: two pickups carry 12 gems and the wallet gets 18, 30 in all.
    for (; left > 0 && !gem.empty(); --left) {
        eng::Node* p = m->spawn_rot(gem, at, rot);
        if (p == nullptr) break;
        world().send(p, "Set_Gem", kGemValue);
    }
    // Without a gem pickup to show them the gems go straight to the wallet.
    if (left > 0) {
        if (GameScript_GSM* g = GameScript_GSM::instance) g->GetGem(left * kGemValue);
    }
    start_routine(Wait_Drop_Drone(), "Wait_Drop_Drone");
}

eng::Routine Drone_Ob_GEM::Wait_Drop_Drone() {
    show_box(true);
    co_await eng::wait_seconds(2.0f);
    End_Drone();
}

void Drone_Ob_GEM::End_Drone() {
    State_This = 2;
    show_box(true);
}

// ---------------------------------------------------------------- tap target

Drone_In::Drone_In() { on_message("Click_Drone", &Drone_In::Click_Drone); }

void Drone_In::Click_Drone() {
    if (clicked) return;
    GameScript_GSM* g = GameScript_GSM::instance;
    if (g != nullptr && !g->input_gate_open()) return;
    eng::Node* drone = OB_DRONE.get(world());
    if (drone == nullptr) return;
    clicked = true;
    world().send(drone, "Click_Drone");
}

// ---------------------------------------------------------------- spawn

Drone_Ob_GEM* current_gem_drone(eng::World& world) {
    for (eng::Node* root : world.roots()) {
        // A destroyed root may still be listed; counting it would stop make_gem_drone() from
        // making the next drone.
        if (root->is_destroyed()) continue;
        if (auto* d = root->get<Drone_Ob_GEM>()) return d;
    }
    return nullptr;
}

eng::Node* make_gem_drone(eng::World& world) {
    if (current_gem_drone(world) != nullptr) return nullptr;
    ItemManager* m = ItemManager::instance;
    if (m == nullptr || m->Drone_Item_Gem.empty()) {
        eng::log_error("gem drone: no drop spawner or no gem drone template");
        return nullptr;
    }
    return world.instantiate(m->Drone_Item_Gem);
}
