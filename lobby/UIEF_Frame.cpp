#include "lobby/UIEF_Frame.hpp"

#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/UIEF_W_Script.hpp"
#include "ui/builder.hpp"

namespace lobby {

namespace {
constexpr int kEffectDepth = 60;  // above the menus, the bottom bar and the top layers
}

void build_interface_effects_part(eng::World& world, GameScript_UI& ui) {
    ui::Builder b(world, &ui.node());
    ui::Builder host = b.group("UIEF_W_Script");
    auto* ef = host.parent()->add<UIEF_W_Script>();
    ef->POS_UP = b.panel("POS_UP", kEffectDepth).parent();
    ef->POS_EFFECT = host.group("POS_EFFECT").parent();
}

}  // namespace lobby
