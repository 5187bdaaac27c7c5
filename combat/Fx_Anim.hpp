#pragma once
// Motion of the battlefield's short effects, for looks only (no game state):
//   Fx_Anim    the effect's own sprite (a world sprite or an interface one)
//              grows from a start to an end scale (easing out), turns, and
//              fades over the last part of its life; with Destroy_At_End it
//              removes its object when its life is over.
//   Fx_Sparks  a handful of small sprites thrown out from the centre that slow
//              down, shrink and fade; their directions come from the object's
//              id, so the world's random draws stay the game's own.
//   Fx_Bob     a status mark riding above a target bobs and pulses while shown.

#include <string>
#include <vector>

#include "engine/behaviour.hpp"
#include "engine/vec2.hpp"

namespace eng {
class Sprite;
}
namespace ui {
class Sprite;
}

class Fx_Anim : public eng::Behaviour {
public:
    float Life = 0.3f;
    float Start_Scale = 0.6f;
    float End_Scale = 1.1f;
    float Spin = 0.0f;       // degrees per second
    float Fade_From = 0.5f;  // share of the life after which it fades out
    bool Destroy_At_End = false;

    void start() override;
    void update() override;
    float age() const { return age_; }

private:
    eng::Sprite* sprite_ = nullptr;
    ui::Sprite* ui_sprite_ = nullptr;
    float ui_alpha_ = 1.0f;
    float age_ = 0.0f;
    float turn_ = 0.0f;
};

class Fx_Sparks : public eng::Behaviour {
public:
    std::string Sprite_Name = "fx_hit";
    int Count = 6;
    float Size = 0.16f;  // world units
    float Speed = 3.0f;  // world units per second at the start
    float Life = 0.35f;
    float Gravity = 0.0f;  // world units per second squared, downwards

    void awake() override;
    void update() override;

private:
    struct Spark {
        eng::Node* node;
        eng::Sprite* sprite;
        eng::Vec2 velocity;
    };
    std::vector<Spark> sparks_;
    float age_ = 0.0f;
};

class Fx_Bob : public eng::Behaviour {
public:
    float Height = 0.05f;  // world units up and down
    float Rate = 3.0f;     // cycles per second
    void on_enable() override;
    void update() override;

private:
    eng::Vec2 base_{};
    bool have_base_ = false;
    float phase_ = 0.0f;
};
