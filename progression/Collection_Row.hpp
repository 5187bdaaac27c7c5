#pragma once
// What every collection, proficiency and skin-set row shares: it refills
// when it first starts and every time it is enabled after that (so opening a
// tab refreshes its rows), never per frame; and its row effect, a copy of a
// UI effect template under the row's first frame sprite.

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"

class Collection_Row : public eng::Behaviour {
public:
    virtual void SETUI() = 0;
    // The UI effect template of that number as a child of the row's frame.
    virtual void UIEF_ON(int effect);

    void start() override;
    void on_enable() override;

protected:
    // Under which node the effect goes (the first frame sprite).
    virtual eng::Node* effect_anchor() const { return nullptr; }
    // Makes one copy of effect `effect` under `at`, at its centre, unscaled.
    void effect_under(int effect, eng::Node* at) const;

    bool FirstRun = false;
};
