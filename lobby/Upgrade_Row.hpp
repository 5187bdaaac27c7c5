#pragma once
// What every upgrade row shares: it refills once when it starts, again each
// time it is enabled after that, and, for rows that show a price, whenever
// more than Time_Repeat seconds have gathered (so the dimming follows the
// wallet), and after every save while shown. Each paying button's look reads
// its handler's own price (Upgrade_Actions). A hidden row has no per-frame work.
//
// row_kit holds the small steps every row's refill is made of.

#include <string>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "engine/hook.hpp"
#include "engine/render_warm_up.hpp"

class Upgrade_Row : public eng::Behaviour, public eng::FillsWhenShown {
public:
    // Its refill, ahead of its first showing (the warm-up's call).
    void fill_ahead() override { SetUI(); }
    bool timed = true;                          // rows that show a price refill every second
    float Time_Repeat = 1.0f;                   // fixed
    static constexpr float kDimAbility = 0.4f;  // ability, lure and base rows
    static constexpr float kDimOther = 0.35f;   // skill, mercenary and drone rows and the balance dimmer

    virtual void SetUI() = 0;

    void start() override;
    void on_enable() override;
    void update() override;

protected:
    bool StartBool = false;
    float Stream_Time = 0.0f;

private:
    eng::HookHandle save_refresh_;
    void refill();
};

namespace row_kit {

// The label's text (a node without a label is left alone).
void text(eng::World& w, const NodeRef& r, const std::string& s);
void show(eng::World& w, const NodeRef& r, bool on);
// "SetNum" to the integer button, directly: the row may fill while hidden.
void set_num(eng::World& w, const NodeRef& r, int num);
// The sprite at alpha 1 when `enough`, else at the dim alpha.
void dim(eng::World& w, const NodeRef& r, bool enough, float dim_alpha);
void sprite(eng::World& w, const NodeRef& r, const std::string& name);
// A plain number as the rows print it: whole values without a point.
std::string num(float v);

}  // namespace row_kit
