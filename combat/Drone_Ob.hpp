#pragma once
// The supply drone of a level reward: it comes in, opens its box 7 s after
// it was made and drops the reward there (one weapon pickup, or a row of
// material pickups worth 1 each), leaves and removes itself at 14 s. It does
// not take taps; its pickups are collected like any lobby pickup.
//
// A reward credited at its level-up ("Set_Picture_Only") flies only as its
// picture. One that was not (a weapon that found the inventory full) is
// handed to the wallet if the lobby goes before the drop, so it is never lost.

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "engine/hook.hpp"

class Drone_Ob : public eng::Behaviour {
public:
    NodeRef Ani_Dron;  // the node with the animator (triggers "STARTIT", "ENDIT")
    NodeRef Pos_Drop;
    NodeRef OB_CHEST_CLOSE, OB_CHEST_OPEN;
    bool Bool_Mat_Drop = false;  // set on the material drone's template
    int getweaponindex = 1;
    int Mat_Index = 0;
    int Mat_Numb = 0;
    bool Picture_Only = false;
    bool Listed = false;  // the weapon still waits in the stored list (Items.hpp)

    static constexpr float kStartIt = 2.0f, kOpen = 7.0f, kEndIt = 10.0f, kGone = 14.0f;
    static constexpr float kDropSpread = 1.5f;  // material pickups land within this of the drop point

    Drone_Ob();
    void start() override;

    void Set_Material(int weapon) { getweaponindex = weapon; }
    void Set_Mat_Index(int material) { Mat_Index = material; }
    void Set_Mat_Number(int count) { Mat_Numb = count; }
    void Set_Picture_Only(bool on) { Picture_Only = on; }
    void Set_Listed(bool on) { Listed = on; }

    void DropItem();
    void DropItem_Material();
    bool dropped() const { return dropped_; }

private:
    eng::Routine Wait_Start();
    eng::Routine Wait_2();
    eng::Routine Wait_3();
    eng::Routine Wait_4();
    void show_box(bool open);
    void trigger(const char* name);
    void hand_over();

    bool dropped_ = false;
    eng::HookHandle leaving_;
};
