#pragma once

#include <memory>

#include "engine/behaviour.hpp"
#include "engine/instance.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Eq.hpp"
#include "rules/DataBaseScript_Etc.hpp"
#include "rules/Random_Manager.hpp"

// The rule book's scene component: owns the rule book (which holds its
// item-kind half), the display half and the random pool, registers them as
// the instances in its creation step (and reports ready through the
// environment's on_ready hook), and clears them when it goes. Lives on the
// first scene's kept object.
class DataBaseScript_Behaviour : public eng::Behaviour {
public:
    explicit DataBaseScript_Behaviour(RuleEnv env, const RuleLimits& limits = RuleLimits{});

    void awake() override;
    void on_destroy() override;

    DataBaseScript& book() { return book_; }

private:
    DataBaseScript book_;
    DataBaseScript_Etc etc_;
    Random_Manager pool_;
    // Declared after what they register, so they leave first.
    eng::Registration<DataBaseScript> book_registration_;
    eng::Registration<DataBaseScript_Eq> eq_registration_;
    eng::Registration<DataBaseScript_Etc> etc_registration_;
    eng::Registration<Random_Manager> pool_registration_;
};
