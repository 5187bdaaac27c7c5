#pragma once

#include "engine/behaviour.hpp"

// Experience per player level.
class LV_Manager : public eng::Behaviour {
 public:
    static LV_Manager* instance;

    // Experience that fills level lv_now: 10 x lv_now^2 + 2 (clamped to int).
    static int Need_Exp(int lv_now);

    void awake() override { instance = this; }
    void on_destroy() override {
        if (instance == this) instance = nullptr;
    }
};
