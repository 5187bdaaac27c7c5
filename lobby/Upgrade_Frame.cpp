#include "lobby/Upgrade_Frame.hpp"

#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/Upgrade_Actions.hpp"
#include "lobby/Upgrade_Lists.hpp"

namespace upgrade_frame {

void build_upgrade_part(eng::World& world, GameScript_UI& ui) {
    (void)world;
    ui.node().add<Upgrade_Actions>();
    ui.node().add<Lobby_0_Upgrade_Manager>();
    ui.node().add<Base_Manager>();
}

}  // namespace upgrade_frame
