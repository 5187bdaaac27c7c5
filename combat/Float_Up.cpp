#include "combat/Float_Up.hpp"

#include "engine/node.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"

void Float_Up::update() {
    const float dt = world().clock().dt();
    age_ += dt;
    node().set_position(node().position() + eng::Vec2{0.0f, Speed * dt});
    if (Pop != 1.0f) {
        const float k = age_ < 0.15f ? 1.0f - age_ / 0.15f : 0.0f;
        const float s = 1.0f + (Pop - 1.0f) * k * k;
        node().set_local_scale({s, s});
    }
    // Fully shown for the first half of its life, then fading out.
    const float rest = Life > 0.0f ? 1.0f - age_ / Life : 0.0f;
    const float a = rest * 2.0f > 1.0f ? 1.0f : rest * 2.0f;
    for (eng::Node* c : node().children()) {
        if (auto* s = c->get<eng::Sprite>()) s->set_alpha(a < 0.0f ? 0.0f : a);
    }
    if (age_ >= Life) node().destroy();
}
