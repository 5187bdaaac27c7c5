#pragma once
// The two list refreshers of the upgrade menus: the stat list (ability rows,
// with the ability-0 row giving way to the ability-99 row at its cap) and
// the zombie-lure list. Each refills all its rows at once after an action.

#include <vector>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "engine/instance.hpp"

class Upgrade_Row;

class Lobby_0_Upgrade_Manager : public eng::Behaviour {
public:
    static eng::Instance<Lobby_0_Upgrade_Manager> instance;

    std::vector<Upgrade_Row*> Invens_Stats;
    NodeRef BTN_STAT_0_DAMUP;     // the row object of ability 0
    NodeRef BTN_STATE_99_DAMUP2;  // the row object of ability 99

    void awake() override;
    void start() override { Check_UI_Stat(); }

    void Check_UI_Stat();
    void SetUI_Onoff_Invens();

private:
    eng::Registration<Lobby_0_Upgrade_Manager> registration_;
};

class Base_Manager : public eng::Behaviour {
public:
    static eng::Instance<Base_Manager> instance;

    std::vector<Upgrade_Row*> Invens_Zombie_Upgrade;

    void awake() override;

    void SetUI_Invens();

private:
    eng::Registration<Base_Manager> registration_;
};
