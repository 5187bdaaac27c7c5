#pragma once
// What every upgrade row shares: it refills once when it starts, again each
// time it is enabled after that, and, for rows that show a price, whenever
// more than Time_Repeat seconds have gathered (so the dimming follows the
// wallet). A hidden row has no per-frame work.

#include "engine/behaviour.hpp"

class Upgrade_Row : public eng::Behaviour {
public:
    bool timed = true;                          // rows that show a price refill every second
    float Time_Repeat = 1.0f;                   // fixed
    static constexpr float kDimAbility = 0.4f;  // ability, lure and base rows
    static constexpr float kDimOther = 0.35f;   // skill, mercenary and drone rows

    virtual void SetUI() = 0;

    void start() override;
    void on_enable() override;
    void update() override;

protected:
    bool StartBool = false;
    float Stream_Time = 0.0f;

private:
    void refill();
};
