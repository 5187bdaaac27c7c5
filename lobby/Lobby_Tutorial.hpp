#pragma once
// The tutorial pages of the lobby's tutorial layer: "1 / 3" with left and
// right arrows and an end button on the last page. Opening and ending switch
// the menu frame's top layer through the scene's links. None of its
// handlers test the input gate.

#include <vector>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "engine/instance.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
}

class Lobby_Tutorial : public eng::Behaviour {
public:
    static eng::Instance<Lobby_Tutorial> instance;
    static constexpr int kTutorialLayer = 1;
    static constexpr int kNormalLayer = 0;

    std::vector<NodeRef> UI_INVEN_TUTORIAL;  // the pages
    int State_TutorialNumber = 0;            // the page shown
    ui::WidgetRef<ui::Label> Label_Number;
    NodeRef BTN_RIGHT, BTN_LEFT, BTN_END;

    Lobby_Tutorial();
    void awake() override { registration_.enter(world(), this); }

    void totutorial();
    void toright() { turn(1); }
    void toleft() { turn(-1); }
    void toend();
    void SetUI() {}

private:
    void turn(int by);
    void SetUI_Intutorial();
    void click_sound();
    void show_layer(int layer);

    eng::Registration<Lobby_Tutorial> registration_;
};
