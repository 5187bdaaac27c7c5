#pragma once
// The start-up notice scene "2_Notice" and the cross-promotion scene
// "2_Promotion", between "1_AD" and the start-up loading screen.

namespace eng {
class World;
}

namespace lobby {

void build_notice_scene(eng::World& world);
void build_promotion_scene(eng::World& world);
void register_notice_scenes(eng::World& world);

}  // namespace lobby
