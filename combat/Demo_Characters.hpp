#pragma once
// Seven keyboard-driven demo characters that no game code refers to. They
// share one behaviour: walk along the virtual axis "Horizontal" at
// `maxspeed`, turning to face the way they walk; jump on the virtual
// button "Jump" once until they land on an object tagged "Ground"; die for
// good while the key "k" is held. `Demon` also attacks on the key "t"
// until it lands.
//
// The engine reports trigger contacts only, so a character's landing is its
// trigger contact (a foot sensor) with the ground.

#include "engine/behaviour.hpp"

namespace eng {
class Animator;
class Node;
class RigidBody;
}  // namespace eng

class Demo_Character : public eng::Behaviour {
public:
    void start() override;
    void update() override;
    void on_trigger_enter(eng::Node& other) override;

    float maxspeed = 0.0f;
    bool faceright = false;
    bool jumping = false;
    bool isdead = false;
    bool attacking = false;  // Demon only

protected:
    explicit Demo_Character(bool attacks) : attacks_(attacks) {}

private:
    void Flip();
    void set_flag(const char* name, bool value);

    const bool attacks_;
    eng::Animator* anim = nullptr;  // the object's animator, when it has one
    eng::RigidBody* body_ = nullptr;
};

class Hatman : public Demo_Character {
public:
    Hatman() : Demo_Character(false) {}
};
class Flower : public Demo_Character {
public:
    Flower() : Demo_Character(false) {}
};
class Robot : public Demo_Character {
public:
    Robot() : Demo_Character(false) {}
};
class Soldier : public Demo_Character {
public:
    Soldier() : Demo_Character(false) {}
};
class Badman : public Demo_Character {
public:
    Badman() : Demo_Character(false) {}
};
class Ogre : public Demo_Character {
public:
    Ogre() : Demo_Character(false) {}
};
class Demon : public Demo_Character {
public:
    Demon() : Demo_Character(true) {}
};
