#pragma once

namespace eng {

class World;
class PrepareContext;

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
    // Where drawables not shown yet make their art and texts ahead (the
    // warm-up); nullptr when this renderer keeps none, or has drawn nothing yet.
    virtual PrepareContext* prepare_context() { return nullptr; }
    // A new scene was built: what the renderer kept for the last one (its
    // pictures and texts) may go once the new one has drawn a while.
    virtual void scene_loaded() {}
};

}  // namespace eng
