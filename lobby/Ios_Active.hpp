#pragma once
// Two show/hide lists: Active_All switches every object of the list on
// (Ios_Active) or off (Ios_DeActive).

#include <vector>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"

class Ios_Active : public eng::Behaviour {
public:
    std::vector<NodeRef> Deactive_Ob;
    void Active_All();
};

class Ios_DeActive : public eng::Behaviour {
public:
    std::vector<NodeRef> Deactive_Ob;
    void Active_All();
};

// The draw screen's placeholder component: no settings, no steps.
class Weapon_Draw_Manager : public eng::Behaviour {};
