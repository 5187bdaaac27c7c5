#pragma once
// Small scene-flow components: the back key, a scene button, the legacy
// upgrade button and the loading screen's tip.

#include <string>

#include "engine/behaviour.hpp"

namespace ui {
class Label;
}

// Each frame: the back key (Escape) plays sound 0 and asks for BackScene.
// Several presses before the load ask again; the load still happens once.
class ToBackBtn : public eng::Behaviour {
public:
    std::string BackScene;
    void update() override;
};

class Button_ToScene : public eng::Behaviour {
public:
    std::string NEXTSCENE;
    Button_ToScene();
    void OnClick();
};

class Button_ToUpgrade : public eng::Behaviour {
public:
    enum class State_Toshop { MINE = 0, UP2 = 1, UP3 = 2, UP4 = 3 };
    State_Toshop STATE_IGAWDA = State_Toshop::MINE;
    Button_ToUpgrade();
    // Hands the choice over in "UPGRADE" and asks for the legacy "11_Upgrade".
    void OnClick();
};

// Start step: one of the five tips (language texts 110 to 114) on Label_TipText.
class TipText : public eng::Behaviour {
public:
    ui::Label* Label_TipText = nullptr;
    void start() override;
    int tip_id() const { return tip_id_; }

private:
    int tip_id_ = 0;
};
