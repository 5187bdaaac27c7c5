/*
 * Helpers that put tinted sprites and placed children on engine nodes, plus one that hands the
 * world a recipe for building an effect node later.
 */
#include "combat/Template_Kit.hpp"

#include "combat/SceneKit.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"

namespace template_kit {

eng::Sprite* add_sprite(eng::Node* n, const std::string& name, eng::Vec2 size, int order, eng::Rgba tint) {
    auto* s = n->add<eng::Sprite>(name, size);
    s->set_sorting_order(order);
    s->set_tint(tint);
    return s;
}

eng::Node* child(eng::World& w, eng::Node* parent, const std::string& name, eng::Vec2 local) {
    eng::Node* c = w.create(name, parent);
    c->set_local_position(local);
    return c;
}

void register_effect(eng::World& world, const char* name, const char* sprite, float size, float life, eng::Rgba tint,
                     int order) {
    // Captures are copies, but name and sprite are copied as bare pointers: their strings must
    // live as long as the template does.
    world.register_template(name, [=](eng::World& w) -> eng::Node* {
        eng::Node* n = w.create(name);
        add_sprite(n, sprite, {size, size}, order, tint);
        n->add<Des_Second>(life);
        return n;
    });
}

}  // namespace template_kit
