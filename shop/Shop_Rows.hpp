#pragma once
// The shop's longer lists: a clipped scrolling column on a page, the item
// cell its rows show, the rows of the level packs and passes, and the
// package messages of the product grant.

#include <string>

#include "engine/vec2.hpp"

namespace eng {
class Node;
class World;
}  // namespace eng
class EffectManager;
class GameScript_UI;
class Shop_Script;
class UI_EQ;
class UI_Page;

namespace shop {

// A scrolling column filling the page from `top` to its bottom; rows go
// under the node returned, the first centred at 0, one every `step` down.
eng::Node* scrolling_rows(eng::World& world, UI_Page& page, const std::string& name, float top, float step);
// An item cell (frame, icon, count, number, stars) at `scale` of a 100-unit cell.
UI_EQ* item_cell(eng::World& world, eng::Node* parent, eng::Vec2 at, float scale);
// The level packs' and passes' rows on the event menu's pack tab.
void build_pack_rows(eng::World& world, GameScript_UI& ui, Shop_Script& shop);
// The product grant's package messages 1, 4, 5, 14 and 15.
void register_package_messages(eng::World& world);
void fill_package_messages(EffectManager& hub);

}  // namespace shop
