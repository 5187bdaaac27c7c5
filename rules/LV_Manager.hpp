#pragma once

#include "engine/behaviour.hpp"
#include "engine/instance.hpp"

// Experience per player level.
class LV_Manager : public eng::Behaviour {
public:
    static eng::Instance<LV_Manager> instance;

    // Experience that fills level lv_now: 10 x lv_now^2 + 2 (clamped to int).
    static int Need_Exp(int lv_now);

    void awake() override { registration_.enter(world(), this); }
    void on_destroy() override { registration_.leave(); }

private:
    eng::Registration<LV_Manager> registration_;
};
