#include "shop/Shop_Frame.hpp"

#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "shop/Shop_Script.hpp"

namespace shop {

void build_shop_part(eng::World& world, GameScript_UI& ui) {
    eng::Node* host = world.create("Shop_Script", &ui.node());
    host->add<Shop_Script>();
}

}  // namespace shop
