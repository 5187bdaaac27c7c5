#pragma once
// The two-camera position converter: the battle is seen by the world camera,
// the interface layer lives in ui space; a widget placed at the converted
// point sits over the battle object.

#include <array>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "engine/instance.hpp"

namespace eng {
class Camera;
}

class Cam_Manager : public eng::Behaviour {
public:
    static eng::Instance<Cam_Manager> instance;

    NodeRef Worldcam;  // node carrying the battle camera
    NodeRef UIcam;     // node carrying the interface camera; empty: ui space itself

    void awake() override;
    void on_destroy() override;

    std::array<float, 3> GetPOS_UI(float Pos_x, float Pos_y, float Pos_z) const;

    // Through the scene's Cam_Manager, else the main camera and ui space.
    static std::array<float, 3> to_ui(eng::World& world, float x, float y, float z);

private:
    eng::Registration<Cam_Manager> registration_;
};
