/*
 * Steps a sprite through a list of names on a clock. Play and ResetToBeginning draw at once;
 * update waits until mUpdate has passed, moves one frame and lets UpdateSprite draw it and set the
 * next due time. An ending animation disables the behaviour, which is how Play recognises a
 * stopped one.
 */
#include "lobby/UI_SpriteAnimation.hpp"

#include <algorithm>
#include <cmath>

#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "ui/sprite.hpp"

double UI_SpriteAnimation::now() const {
    return ignoreTimeScale ? world().clock().real_time() : world().clock().time();
}

void UI_SpriteAnimation::stop_here() {
    if (EndDeactive) node().set_active(false);
    set_enabled(false);
}

void UI_SpriteAnimation::Play() {
    if (frames.empty()) return;
    if (!enabled() && !loop) {
        // A finished run starts over while a paused one resumes: with five frames forward, index 4
        // has no successor and becomes 0, index 2 stays.
        const int next = framerate > 0 ? mIndex + 1 : mIndex - 1;
        if (!inside(next)) mIndex = framerate < 0 ? count() - 1 : 0;
    }
    set_enabled(true);
    UpdateSprite();
}

void UI_SpriteAnimation::ResetToBeginning() {
    mIndex = framerate < 0 ? count() - 1 : 0;
    UpdateSprite();
}

void UI_SpriteAnimation::update() {
    if (frames.empty()) {
        stop_here();
        return;
    }
    if (framerate == 0) return;
    const double t = now();
    if (t <= mUpdate) return;
    const int next = mIndex + (framerate < 0 ? -1 : 1);
    if (loop || inside(next)) {
        const int n = count();
        // The added n handles backward steps, since % keeps the sign: with n = 5, -1 becomes (-1 +
        // 5) % 5 = 4.
        mIndex = ((next % n) + n) % n;
        mUpdate = t;
        UpdateSprite();
    } else {
        stop_here();
    }
}

void UI_SpriteAnimation::UpdateSprite() {
    if (mSceneSprite == nullptr && mUiSprite == nullptr) {
        mSceneSprite = node().get<eng::Sprite>();
        mUiSprite = node().get<ui::Sprite>();
        if (mSceneSprite == nullptr && mUiSprite == nullptr) {
            stop_here();
            return;
        }
    }
    if (frames.empty()) return;
    if (!inside(mIndex)) {
        // The frames were changed under a running animation.
        eng::log_warn("UI_SpriteAnimation \"" + node().name() + "\": frame " + std::to_string(mIndex) + " of " +
                      std::to_string(count()) + " does not exist");
        mIndex = std::clamp(mIndex, 0, count() - 1);
    }
    // At 20 frames a second the next step is due in 0.05 s; abs keeps a backward rate's due time
    // ahead too.
    if (framerate != 0) mUpdate = now() + std::abs(1.0 / framerate);
    const std::string& frame = frames[static_cast<std::size_t>(mIndex)];
    if (mSceneSprite != nullptr) {
        mSceneSprite->set_sprite_name(frame);
    } else {
        mUiSprite->set_sprite_name(frame);
    }
}
