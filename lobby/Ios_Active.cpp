/*
 * Looks up each listed reference in the component's world and switches the nodes found, passing
 * over references that give null.
 */
#include "lobby/Ios_Active.hpp"

namespace {

void set_all(const eng::World& world, const std::vector<NodeRef>& list, bool on) {
    for (const NodeRef& ref : list) {
        if (eng::Node* n = ref.get(world)) n->set_active(on);
    }
}

}  // namespace

void Ios_Active::Active_All() { set_all(world(), Deactive_Ob, true); }
void Ios_DeActive::Active_All() { set_all(world(), Deactive_Ob, false); }
