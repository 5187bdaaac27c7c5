#pragma once
// The item cell of reward popups and the check-in panel: shows any item by
// kind, index and count; a cell can reveal its content after a delay. And the
// two small components that play an interface animation clip.

#include <array>
#include <string>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
class Sprite;
}  // namespace ui
class Set_Star_Grade;

class UI_EQ : public eng::Behaviour {
public:
    ui::WidgetRef<ui::Sprite> Sprite_Eq;
    std::array<ui::WidgetRef<ui::Sprite>, 2> Sprite_Frames;
    ui::WidgetRef<ui::Label> Label_Numb;
    ui::WidgetRef<ui::Label> Label_No;  // may be empty
    Set_Star_Grade* Star_Ob = nullptr;  // behaviour on a child node; may be absent
    NodeRef Star_Node;                  // the node Star_Ob lives on (hidden for currency)
    NodeRef OB_ACTIVE;                  // content shown after the delay; may be empty

    void Set_Eq(int eq_type, int eq_index, int eq_numb) { SetUI(eq_type, eq_index, eq_numb); }
    void SetUI(int eq_type, int eq_index, int eq_numb);
    void SetUI_Wp(int eq_index, int eq_numb);
    void SetUI_Material(int index, int numb);
    void SetUI_Numb(int numb);
    void toActive_Time(float time_active);
    void toDeactive_This();

    int star() const { return Star_Ins; }
    bool show_flag() const { return Bool_Active; }
    float active_time() const { return Active_Time; }

private:
    eng::Routine Wait_Active();
    void set_icon(int kind, int index);
    void set_stars(int n);

    int Star_Ins = 1;
    bool Bool_Active = true;
    float Active_Time = 1.0f;
};

class UI_MOVE : public eng::Behaviour {
public:
    std::string Animation_Move;  // clip name on the object's LegacyAnimation
    float Animation_Speed = 0.0f;
    bool Bool_PlayWhenEnabled = true;

    void on_enable() override;
    void StarAnimation();
    const std::string& animation_name() const { return Animation_Name; }

private:
    std::string Animation_Name;
};

class UI_MOVE_Wait : public eng::Behaviour {
public:
    float WaitTime = 0.0f;
    std::string Animation_Move;
    float Animation_Speed = 0.0f;
    NodeRef OB_ACTIVE;

    void on_enable() override;

private:
    eng::Routine Wait_Play();
    std::string Animation_Name;
};

// Plays a clip of the node's LegacyAnimation at a speed, stopping any other
// (shared by both components).
void play_ui_clip(eng::Node& node, const std::string& clip, float speed);
