#pragma once

#include "engine/behaviour.hpp"
#include "engine/instance.hpp"
#include "rules/RuleSettings.hpp"

// The player levels at which features open, as fields of a scene component.
// While it lives, the rule book reads its levels (the supporter and skill
// unlock rules); when it goes, the rule book falls back to the code defaults.
class Unlock_Lv_Manager : public eng::Behaviour, public UnlockLevels {
public:
    static eng::Instance<Unlock_Lv_Manager> instance;

    explicit Unlock_Lv_Manager(const UnlockLevels& levels = UnlockLevels{}) : UnlockLevels(levels) {}

    void SetIOS() {}

    void awake() override;
    void on_destroy() override;

private:
    eng::Registration<Unlock_Lv_Manager> registration_;
};
