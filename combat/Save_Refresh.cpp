/*
 * Runs a screen's refresh after a save, or puts it off until the screen is enabled. The save
 * listener, the watcher on the screen's node and the returned handle work on one shared Owed
 * record. The listener refreshes or marks it stale, the watcher pays stale ones, and resetting the
 * handle empties it.
 */
#include "combat/Save_Refresh.hpp"

#include <memory>
#include <utility>
#include <vector>

#include "combat/GameScript_GSM.hpp"
#include "engine/behaviour.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"

namespace save_refresh {

namespace {

struct Owed {
    std::function<void()> refresh;  // empty once its handle went
    bool stale = false;
};

// On the screen's node: its enable step, which runs each time the screen
// shows, pays what the saves owe it.
class Shown_Refresh : public eng::Behaviour {
public:
    void watch(const std::shared_ptr<Owed>& owed) { owed_.push_back(owed); }
    bool any_owed() const {
        for (const auto& w : owed_)
            if (auto o = w.lock(); o && o->stale) return true;
        return false;
    }
    void on_enable() override {
        for (std::size_t i = 0; i < owed_.size(); ++i) {  // a refresh may add a watch
            std::shared_ptr<Owed> o = owed_[i].lock();
            if (!o || !o->stale || !o->refresh) continue;
            // Cleared before the call, so a debt noted while the refresh runs is kept for the next
            // enable.
            o->stale = false;
            o->refresh();
        }
        // Erased only after the loop, which walks the list by index.
        std::erase_if(owed_, [](const std::weak_ptr<Owed>& w) { return w.expired(); });
    }

private:
    std::vector<std::weak_ptr<Owed>> owed_;
};

}  // namespace

eng::HookHandle add_screen_refresher(GameScript_GSM& gsm, int order, eng::Node& screen, std::function<void()> refresh) {
    auto owed = std::make_shared<Owed>();
    owed->refresh = std::move(refresh);
    Shown_Refresh* watcher = screen.get<Shown_Refresh>();
    if (watcher == nullptr) watcher = screen.add<Shown_Refresh>();
    watcher->watch(owed);
    eng::World& world = screen.world();
    const std::uint64_t id = screen.id();
    // The node is looked up by id on each save because it may be gone by then. The world is
    // captured by reference, so it must outlive the listener.
    eng::HookHandle listener = gsm.save_refreshers().add(order, [owed, &world, id] {
        eng::Node* n = world.by_id(id);
        if (n == nullptr || !owed->refresh) return;
        if (n->active_in_hierarchy()) {
            owed->stale = false;
            owed->refresh();
        } else {
            owed->stale = true;
        }
    });
    return eng::HookHandle([owed, listener = std::make_shared<eng::HookHandle>(std::move(listener))] {
        listener->reset();
        // Drops what the refresh captured, and leaves nothing to call for a watcher that still
        // reaches the record.
        owed->refresh = nullptr;
        owed->stale = false;
    });
}

bool owed(const eng::Node& screen) {
    const Shown_Refresh* w = screen.get<Shown_Refresh>();
    return w != nullptr && w->any_owed();
}

}  // namespace save_refresh
