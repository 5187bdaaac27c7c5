#pragma once
// The live-event switches: the item-drop and gold bonus events and the event
// material that enemies, sweeps and shop packs hand out. Plain state and two
// rules, so the keeper (Event_Main) and the tests share them.

class DataBaseScript;

struct Event_Switches {
    static constexpr int kDefaultMaterial = 53;
    static constexpr float kDefaultPersent = 1.0f;
    static constexpr int kMaterialEvents = 12;  // events 1..12 give materials 53..64
    static constexpr float kEventPersent = 25.0f;

    bool ON_Event_Drop2x = false;
    bool ON_Event_Gold2x = false;
    bool ON_Event_Drop_Event_Material = false;
    int Drop_Event_Material_Index = kDefaultMaterial;
    float Drop_Event_Material_Persent = kDefaultPersent;

    // The three switches off; the material and its chance keep their values.
    void Clear_Switches();
    // Event n of 1..12 switches the material event on with material n + 52 at
    // 25 %; any other n changes nothing.
    void Set_Drop_Event_Material_Setting(int n);
    // One event-material roll against the book's random source: r in [0, 100]
    // against (p with the drop event, else 0) + p + p x drop percent x 0.01.
    // It does not look at ON_Event_Drop_Event_Material (the callers do).
    bool Roll_Event_Material(const DataBaseScript& book) const;
    // The same test for a given roll and item-drop percent (in float).
    bool Roll_Hits(float r, int drop_percent) const;
};
