#pragma once
// What every collection, proficiency and skin-set row shares: it refills
// when it first starts and every time it is enabled after that (so opening a
// tab refreshes its rows) and after every save while shown, never per frame;
// and its row effect, a copy of a
// UI effect template under the row's first frame sprite.

#include <array>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "engine/hook.hpp"
#include "engine/render_warm_up.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
class ProgressBar;
class Sprite;
}  // namespace ui

// The face a paid collection row and a proficiency row both show: the top
// stripe with name and level, the framed picture with its number, the stat
// line, the progress bar with its count and the next upgrade's material.
// One layout builds it for both (collection_layout::row_face).
struct Row_Face {
    ui::WidgetRef<ui::Sprite> Sprite_Top_Color;
    ui::WidgetRef<ui::Label> Label_No, Label_Lv, Label_Name, Label_SP_INDEX_VALUE;
    ui::WidgetRef<ui::Sprite> Sprite_Mon;
    std::array<ui::WidgetRef<ui::Sprite>, 2> Sprite_Mon_Frame;
    ui::WidgetRef<ui::Label> Label_Kill_Numb;  // kills / souls / copies, or the experience
    ui::WidgetRef<ui::Sprite> Sprite_Mat;
    ui::WidgetRef<ui::Label> Label_Price_Mat;
    ui::WidgetRef<ui::ProgressBar> BAR_MONCL;  // its fill colour is the bar colour
};

class Collection_Row : public eng::Behaviour, public eng::FillsWhenShown {
public:
    virtual void SETUI() = 0;
    // Its refill, ahead of its first showing (the warm-up's call).
    void fill_ahead() override { SETUI(); }
    // The UI effect template of that number as a child of the row's frame.
    virtual void UIEF_ON(int effect);

    void start() override;
    void on_enable() override;

protected:
    // Under which node the effect goes (the first frame sprite).
    virtual eng::Node* effect_anchor() const { return nullptr; }
    // Makes one copy of effect `effect` under `at`, at its centre, unscaled.
    void effect_under(int effect, eng::Node* at) const;

    bool FirstRun = false;

private:
    eng::HookHandle save_refresh_;
};
