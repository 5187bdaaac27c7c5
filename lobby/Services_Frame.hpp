#pragma once
// The lobby services' part of the lobby scene: network time, the
// game-services facade with its buttons and auto sign-in, and the seven-day
// check-in panel in the event menu's check-in page, which it claims.

namespace eng {
class World;
}
class GameScript_UI;

namespace lobby {

inline constexpr const char* kCheckInPage = "UI_INVEN_12_1";

void build_services_part(eng::World& world, GameScript_UI& ui);

}  // namespace lobby
