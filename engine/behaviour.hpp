#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/message.hpp"
#include "engine/routine.hpp"

namespace eng {

class ClipRegion;
class Drawable;
class Node;
class World;

namespace detail {
// The node a behaviour is being constructed for (set by Node::add), so a
// behaviour's constructor may already use node().
Node* constructing_node();
// Logs a typed handler's wrong argument kind, naming the message being delivered.
void log_msg_kind_error(const char* expected, const MsgArg& got);

template <class T>
const T* msg_arg_get(const MsgArg& arg, T& scratch) {
    if (const T* v = std::get_if<T>(&arg)) return v;
    if constexpr (std::is_same_v<T, float>) {
        if (const int* i = std::get_if<int>(&arg)) {
            scratch = static_cast<float>(*i);
            return &scratch;
        }
    }
    return nullptr;
}

template <class T>
constexpr const char* msg_kind_name() {
    if constexpr (std::is_same_v<T, int>) return "int";
    else if constexpr (std::is_same_v<T, float>) return "float";
    else if constexpr (std::is_same_v<T, bool>) return "bool";
    else if constexpr (std::is_same_v<T, std::string>) return "string";
    else if constexpr (std::is_same_v<T, std::vector<int>>) return "int array";
    else return "vector";
}
}  // namespace detail

// A piece of behaviour on a node. Every step is optional:
//   awake       once, when the node is first active (after the whole scene or
//               template is built)
//   on_enable   each time it becomes active and enabled
//   start       once, before its first update, the first frame it is active and enabled
//   update / late_update   every frame while active, enabled and started
//   on_disable  each time it stops being active and enabled
//   on_destroy  once, when its node is destroyed (if it was awoken)
class Behaviour {
public:
    Behaviour();
    virtual ~Behaviour();
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    virtual void awake() {}
    virtual void on_enable() {}
    virtual void start() {}
    // The empty defaults mark themselves, so the frame stops calling a
    // behaviour that does nothing in them (an override must not call them).
    virtual void update() { skips_update_ = true; }
    virtual void late_update() { skips_late_update_ = true; }
    virtual void on_disable() {}
    virtual void on_destroy() {}
    virtual void on_app_pause(bool /*paused*/) {}
    virtual void on_trigger_enter(Node& /*other*/) {}
    virtual void on_trigger_exit(Node& /*other*/) {}

    Node& node() const { return *node_; }
    World& world() const;

    bool enabled() const { return enabled_; }
    // Runs on_enable / on_disable when that changes whether it is live.
    void set_enabled(bool enabled);
    // Node active in hierarchy and this enabled.
    bool active_and_enabled() const;
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    // This behaviour as the renderer's kinds (nullptr when it is not one),
    // found once when it is attached, so a frame's walk needs no casts.
    Drawable* as_drawable() const { return drawable_; }
    ClipRegion* as_clip_region() const { return clip_region_; }

    // Named message handlers, called in registration order by World::send.
    using MessageFn = std::function<void(const MsgArg&)>;
    void on_message(std::string name, MessageFn fn);

    // Typed member handlers: void(), void(int), void(float), void(bool),
    // void(const std::string&), void(const std::vector<int>&), void(Vec2),
    // void(const MsgArg&). A wrong argument kind logs an error and skips the
    // call; an int is accepted where a float is expected.
    template <class D>
    void on_message(std::string name, void (D::*method)()) {
        static_assert(std::is_base_of_v<Behaviour, D>);
        D* self = static_cast<D*>(this);
        on_message(std::move(name), [self, method](const MsgArg&) { (self->*method)(); });
    }
    template <class D, class A>
    void on_message(std::string name, void (D::*method)(A)) {
        static_assert(std::is_base_of_v<Behaviour, D>);
        using T = std::remove_cvref_t<A>;
        D* self = static_cast<D*>(this);
        if constexpr (std::is_same_v<T, MsgArg>) {
            on_message(std::move(name), [self, method](const MsgArg& arg) { (self->*method)(arg); });
        } else {
            static_assert(std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, bool> ||
                              std::is_same_v<T, std::string> || std::is_same_v<T, std::vector<int>> ||
                              std::is_same_v<T, Vec2>,
                          "unsupported message argument type");
            // No copy of the name: deliver knows which message it is.
            on_message(std::move(name), [self, method](const MsgArg& arg) {
                T scratch{};
                if (const T* v = detail::msg_arg_get<T>(arg, scratch)) {
                    (self->*method)(*v);
                } else {
                    detail::log_msg_kind_error(detail::msg_kind_name<T>(), arg);
                }
            });
        }
    }
    bool has_handler(std::string_view name) const;
    // Calls this behaviour's handlers of that name; true if any ran.
    bool deliver(std::string_view name, const MsgArg& arg);

    // Routines. Start logs a warning and does nothing if the node is inactive or destroyed.
    RoutineHandle start_routine(Routine routine, std::string name = {});
    void stop_routine(std::string_view name);
    void stop_routine(RoutineHandle handle);
    void stop_all_routines();
    bool is_routine_running(std::string_view name) const;
    bool is_routine_running(RoutineHandle handle) const;

private:
    friend class Node;
    friend class World;

    struct Handler {
        std::string name;
        std::shared_ptr<const MessageFn> fn;  // shared so a running handler survives changes to the list
    };

    Node* node_ = nullptr;
    Drawable* drawable_ = nullptr;
    ClipRegion* clip_region_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // on_enable ran and on_disable has not since
    bool started_ = false;
    bool pending_awake_ = false;  // waiting for its scene or template build to finish
    bool start_queued_ = false;
    bool skips_update_ = false;       // its update is Behaviour's empty one
    bool skips_late_update_ = false;  // likewise its late_update
    std::size_t world_index_ = 0;
    // Its routines still alive, in start order: stopping or asking about a
    // behaviour's routines reads these, not every routine of the world.
    std::vector<RoutineSlot*> routines_;
    // Made at the first handler: most behaviours of a lobby have none.
    std::unique_ptr<std::vector<Handler>> handlers_;
};

}  // namespace eng
