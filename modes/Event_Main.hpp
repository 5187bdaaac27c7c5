#pragma once
// The live-event keeper: one per run, on a root that survives scene loads,
// so the switches the lobby's event panel sets also hold in the battle scene
// (the enemies and the raid boss read them there). Created with the switches
// off; the panel clears and sets them again at every lobby start. It feeds
// the rule book's drop and gold totals and lets the save keeper end a stale
// bonus event.

#include "engine/behaviour.hpp"
#include "engine/hook.hpp"
#include "engine/instance.hpp"
#include "modes/Event_Switches.hpp"

class Event_Main : public eng::Behaviour, public Event_Switches {
public:
    static eng::Instance<Event_Main> instance;

    void awake() override;
    void on_destroy() override;

    // One event-material roll through the running rule book (false without
    // one). The level argument is not used.
    bool Check_Drop_Mat_Item(int level) const;

private:
    eng::HookHandles handles_;
    eng::Registration<Event_Main> registration_;
};

namespace modes_boot {
// The persistent root "_Modes" with the event keeper and the dungeon rules
// (both scenes reach them); after the rule book and the save keeper, whose
// hooks the keeper fills.
void create_modes_managers(eng::World& world);
}  // namespace modes_boot
