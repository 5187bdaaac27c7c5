#pragma once
// The pages of the upgrade menus and who builds them: the hero menu's
// ability and skill pages (Upgrade_Frame.cpp), the base menu's mercenary,
// drone, base and lure pages (Upgrade_Frame_Base.cpp) and the hero menu's
// accessory pages (Upgrade_Frame_Accessories.cpp).

#include "engine/behaviour.hpp"
#include "engine/hook.hpp"

namespace eng {
class World;
}
class GameScript_UI;
class Base_Manager;
class UIEF_W_Script;

namespace upgrade_frame {

// Keeps the pages the upgrade part fills claimed while it lives.
class Upgrade_Pages : public eng::Behaviour {
public:
    eng::HookHandles claims;
    // While the part builds: the effects service the rows link to (may be nullptr).
    UIEF_W_Script* effects = nullptr;
};

void build_base_pages(eng::World& world, GameScript_UI& ui, Upgrade_Pages& pages, Base_Manager& lures);
void build_accessory_pages(eng::World& world, GameScript_UI& ui, Upgrade_Pages& pages);

}  // namespace upgrade_frame
