#pragma once

#include <memory>

#include "engine/behaviour.hpp"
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
    ~DataBaseScript_Behaviour() override;

    void awake() override;
    void on_destroy() override;

    DataBaseScript& book() { return book_; }

 private:
    void unregister();

    DataBaseScript book_;
    DataBaseScript_Etc etc_;
    Random_Manager pool_;
};
