#pragma once
// The blueprint draw results: one white paper or one blueprint
// (Draw_Blueprint, also the cell of the ten), and ten of them.

#include <array>
#include <vector>

#include "combat/NodeRef.hpp"
#include "progression/Draw_Popup.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

// "Set_W_Paper_by_star" (int star) or "SetWeapon" (int[2]: already
// unlocked, weapon); then optionally "Great_On". Waits 5 s.
class Draw_Blueprint : public Draw_Popup {
public:
    ui::WidgetRef<ui::Label> Label_ItemName;
    ui::WidgetRef<ui::Sprite> Sprite_Item, Sprite_Glow, Sprite_Flame;
    NodeRef GREAT_SUCCESS, BP_TEXT_OB;
    int FirstGet = 0;
    int BP_Index = 0;
    bool bool_10x = false;

    Draw_Blueprint();
    void Set_W_Paper_by_star(int star);
    void SetWeapon(const std::vector<int>& first_and_weapon);
    void Great_On();
    bool inside() const override { return bool_10x; }

private:
    void colour(int star);
};

// Ten papers ("GETDATA_STAR") or ten blueprints ("GETDATA_FIRST_ON",
// "GETDATA_BP_INDEX", then "GETDATA_GREAT_ON", which fills the cells).
class Draw_Blueprint_10X : public Draw_Popup {
public:
    static constexpr int kCells = 10;
    std::array<NodeRef, kCells> WEAPONOB;
    std::array<int, kCells> First_on{}, Bp_Index{}, Great_On{}, Get_Star{};

    Draw_Blueprint_10X();
    void GETDATA_STAR(const std::vector<int>& stars);
    void GETDATA_FIRST_ON(const std::vector<int>& v);
    void GETDATA_BP_INDEX(const std::vector<int>& v);
    void GETDATA_GREAT_ON(const std::vector<int>& v);
    bool inside() const override { return false; }
};
