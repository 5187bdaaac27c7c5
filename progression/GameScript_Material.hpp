#pragma once
// The material screen's detail part and the lobby's now-material widget.
// The detail shows the picked material (the frame's STATE_MAT_SELECT): its
// name in its rarity colour and up to four places where it drops, each with
// a button that jumps to that place's menu once the player's level has
// reached the place's unlock level. The widget shows the lobby's target
// zombie and the two materials it drops, with the wallet's counts of them
// rewritten every frame; it folds, and the fold state is the preference
// "NowMat_State" (0 open), reset to open whenever the lobby starts.

#include <array>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "engine/hook.hpp"
#include "engine/instance.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

class GameScript_Material : public eng::Behaviour {
public:
    static eng::Instance<GameScript_Material> instance;
    static constexpr int kDropPlaces = 4;

    // ---- working state ----
    int now_selected = 0;
    std::array<int, kDropPlaces> int_drop_place{};
    int Now_Have_M1_Index = 0;
    int Now_Have_M2_Index = 0;

    // ---- links: the picked material ----
    std::array<ui::WidgetRef<ui::Sprite>, 2> Flame_Mat;
    ui::WidgetRef<ui::Sprite> Sprite_Mat;
    ui::WidgetRef<ui::Label> Label_Name;
    std::array<NodeRef, kDropPlaces> OB_drop_place;
    std::array<ui::WidgetRef<ui::Label>, kDropPlaces> Label_drop_text;
    // ---- links: the now-material widget ----
    NodeRef UI_NOWMAT_OPEN, UI_NOWMAT_CLOSE;
    ui::WidgetRef<ui::Sprite> Sprite_Now_Zombie;
    std::array<ui::WidgetRef<ui::Sprite>, 2> NOWMAT_M1_FLAME, NOWMAT_M2_FLAME;
    ui::WidgetRef<ui::Sprite> NOWMAT_M1_ICON, NOWMAT_M2_ICON;
    ui::WidgetRef<ui::Label> NOWMAT_M1_Number, NOWMAT_M2_Number;
    // The claims of the frame's pages this screen fills; released with it.
    eng::HookHandles Page_Claims;

    GameScript_Material();
    void awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;

    void SetUI_Material_Select();
    void go_mat_place(int numb_);
    void go_there_(int type_int_);
    void SetUI_NowMat_Zombie(int nowzombie);
    void SetUI_NowMat_Update();
    void SetUI_NowMat_Open_Close();
    void Btn_NowMat_Open_Close();

private:
    void hook_the_zombie();

    bool zombie_hooked_ = false;
    int last_m1_ = -1, last_m2_ = -1;  // counts shown, so the labels are only rewritten on a change
    eng::Registration<GameScript_Material> registration_;
    eng::HookHandles handles_;
};

// The lobby frame's handler "mat_btn" (on the frame's node): a material
// cell's button picks that material and the detail shows it.
class GameScript_UI_Mat : public eng::Behaviour {
public:
    GameScript_UI_Mat();
    void mat_btn(int m);
};
