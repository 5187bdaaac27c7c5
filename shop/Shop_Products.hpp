#pragma once
// What each product pack holds, as the packs page shows it. The grant
// itself is Shop_Script::BuySuccess, beside this table in
// Shop_Script_packs.cpp, so the two cannot drift apart.

#include <vector>

namespace shop {

struct Product_Cell {
    int kind, index, count;
};

// The cells of product 0..17 (gems first); empty for the level packs and
// passes (14..17), whose steps are claimed on their rows, and for any other number.
std::vector<Product_Cell> product_cells(int product);
// The VIP points product 0..17 adds (0 for any other number).
int product_vip_points(int product);
// Products 8, 10 and 11 add the event material while its drop runs.
bool product_has_event_material(int product);

}  // namespace shop
