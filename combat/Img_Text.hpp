#pragma once
// Small display components put on object templates: the sprite-digit number
// that floats up from hits and pickups, a two-digit countdown, a text-mesh
// number and the floating text of the interface layer. They only display
// what they are given.

#include <array>
#include <string>
#include <vector>

#include "engine/behaviour.hpp"
#include "engine/vec2.hpp"
#include "ui/widget_ref.hpp"

namespace eng {
class Sprite;
class LegacyAnimation;
}  // namespace eng
namespace ui {
class Label;
}

// Digit sprite names "0".."9", as the art families draw them.
std::array<std::string, 10> digit_sprite_names();

// A number drawn with digit sprites, units first; six places are used.
class Img_Text : public eng::Behaviour {
public:
    static constexpr int kPlaces = 6;

    Img_Text();

    std::vector<eng::Sprite*> NumberRender;  // digit places, units first (children of this node)
    std::array<std::string, 10> Sprite = digit_sprite_names();

    // Shows n (a negative n shows as 0: no negative number reaches the screen).
    void SetTextData(int GetNumber);
    void Set_Text_Get_Material(int index, int count);

    // The number as shown: places switched on, most significant first.
    std::string shown_text() const;
};

// A two-digit countdown: place 0 the units, place 1 the tens; red at 5 or less.
class Img_Text_Timer : public eng::Behaviour {
public:
    Img_Text_Timer();

    std::vector<eng::Sprite*> NumberRender;  // at least two places
    std::array<std::string, 10> Sprite = digit_sprite_names();
    eng::LegacyAnimation* AniThis = nullptr;
    std::string Ani_Clip;  // the clip AniThis plays

    void SetTextData(int GetNumber);
};

// A number as world-space text.
class DamageText_Script : public eng::Behaviour {
public:
    ui::WidgetRef<ui::Label> Label_DamageTextLabel;
    void SetDamageText(int Damage_int);
};

// Floating text of the interface layer, placed over a battle object.
class UI_TEXT_Ingame : public eng::Behaviour {
public:
    UI_TEXT_Ingame();

    ui::WidgetRef<ui::Label> Label_TEXT;
    std::array<float, 3> PosThis{};

    void SetUI_Text(const std::string& text);
    // World position of the battle camera -> position on the interface layer,
    // applied at the end of this frame.
    void SetPOS(eng::Vec2 world_pos);

private:
    eng::Routine Move_End_Of_Frame();
};
