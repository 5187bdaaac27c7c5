#pragma once
// A frame animation of sprites: steps through `frames` at `framerate`
// frames a second (negative plays backwards, 0 holds the frame), on the
// world sprite of its object or, without one, on its interface sprite. At
// most one frame step happens per engine frame, so a late frame shifts the
// later ones.

#include <string>
#include <vector>

#include "engine/behaviour.hpp"

namespace eng {
class Sprite;
}
namespace ui {
class Sprite;
}

class UI_SpriteAnimation : public eng::Behaviour {
public:
    // ---- settings ----
    int framerate = 20;
    bool EndDeactive = false;  // switch the object off when the animation ends or cannot run
    bool ignoreTimeScale = true;
    bool loop = true;
    std::vector<std::string> frames;  // sprite names

    bool isPlaying() const { return enabled(); }
    int framesPerSecond() const { return framerate; }
    void set_framesPerSecond(int fps) { framerate = fps; }
    int frame_index() const { return mIndex; }

    void Play();
    void Pause() { set_enabled(false); }
    void ResetToBeginning();

    void start() override { Play(); }
    void update() override;

private:
    double now() const;
    int count() const { return static_cast<int>(frames.size()); }
    bool inside(int i) const { return i >= 0 && i < count(); }
    void stop_here();
    void UpdateSprite();

    eng::Sprite* mSceneSprite = nullptr;
    ui::Sprite* mUiSprite = nullptr;
    int mIndex = 0;
    double mUpdate = 0.0;
};
