#pragma once
// The label components that the hub's message and toast templates carry.

#include <string>
#include <vector>

#include "engine/behaviour.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

// One text label; "SetLabelMessage" sets it.
class Label_Message : public eng::Behaviour {
public:
    Label_Message();
    ui::WidgetRef<ui::Label> Label_This;
    void SetLabelMessage(const std::string& text);
};

// The weapon-break toast: the weapon given up and the material got.
class Label_break_wp : public eng::Behaviour {
public:
    ui::WidgetRef<ui::Sprite> Sprite_Mat, Sprite_Color_Bg, Sprite_Wp, Sprite_Wp_Color_Bg;
    ui::WidgetRef<ui::Label> Label_This, Label_Wp_Numb;
    void setwp(int index, int numb);
    void setmat(int index, int numb);
};

// A material icon and its count; "setmat" takes {material, count}.
class Label_getmat : public eng::Behaviour {
public:
    Label_getmat();
    ui::WidgetRef<ui::Sprite> Sprite_Mat;
    ui::WidgetRef<ui::Label> Label_This;
    void setmat(const std::vector<int>& getdata);
};
