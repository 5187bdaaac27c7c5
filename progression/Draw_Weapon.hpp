#pragma once
// The skin results of the shop's draws and of skin fusions: one skin
// (Draw_Weapon, also the cell of the rows), the rows of 5, 11 and 55 skins,
// and the per-star counts of the 220 draw and the fast 55 fusion.

#include <array>
#include <vector>

#include "combat/NodeRef.hpp"
#include "progression/Draw_Popup.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

// One skin: name, picture, star row, all in the skin's star colour.
// "SetWeapon" (int skin). Waits 4 s, 2 s with Fast_Bool.
class Draw_Weapon : public Draw_Popup {
public:
    ui::WidgetRef<ui::Label> Label_ItemName;
    ui::WidgetRef<ui::Sprite> Sprite_Item, Sprite_Glow, Sprite_Flame;
    std::array<ui::WidgetRef<ui::Sprite>, 5> Sprite_Star;
    int SkinNumber = 0;
    // Where the name's first line starts (local y): a long name wraps
    // downwards, clear of the stars above it.
    float Name_Top = 0.0f;
    // The name's size as built, for four stars and more (red, which reads
    // on the dark cell only so), and for fewer; a word wider than the cell
    // is set smaller.
    int Name_Px = 0;
    int Name_Plain_Px = 0;
    bool bool_10x = false;
    bool Fast_Bool = false;

    Draw_Weapon();
    void SetWeapon(int skin);
    bool inside() const override { return bool_10x; }

protected:
    void opening() override { WaitTime_ = Fast_Bool ? 2.0f : 4.0f; }
};

// A row of skin cells (each a Draw_Weapon with its inside flag set), filled
// in order from the array it receives; the fusion rows also mark each
// fusion that succeeded.
class Draw_Skin_Row : public Draw_Popup {
public:
    std::vector<NodeRef> WEAPONOB;
    std::vector<NodeRef> GREAT_ELECT;  // the fusion rows: one success mark per cell

    void Fill(const std::vector<int>& skins);
    void Set_Skin_Great(const std::vector<int>& flags);
    bool inside() const override { return false; }

protected:
    Draw_Skin_Row(int cells, int menu, bool sound);
    bool tap_sound() const override { return sound_; }
    int tap_menu() const override { return menu_; }

private:
    int cells_;
    int menu_;
    bool sound_;
};

// 11 skins: "SetWeapon_10x".
class Draw_Weapon_10X : public Draw_Skin_Row {
public:
    Draw_Weapon_10X();
};
// 55 skins: "SetWeapon_50x"; the tap opens the shop.
class Draw_Weapon_50X : public Draw_Skin_Row {
public:
    Draw_Weapon_50X();
};
// 5 fusions: "SetWeapon_5x", then "Set_Skin_Great"; the tap opens the skin screen.
class Draw_Weapon_5X_MIX : public Draw_Skin_Row {
public:
    Draw_Weapon_5X_MIX();
};
// 11 fusions: "SetWeapon_5x" (11 skins), then "Set_Skin_Great".
class Draw_Weapon_11X_MIX : public Draw_Skin_Row {
public:
    Draw_Weapon_11X_MIX();
};
// 55 fusions: "SetWeapon_50x"; the tap opens the skin screen.
class Draw_Weapon_50X_Mix : public Draw_Skin_Row {
public:
    Draw_Weapon_50X_Mix();
};

// Skins counted by star, one label per star 1 to 5: "SetWeapon_220x".
class Draw_Star_Summary : public Draw_Popup {
public:
    std::array<ui::WidgetRef<ui::Label>, 5> Label_GetNum;

    void SetWeapon_220x(const std::vector<int>& skins);
    const std::array<int, 5>& counts() const { return counts_; }
    bool inside() const override { return false; }

protected:
    explicit Draw_Star_Summary(int menu);
    bool tap_sound() const override { return false; }
    int tap_menu() const override { return menu_; }

private:
    std::array<int, 5> counts_{};
    int menu_;
};

// The 220 gold skin draw; the tap opens the shop.
class Draw_Weapon_220X : public Draw_Star_Summary {
public:
    Draw_Weapon_220X() : Draw_Star_Summary(4) {}
};
// 55 fusions with the short result; the tap opens the skin screen.
class Mix_Skin_55X_Fast : public Draw_Star_Summary {
public:
    Mix_Skin_55X_Fast() : Draw_Star_Summary(2) {}
};

// The counter of a summary that a result of star `star` adds to: stars 1 to 5
// their own, a higher star (a fusion can give one) the star-5 counter, so no
// result is lost and none lands outside the five counters; -1 below star 1.
int summary_slot(int star);
