#pragma once
// The battle scene's wide-view switch: the preference "WideCam" (0, 1 or 2,
// shared with the lobby's options) picks the 2D camera's size, the switch's
// label and its colour. The button steps it 0 -> 1 -> 2 -> 0.

#include <array>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

class Option_InGame : public eng::Behaviour {
public:
    NodeRef Cam_2D;  // node with the 2D camera
    ui::WidgetRef<ui::Sprite> Sprite_ONOFF_Wide;
    ui::WidgetRef<ui::Label> Label_Wide;
    // Camera half-heights by step.
    std::array<float, 3> Wide_Sizes{17.0f, 21.0f, 25.0f};

    void start() override;

    void Btn_wide();
    void SetUI_Option();

    // The step after `now`; a stored value outside 0..2 starts again at 0.
    static int next_step(int now);

private:
    void apply(int step);
};
