#pragma once
// The gem drone: a bonus that flies left across the lobby. Tapped (through
// its tap target Drone_In, only while the input gate is open) it stops and
// the lobby frame opens the gem-drone choice (top layer 6); the choice sends
// "GetGem_End" (one gem pickup worth 6) or "GetGem_End_5x" (five, 30 gems),
// accepted once and only after the tap; then it flies up and away. Missed,
// it is gone past x = -10 with nothing dropped.

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"

class Drone_Ob_GEM : public eng::Behaviour {
public:
    static constexpr float kGoneLeft = -10.0f;  // missed once its body is this far left
    static constexpr float kGoneUp = 13.0f;     // gone once its body is this high
    static constexpr int kGemValue = 6;         // each gem pickup
    static constexpr int kChoiceLayer = 6;      // the lobby frame's gem-drone choice

    NodeRef Drone_Object;  // the moving body: its position is the drone's
    NodeRef OB_CHEST_CLOSE, OB_CHEST_OPEN;
    float Speed = 1.0f;  // units per second
    int State_This = 0;  // 0 flying left, 1 stopped after a tap, 2 leaving upwards

    Drone_Ob_GEM();
    void start() override;
    void update() override;

    void Click_Drone();
    void GetGem_End() { pay(1); }
    void GetGem_End_5x() { pay(5); }
    bool paid() const { return paid_; }

private:
    void pay(int pickups);
    void show_box(bool open);
    eng::Routine Wait_Drop_Drone();
    void End_Drone();

    bool paid_ = false;
};

// The gem drone's tap target (tag "DRONE"): passes the first tap made while
// the input gate is open on to the gem drone; a tap while it is closed is
// ignored and does not use the target up.
class Drone_In : public eng::Behaviour {
public:
    NodeRef OB_DRONE;
    bool clicked = false;
    Drone_In();
    void Click_Drone();
};

// Creates the gem drone from the drop spawner's template `Drone_Item_Gem` at
// the template's own place (Game_Option::Make_Gem_Drone). nullptr while one
// is flying or without the spawner or its template.
eng::Node* make_gem_drone(eng::World& world);
// The gem drone flying now, or nullptr.
Drone_Ob_GEM* current_gem_drone(eng::World& world);
