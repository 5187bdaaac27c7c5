/*
 * Gives objects small effects through their start, update and trigger steps: scaling, turning,
 * shaking, pulling and delayed removal. The frame-rate behaviours share two helpers that act only
 * when a window service exists. Most motion here is scaled by the clock's dt, but the pull of mag
 * is a share of the way per frame.
 */
#include "combat/SceneKit.hpp"

#include <algorithm>
#include <cmath>

#include "data/PrefKeys.hpp"
#include "engine/camera.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/random.hpp"
#include "engine/window_frontend.hpp"
#include "engine/world.hpp"
#include "platform/prefs.hpp"

eng::Instance<FrameManager> FrameManager::instance;

void FrameManager::awake() {
    registration_.enter(world(), this);
    SetFrame();
}

void FrameManager::on_destroy() { registration_.leave(); }

void apply_frame_rate(eng::World& world, int fps) {
    if (auto* window = world.services().get<eng::WindowFrontend>()) window->set_target_fps(fps);
}

namespace {
void apply_vsync_off(eng::World& world) {
    auto* window = world.services().get<eng::WindowFrontend>();
    if (window != nullptr && !window->set_vsync(false)) eng::log_warn("vertical sync cannot be switched off");
}
}  // namespace

// Without a preference store the setting counts as 0 and gives 60. Vertical sync is switched off
// even when the setting leaves the target alone.
void FrameManager::SetFrame() {
    vsync = false;
    apply_vsync_off(world());
    plat::PrefStore* prefs = world().services().get<plat::PrefStore>();
    const int set = prefs != nullptr ? prefs->get_int(pref_keys::kFrameSet, 0) : 0;
    if (set == 0 || set == 1) {
        target_fps = 60;
    } else if (set == 2) {
        target_fps = 30;
    } else {
        return;
    }
    apply_frame_rate(world(), target_fps);
}

void FPS60::start() {
    apply_vsync_off(world());
    apply_frame_rate(world(), FrameRate);
}

void fps60::start() { apply_frame_rate(world(), 60); }

void Des_Second::start() { start_routine(Wait_Destroy(), "Wait_Destroy"); }

eng::Routine Des_Second::Wait_Destroy() {
    co_await eng::wait_seconds(DesTime);
    node().destroy();
}

void Billboard::start() { node().set_rotation(0.0f); }

void Billboard::update() {
    if (!ONCE_BILL) node().set_rotation(0.0f);
}

// Overrides a false set before the start step, so the turning can only be stopped afterwards.
void RotateObject::start() { rotate = true; }

void RotateObject::update() {
    if (!rotate) return;
    angle += 7.0f * world().clock().dt();
    eng::Vec2 s = node().local_scale();
    // The width reaches 0 at 90 degrees, after about 12.9 seconds, and is then negative, which
    // mirrors the picture until 270 degrees.
    s.x = std::cos(angle * 3.14159265f / 180.0f);
    node().set_local_scale(s);
}

void Slash::update() {
    const float dt = world().clock().dt();
    Vec3_Scale[0] += speed[0] * dt;
    // A y speed of -2 takes the scale from 1 to 0 in half a second and holds it there; x has no
    // such floor.
    Vec3_Scale[1] = std::max(0.0f, Vec3_Scale[1] + speed[1] * dt);
    Vec3_Scale[2] = 1.0f;
    node().set_local_scale({Vec3_Scale[0], Vec3_Scale[1]});
}

void BackGroundManager::on_app_pause(bool paused) { eng::log_info(paused ? "go to Background" : "go to Foreground"); }

// A known name restarts the full 0.25 seconds with its own strength, even over a stronger shake.
// An unknown name leaves a running shake as it is.
void Cam_Shake::trigger(const std::string& name) {
    float s = 0.0f;
    if (name == "CAM_0") s = 0.04f;
    else if (name == "CAM_1") s = 0.07f;
    else if (name == "CAM_2") s = 0.1f;
    else return;
    resting_ = false;
    strength_ = s;
    left_ = 0.25f;
}

void Cam_Shake::update() {
    if (resting_) return;
    // The jitter is the camera's shake, which moves the drawn world layer,
    // never the camera itself: aiming and the interface stay at rest.
    eng::Camera* cam = node().get<eng::Camera>();
    left_ -= world().clock().dt();
    if (left_ <= 0.0f) {
        // Without this reset the last random offset would stay on the camera, since later updates
        // return early.
        if (cam != nullptr) cam->set_shake({});
        resting_ = true;
        return;
    }
    eng::Random& r = world().random();
    const float x = r.range(-strength_, strength_);
    const float y = r.range(-strength_, strength_);
    if (cam != nullptr) cam->set_shake({x, y});
}

void mag::start() {
    eng::Node* target = world().find("PlayerPos");
    // The id is kept instead of the pointer, so update can look the target up again and stop
    // pulling when it is gone.
    playerob = target != nullptr ? target->id() : 0;
    magnet = EVERY_MAG;
}

void mag::on_trigger_enter(eng::Node& other) {
    if (other.tag() == "Mag") magnet = true;
}

void mag::update() {
    if (!magnet) return;
    eng::Node* target = playerob != 0 ? world().by_id(playerob) : nullptr;
    if (target == nullptr || target->is_destroyed()) return;
    const eng::Vec2 t = target->position();
    pos = {t.x, t.y, 0.0f};
    const eng::Vec2 p = node().position();
    // With timer 0.1 and 10 units to go, the first frames cover 1, 0.9 and 0.81 units, so the pull
    // slows as it nears the target and is faster at a higher frame rate.
    node().set_position(p + (t - p) * timer);
}
