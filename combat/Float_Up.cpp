/*
 * Moves a node upwards each frame while shrinking its pop and fading its direct children's
 * sprites, until its age reaches Life.
 */
#include "combat/Float_Up.hpp"

#include "engine/node.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"

void Float_Up::update() {
    const float dt = world().clock().dt();
    age_ += dt;
    node().set_position(node().position() + eng::Vec2{0.0f, Speed * dt});
    if (Pop != 1.0f) {
        // With Pop 2, at 0.075 s k is 0.5 and the scale 1 + 1 * 0.25 = 1.25.
        const float k = age_ < 0.15f ? 1.0f - age_ / 0.15f : 0.0f;
        const float s = 1.0f + (Pop - 1.0f) * k * k;
        node().set_local_scale({s, s});
    }
    // Fully shown for the first half of its life, then fading out.
    const float rest = Life > 0.0f ? 1.0f - age_ / Life : 0.0f;
    // With Life 0.8, alpha is still 1 at 0.4 s and 0.5 at 0.6 s.
    const float a = rest * 2.0f > 1.0f ? 1.0f : rest * 2.0f;
    const auto& children = node().children();
    bool same = children.size() == child_ids_.size();
    for (std::size_t i = 0; same && i < children.size(); ++i) same = children[i]->id() == child_ids_[i];
    if (!same) {
        child_ids_.clear();
        sprites_.clear();
        for (eng::Node* c : children) {
            child_ids_.push_back(c->id());
            if (auto* s = c->get<eng::Sprite>()) sprites_.push_back(s);
        }
    }
    for (eng::Sprite* s : sprites_) s->set_alpha(a < 0.0f ? 0.0f : a);
    if (age_ < Life) return;
    if (Reused) node().set_active(false);
    else node().destroy();
}

// Does not switch the node on; that is left to the caller.
void Float_Up::restart() {
    age_ = 0.0f;
    node().set_local_scale({1.0f, 1.0f});
    for (eng::Sprite* s : sprites_) s->set_alpha(1.0f);
}
