/*
 * Holds the rules of the event switches: which material an event gives, and whether a roll wins
 * it.
 */
#include "modes/Event_Switches.hpp"

#include "engine/random.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleSafe.hpp"

void Event_Switches::Clear_Switches() {
    ON_Event_Drop2x = false;
    ON_Event_Gold2x = false;
    ON_Event_Drop_Event_Material = false;
}

void Event_Switches::Set_Drop_Event_Material_Setting(int n) {
    // The range check keeps the material within 53..64; event 3, for example, gives 3 + 52 = 55.
    if (n < 1 || n > kMaterialEvents) return;
    ON_Event_Drop_Event_Material = true;
    Drop_Event_Material_Index = n + 52;
    Drop_Event_Material_Persent = kEventPersent;
}

bool Event_Switches::Roll_Hits(float r, int drop_percent) const {
    if (Drop_Event_Material_Index <= 0) return false;
    const float p = Drop_Event_Material_Persent;
    // With p = 25, the drop event on and a drop bonus of 40, the chance is 25 + 25 + 10 = 60, so a
    // roll of 60 still wins.
    const float chance = (ON_Event_Drop2x ? p : 0.0f) + p + p * static_cast<float>(drop_percent) * 0.01f;
    return r <= chance;
}

bool Event_Switches::Roll_Event_Material(const DataBaseScript& book) const {
    if (Drop_Event_Material_Index <= 0) return false;
    const float r = book.env().rnd().range(0.0f, 100.0f);
    // A bonus source that fails (a broken row) is logged and drops no bonus.
    const int d = rule_safe::call([&] { return book.Get_Total_Drop_Item_Per(); }, 0, "event material drop bonus");
    return Roll_Hits(r, d);
}
