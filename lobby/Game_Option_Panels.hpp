#pragma once
// The options screen's panels beyond the toggles: the services rows of the
// info page (sign-in, boards, the cloud, links, story, tutorial, the gem
// purchases, the developer panel), the cloud's save and load checks, the
// video-gift layer, and the lobby's buff icons and gift buttons.

namespace eng {
class World;
}
class GameScript_UI;
class Game_Option;

namespace lobby {

void build_option_panels(eng::World& world, GameScript_UI& ui, Game_Option& opt);

}  // namespace lobby
