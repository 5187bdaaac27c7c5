#pragma once

namespace eng {

class World;

// Installed into a World; the physics back end implements it.
class PhysicsSystem {
public:
    virtual ~PhysicsSystem() = default;
    // One fixed step of dt (Clock::kFixedDt) seconds.
    virtual void fixed_step(float dt) = 0;
    // Calls trigger enter/exit on the behaviours of contacts found by the last step.
    virtual void dispatch_contacts() = 0;
};

// Draws a frame; the headless run installs none.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void render(World& world) = 0;
};

}  // namespace eng
