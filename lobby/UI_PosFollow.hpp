#pragma once
// Keeps an interface object over a battle object: each frame its object
// goes to where the followed object shows, seen through the world camera.

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"

class UI_PosFollow : public eng::Behaviour {
public:
    NodeRef OB_OBB;    // the followed object
    NodeRef Worldcam;  // a camera's object; empty: the main camera
    NodeRef UIcam;     // a camera's object; empty: interface space itself

    void update() override;
};
