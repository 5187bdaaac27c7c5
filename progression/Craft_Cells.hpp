#pragma once
// The weapon grid cell and the soul-bag cell. A grid cell in craft mode
// offers a weapon for development once its blueprint is unlocked, with a red
// dot while the three recipe materials are held and the kind is not yet in
// the weapon book; its button hands the weapon to the frame's craft
// selection. In book mode it shows the kind as owned or not, its button
// inert. A soul-bag cell shows how many break souls of a weapon are held.
// Both refill whenever they are shown.

#include <array>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "engine/render_warm_up.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

class Lobby_GunCraft : public eng::Behaviour, public eng::FillsWhenShown {
public:
    // ---- settings ----
    bool Book = false;  // book mode instead of craft mode
    int Numb = 1;
    int Plus_Numb = 0;

    // ---- shown ----
    int Final_Numb = 1;
    bool Active = false;     // craft mode: the blueprint is unlocked
    bool Can_Craft = false;  // the recipe's three materials are held

    // ---- links ----
    ui::WidgetRef<ui::Sprite> Sprite_Weapon, Sprite_Flame, Sprite_Flame_Bg;
    ui::WidgetRef<ui::Label> Label_No_Numb;
    NodeRef OB_STAR;    // a Set_Star_Grade, reached by "SetStar"
    NodeRef OB_ACTIVE;  // the cell's button (BTN_MSG_INT), reached by "SetNum" and "LockThis"
    NodeRef OB_LOCKED, OB_RED;

    void on_enable() override { SetUI_Img(); }
    void fill_ahead() override { SetUI_Img(); }
    void SetUI_Img();
};

class Bag_Gun_Piece : public eng::Behaviour, public eng::FillsWhenShown {
public:
    int Numb = 1;
    int Plus_Numb = 0;
    int Final_Index = 1;
    int Rare = 1;
    double Have_Numb = 0;

    ui::WidgetRef<ui::Label> Label_No, Label_Numb;
    std::array<ui::WidgetRef<ui::Sprite>, 2> Sprite_Frame;
    ui::WidgetRef<ui::Sprite> Sprite_Icon;

    void on_enable() override { SetUI_Img(); }
    void fill_ahead() override { SetUI_Img(); }
    void SetUI_Img();
};
