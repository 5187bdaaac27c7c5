#include "lobby/Lobby_Widgets_Scene.hpp"

#include "combat/EffectManager.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/Lobby_Links.hpp"
#include "lobby/Lobby_Popup_Templates.hpp"

namespace lobby {

void add_lobby_widgets(eng::World& world) {
  world.create("Lobby_Links")->add<Lobby_Links>();
  register_popup_templates(world);
  // The hub registers itself only in its start step; during the build it is found by its object.
  if (eng::Node* fx = world.find("EffectManager")) {
    if (auto* hub = fx->get<EffectManager>()) fill_popup_templates(*hub);
  }
}

}  // namespace lobby
