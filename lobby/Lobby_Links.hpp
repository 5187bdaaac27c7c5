#pragma once
// What the lobby's popups and small widgets ask of the menu frame and of the
// interface effects, which they do not include: one component of the lobby
// scene holds the hooks, and the frame and the effects fill them when they
// start (each keeps the handles it gets back). An empty hook does nothing.

#include "engine/behaviour.hpp"
#include "engine/hook.hpp"
#include "engine/instance.hpp"

struct Lobby_Links_Hooks {
    eng::Hook<void(int)> open_new_lv;     // jump to the menu a new level unlocked
    eng::Hook<void(int)> unlock_effect;   // the unlock effect of bottom button n
    eng::Hook<void(int)> show_top_layer;  // the frame's top layer n, redrawn
    eng::Hook<void()> to_review;          // the store's review page
};

class Lobby_Links : public eng::Behaviour {
public:
    static eng::Instance<Lobby_Links> instance;

    Lobby_Links_Hooks& hooks() { return hooks_; }

    void awake() override { registration_.enter(world(), this); }

private:
    Lobby_Links_Hooks hooks_;
    eng::Registration<Lobby_Links> registration_;
};

namespace lobby {

// The scene's hooks, or nullptr while it has none.
inline Lobby_Links_Hooks* links() {
    Lobby_Links* l = Lobby_Links::instance;
    return l != nullptr ? &l->hooks() : nullptr;
}

}  // namespace lobby
