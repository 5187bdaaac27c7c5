#pragma once
// Small behaviours that scene objects and templates carry: the frame-rate
// setting, timed self-removal, facing the camera, slow spinning, a
// stretching slash and a pause logger.

#include <array>
#include <cstdint>
#include <string>

#include "engine/behaviour.hpp"
#include "engine/instance.hpp"

namespace plat {
class PrefStore;
}

// The frame-rate setting from the preference "FrameSet": 0 or 1 give 60
// frames per second, 2 gives 30, anything else leaves the target alone.
class FrameManager : public eng::Behaviour {
public:
    static eng::Instance<FrameManager> instance;
    void awake() override;
    void on_destroy() override;
    void SetFrame();
    // The target as last set (read by tests; the window applies it).
    int target_fps = 60;
    bool vsync = true;

private:
    eng::Registration<FrameManager> registration_;
};

// Applies a frame-rate target to the window, when there is one.
void apply_frame_rate(eng::World& world, int fps);

class FPS60 : public eng::Behaviour {
public:
    int FrameRate = 60;
    void start() override;
};

class fps60 : public eng::Behaviour {
public:
    void start() override;
};

// Removes its object DesTime seconds after its start step.
class Des_Second : public eng::Behaviour {
public:
    explicit Des_Second(float des_time = 1.5f) : DesTime(des_time) {}
    float DesTime = 1.5f;
    void start() override;

private:
    eng::Routine Wait_Destroy();
};

// Keeps the object turned as the battle camera looks (upright, since our
// cameras never rotate): once at start with ONCE_BILL, else every frame.
class Billboard : public eng::Behaviour {
public:
    bool ONCE_BILL = false;
    void start() override;
    void update() override;
};

// Turns about its up axis by 7 degrees a second; a flat picture shows the
// turn as its width (local scale x = cos of the angle).
class RotateObject : public eng::Behaviour {
public:
    bool rotate = true;
    float angle = 0.0f;  // degrees turned so far
    void start() override;
    void update() override;
};

// Stretches its object: x by speed x per second, y by speed y but never
// below 0; z stays 1.
class Slash : public eng::Behaviour {
public:
    std::array<float, 3> speed{1.0f, 1.0f, 1.0f};
    void update() override;
    const std::array<float, 3>& scale() const { return Vec3_Scale; }

private:
    std::array<float, 3> Vec3_Scale{1.0f, 1.0f, 1.0f};
};

// Logs going to and coming back from the background.
class BackGroundManager : public eng::Behaviour {
public:
    void on_app_pause(bool paused) override;
};

// The battle camera's shake on a kill ("CAM_0".."CAM_2", growing strength):
// the camera's picture of the world jitters for a moment (eng::Camera::set_shake).
class Cam_Shake : public eng::Behaviour {
public:
    void trigger(const std::string& name);
    float shaking_left() const { return left_; }
    void update() override;

private:
    float left_ = 0.0f;
    float strength_ = 0.0f;
    bool resting_ = true;
};

// Pulls its object towards the scene object named "PlayerPos": always with
// EVERY_MAG, else from its first trigger contact with an object tagged "Mag".
// Each frame it covers `timer` of the remaining way.
class mag : public eng::Behaviour {
public:
    float timer = 0.1f;
    bool EVERY_MAG = false;
    std::array<float, 3> pos{};
    void start() override;
    void update() override;
    void on_trigger_enter(eng::Node& other) override;
    bool pulling() const { return magnet; }

private:
    std::uint64_t playerob = 0;  // the target's node id
    bool magnet = false;
};
