#pragma once
// The lobby's battle launchers, handlers on the menu frame's node
// "GameScript_UI" that the stage rows and the battle-modes panel send by
// name. A launch, in order: the input gate (all but the 1,000-kill base
// defence), the mode's ticket in the lobby's working copy (hunting refuses
// silently, the others with the ticket-needed message; adventure needs
// none), for the boss raid an empty weapon slot 99 (else the full-inventory
// message), then the lobby is saved, the hand-over preferences are written
// ("MODE", "STAGE", for base defence "DEF_LV" and "DEF_MONNUM") and the
// loading scene "4_Loading_tohunting" is loaded. No ticket is spent here.

#include "engine/behaviour.hpp"
#include "engine/instance.hpp"

namespace eng {
class World;
}
class GameScript_UI;

class GameScript_UI_Dungeon : public eng::Behaviour {
public:
    static eng::Instance<GameScript_UI_Dungeon> instance;

    GameScript_UI_Dungeon();
    void awake() override { registration_.enter(world(), this); }
    void on_destroy() override { registration_.leave(); }

    void play_hunting(int stage);
    void play_boss(int stage);
    void play_event(int stage);
    void play_basedefense();
    void play_basedefense_1000();
    void play_mode_4(int stage);

private:
    // The steps after the checks: save, hand over, load. False when the
    // hand-over could not be written (then nothing loads).
    bool go(int mode, int stage, bool defence, int def_lv, int def_monnum);
    bool gate_open() const;
    bool has_ticket(int mode) const;

    eng::Registration<GameScript_UI_Dungeon> registration_;
};

namespace modes {

// The lobby part that adds the launchers to the frame's node.
void build_launchers_part(eng::World& world, GameScript_UI& ui);

}  // namespace modes
