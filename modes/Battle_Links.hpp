#pragma once
// What the battle's actors (the defended wall, the walking enemies) ask of
// the battle scene's controllers: the battle state, the mode, the kill and
// clear counting, the camera shake and the fence HP. One object of the battle scene holds the slots; the controllers
// fill them in their start steps and keep the handles, so a slot empties when its filler goes. Every slot is optional:
// an empty one does nothing and reads as "not playing", mode 0, HP 0.

#include "engine/behaviour.hpp"
#include "engine/hook.hpp"
#include "engine/instance.hpp"

class Battle_Links : public eng::Behaviour {
public:
    static eng::Instance<Battle_Links> instance;

    // Battle screen (GameScript_UI_Hunting): the state is GAME (0).
    eng::Hook<bool()> playing;
    // ...its camera shake, trigger "CAM_<index>".
    eng::Hook<void(int index)> Shake_Cam;

    // Spawner (Mission_Manager): its MODE and the kill reports.
    eng::Hook<int()> mode;
    eng::Hook<void()> Kill_Enemy;
    eng::Hook<void()> Kill_Enemy_Boss;
    eng::Hook<void()> Die_Monster;
    // ...the battle speed factor (1, 2, 4 or 5) the raid boss's clocks run at,
    eng::Hook<float()> Player_X_Speed;
    // ...the raid's drop data from its stage row,
    struct Raid_Drops {
        int Mat_Index = 0, Mat_Persent = 0, WP_Index = 0, WP_Persent = 0, Get_Alien = 0;
    };
    eng::Hook<Raid_Drops()> Raid_Drop_Data;
    // ...and the event: a broken target is counted, its successor made.
    eng::Hook<void(int kind)> Death_Egg;
    eng::Hook<void(int number)> Build_Egg_Next;
    eng::Hook<void(int number)> Build_Orbs_Next;

    // Result keeper (GameScript_Hunting): the fence takes damage; its HP now and at the start.
    eng::Hook<void(int damage)> Get_Damage;
    eng::Hook<int()> Player_Hp;
    eng::Hook<int()> Max_Hp;

    // The handles of a filler that wires the slots from outside (the
    // battle scene's part), released with this object.
    eng::HookHandles wiring;

    void awake() override { registration_.enter(world(), this); }

    // The slots of the running battle, read where they act.
    static bool is_playing() {
        Battle_Links* l = instance;
        return l != nullptr && l->playing.call_or(false);
    }

private:
    eng::Registration<Battle_Links> registration_;
};
