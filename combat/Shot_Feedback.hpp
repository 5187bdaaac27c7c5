#pragma once
// The hit effects and floating numbers that damage carriers show. The drop
// and feedback spawner (ItemManager) implements it and registers itself as
// the world's IShotFeedback service while it runs; with none registered
// carriers still deal their damage and show nothing.

#include <string>

#include "engine/vec2.hpp"
#include "engine/world.hpp"

class IShotFeedback {
public:
    virtual ~IShotFeedback() = default;
    // False while the preference "effect2d_on" is 1 (ordinary hit effects off).
    virtual bool Check_Effect_2D() const = 0;
    // A floating number: type 0 normal, 1 critical, 12 divide damage; nothing
    // while the preference "texton1" is non-zero.
    virtual void Make_Txt_Damage(int type, int amount, eng::Vec2 pos) = 0;
    virtual void Make_Fx_Hit_Critical(eng::Vec2 pos) = 0;
    virtual void Make_Fx_Hit_Shield(eng::Vec2 pos) = 0;
    virtual void Make_Fx_Hit_Shield_Critical(eng::Vec2 pos) = 0;
    virtual void Make_Fx_Hit_Shield_Dam1(eng::Vec2 pos) = 0;
    virtual void Make_Fx_Hit_Shield_DivDam(eng::Vec2 pos) = 0;
    virtual void Make_Fx_Hit_Desbox(eng::Vec2 pos) = 0;
    // Template name of entry index of the number templates (Sprite_Number);
    // empty when there is no such entry.
    virtual std::string Sprite_Number(int index) const = 0;
};

// The registered feedback of a world, or nullptr.
inline IShotFeedback* shot_feedback(eng::World& world) { return world.services().get<IShotFeedback>(); }
