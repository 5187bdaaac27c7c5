/*
 * Connects a behaviour to its node and world: it switches the behaviour on and off, runs its
 * handlers for named messages and passes routine requests to the world. The node is picked up from
 * a thread-local during construction. Delivery records the current message name, so a typed
 * handler's argument error can be logged with it.
 */
#include "engine/behaviour.hpp"

#include <string>

#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"

namespace eng {
namespace detail {

namespace {
thread_local Node* g_constructing = nullptr;
thread_local std::string_view g_delivering;  // the message deliver is calling handlers for
}  // namespace

Node* constructing_node() { return g_constructing; }

// Keeps the outer node so scopes can nest: when an inner one ends, the outer construction sees its
// own node again.
ConstructingNodeScope::ConstructingNodeScope(Node* node) : previous_(g_constructing) { g_constructing = node; }
ConstructingNodeScope::~ConstructingNodeScope() { g_constructing = previous_; }

void log_msg_kind_error(const char* expected, const MsgArg& got) {
    std::string text = "Message '";
    text += g_delivering;
    text += "' expects ";
    text += expected;
    text += ", got ";
    text += msg_arg_kind(got);
    log_error(text);
}

}  // namespace detail

// Null outside a ConstructingNodeScope; world() needs a node, so it must not be called then.
Behaviour::Behaviour() : node_(detail::constructing_node()) {}

Behaviour::~Behaviour() = default;

World& Behaviour::world() const { return node_->world(); }

void Behaviour::set_enabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Not yet awoken, or still waiting to be: only the flag changes here, and no enable or disable
    // step runs.
    if (node_ == nullptr || !awoken_ || pending_awake_ || node_->is_destroyed()) return;
    if (!node_->active_in_hierarchy()) return;
    if (enabled) {
        world().make_live(this);
    } else {
        world().make_unlive(this);
    }
}

bool Behaviour::active_and_enabled() const {
    return enabled_ && node_ != nullptr && !node_->is_destroyed() && node_->active_in_hierarchy();
}

void Behaviour::on_message(std::string name, MessageFn fn) {
    if (!fn) return;
    if (!handlers_) handlers_ = std::make_unique<std::vector<Handler>>();
    handlers_->push_back({std::move(name), std::make_shared<const MessageFn>(std::move(fn))});
}

bool Behaviour::has_handler(std::string_view name) const {
    if (!handlers_) return false;
    for (const auto& h : *handlers_) {
        if (h.name == name) return true;
    }
    return false;
}

// The size is read again on each pass, so a handler added under this same name during delivery
// also runs in this call.
bool Behaviour::deliver(std::string_view name, const MsgArg& arg) {
    if (!handlers_) return false;
    bool ran = false;
    // Index loop: a handler may register more handlers.
    for (std::size_t i = 0; i < handlers_->size(); ++i) {
        if ((*handlers_)[i].name != name) continue;
        std::shared_ptr<const MessageFn> fn = (*handlers_)[i].fn;
        // Restored after the call: a handler may send another message.
        struct Delivering {
            std::string_view outer = detail::g_delivering;
            ~Delivering() { detail::g_delivering = outer; }
        } delivering;
        // A view, not a copy: the caller's name must stay valid until the handler returns.
        detail::g_delivering = name;
        (*fn)(arg);
        ran = true;
    }
    return ran;
}

RoutineHandle Behaviour::start_routine(Routine routine, std::string name) {
    return world().start_routine(this, std::move(routine), std::move(name));
}

void Behaviour::stop_routine(std::string_view name) { world().stop_routines(this, name, false); }

void Behaviour::stop_routine(RoutineHandle handle) {
    if (handle.valid()) world().stop_routine(handle.id);
}

// The true flag sets this apart from stop_routine with an empty name, which is also the name a
// routine gets by default.
void Behaviour::stop_all_routines() { world().stop_routines(this, {}, true); }

bool Behaviour::is_routine_running(std::string_view name) const { return world().routine_running(this, name); }

bool Behaviour::is_routine_running(RoutineHandle handle) const {
    return handle.valid() && world().routine_running(handle.id);
}

}  // namespace eng
