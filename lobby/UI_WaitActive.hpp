#pragma once
// Timed reveal sequences that show a panel's parts one after another. Each
// runs from the beginning every time its object is enabled and stops when
// it is switched off.

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"

// First part, then the second in its place, then neither.
class UI_WaitActive : public eng::Behaviour {
public:
    NodeRef UI_FIRST, UI_SEC;
    float WaitTime_Start = 0.1f, WaitTime = 2.0f, WaitTime_End = 2.0f;

    void on_enable() override;
    void on_disable() override { stop_routine("Sequence"); }

private:
    eng::Routine Sequence();
};

// Three parts one at a time, then none, or the third again with End_Noting.
class UI_WaitActive3 : public eng::Behaviour {
public:
    NodeRef UI_FIRST, UI_SEC, UI_THIRD;
    float WaitTime_Start = 0.1f, WaitTime = 2.0f, WaitTime_End = 2.0f, WaitTime_Last = 2.0f;
    bool End_Noting = false;

    void on_enable() override;
    void on_disable() override { stop_routine("Sequence"); }

private:
    eng::Routine Sequence();
};

// Four parts added one by one, then the fifth (when there is one).
class UI_WaitActive_active : public eng::Behaviour {
public:
    NodeRef UI_1, UI_2, UI_3, UI_4, UI_5_New;  // UI_5_New may be empty
    float WaitTime_Start = 0.2f, WaitTime_1 = 2.0f, WaitTime_2 = 2.0f, WaitTime_3 = 2.0f, WaitTime_4 = 2.0f,
          WaitTime_5 = 1.0f;

    void on_enable() override;
    void on_disable() override { stop_routine("Sequence"); }

private:
    eng::Routine Sequence();
};
