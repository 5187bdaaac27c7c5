#pragma once
// The cells of the battle's reward grid: an item (Eq_Loot, used for the
// found weapon and the adventurer rank), a gathered material
// (Material_Loot, drawn from the result screen's material list each time it
// is enabled, so a doubled count shows after the grid is switched off and
// on) and the found weapon (Material_Loot_Weapon). Optional links left
// unset are skipped; the picture and frames are always drawn.

#include <array>

#include "engine/behaviour.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
class Sprite;
}  // namespace ui
class Set_Star_Grade;

class Eq_Loot : public eng::Behaviour {
public:
    ui::WidgetRef<ui::Sprite> Sprite_Eq;
    std::array<ui::WidgetRef<ui::Sprite>, 2> Frame_Bg;
    ui::WidgetRef<ui::Label> Label_no;      // optional
    Set_Star_Grade* Star_Set = nullptr;     // optional
    ui::WidgetRef<ui::Label> Eq_Have_Numb;  // optional
    int star_this = 1;
    int EQ_TYPE = 1;
    int EQ_INDEX = 1;

    void SetUI_Eq(int kind, int index, int count);
};

class Material_Loot : public eng::Behaviour {
public:
    int inven_numb = 0;  // position in the result screen's material list
    ui::WidgetRef<ui::Sprite> Material_Icon;
    ui::WidgetRef<ui::Label> Material_Numb;
    std::array<ui::WidgetRef<ui::Sprite>, 2> Flame_Bg;

    void on_enable() override { SetUI(); }
    void SetUI();
    void SetUI_Material(int material);
};

class Material_Loot_Weapon : public eng::Behaviour {
public:
    int inven_numb = 0;
    ui::WidgetRef<ui::Label> Label_no;  // optional
    ui::WidgetRef<ui::Sprite> Material_Icon;
    ui::WidgetRef<ui::Label> Material_Numb;  // not drawn
    std::array<ui::WidgetRef<ui::Sprite>, 2> Flame_Bg;
    Set_Star_Grade* Star_Set = nullptr;  // optional
    int star_this = 1;

    void on_enable() override { SetUI(); }
    void SetUI();
    void SetUI_Weapon(int weapon);
};
