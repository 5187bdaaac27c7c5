#pragma once
// The coupon part of the lobby: the coupon manager and panel on a node of
// their own under the frame, and the panel's row (title, code field, send
// button) at the foot of the options' information page, beside the player id
// that the service receives with each code.

namespace eng {
class World;
}
class GameScript_UI;

namespace shop {

void build_coupon_part(eng::World& world, GameScript_UI& ui);

}  // namespace shop
