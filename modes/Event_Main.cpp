/*
 * Keeps the event switches alive for the run and links them to the rule book and the save keeper.
 * The rule book asks for the gold and drop bonuses through two slots, and the save keeper can
 * switch those two off through a hook.
 */
#include "modes/Event_Main.hpp"

#include "data/DataManager.hpp"
#include "engine/world.hpp"
#include "modes/DB_Dungeon_Manager.hpp"
#include "rules/DataBaseScript.hpp"

eng::Instance<Event_Main> Event_Main::instance;

// Each link is skipped when its partner does not exist yet, and nothing here tries again later.
void Event_Main::awake() {
    registration_.enter(world(), this);
    Clear_Switches();
    // The book's slots read the keeper through its instance, so they answer
    // "off" once it is gone whichever goes first.
    if (DataBaseScript* book = DataBaseScript::instance) {
        book->env().event_gold2x = [] {
            return Event_Main::instance != nullptr && Event_Main::instance->ON_Event_Gold2x;
        };
        book->env().event_drop2x = [] {
            return Event_Main::instance != nullptr && Event_Main::instance->ON_Event_Drop2x;
        };
    }
    if (DataManager* keeper = DataManager::Instance()) {
        // This hook captures this, unlike the book's slots, so on_destroy has to release it. It
        // ends only the two bonus events; the material event stays as it was.
        handles_ += keeper->hooks().clear_event_switches.fill([this] {
            ON_Event_Drop2x = false;
            ON_Event_Gold2x = false;
        });
    }
}

void Event_Main::on_destroy() { handles_.reset(); }

bool Event_Main::Check_Drop_Mat_Item(int /*level*/) const {
    const DataBaseScript* book = DataBaseScript::instance;
    return book != nullptr && Roll_Event_Material(*book);
}

namespace modes_boot {

void create_modes_managers(eng::World& world) {
    eng::Node* node = world.create("_Modes");
    node->set_persistent();
    node->add<Event_Main>();
    node->add<DB_Dungeon_Manager>();
}

}  // namespace modes_boot
