#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/clock.hpp"
#include "engine/hook.hpp"
#include "engine/input.hpp"
#include "engine/launch.hpp"
#include "engine/message.hpp"
#include "engine/node.hpp"
#include "engine/random.hpp"
#include "engine/routine.hpp"
#include "engine/services.hpp"
#include "engine/systems.hpp"

namespace eng {

// Slots higher layers fill so scripts and debug tools can report their state.
struct DebugHooks {
    // Describes the input gate for the script command "gate".
    Hook<std::string()> input_gate;
};

// Phase of the frame being run (Idle between frames).
enum class FramePhase { Idle, Fixed, Update, Routines, LateUpdate, Render, EndOfFrame, Destroy, SceneLoad };

// Every object of one game process (tests create their own).
//
// Frame order (step): input latch, pending starts, fixed physics steps each
// followed by contact callbacks, pending starts, update, routines, late
// update, render, end-of-frame routines, destroys, pending scene load.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Random& random() { return random_; }
    Input& input() { return input_; }
    const Input& input() const { return input_; }
    Services& services() { return services_; }
    DebugHooks& debug_hooks() { return debug_hooks_; }
    LaunchOptions& launch() { return launch_; }
    const LaunchOptions& launch() const { return launch_; }

    // Objects.
    Node* create(std::string name, Node* parent = nullptr);
    void destroy(Node* node);  // deferred to the end of the frame
    // First active node of that name, roots first then depth first.
    Node* find(std::string_view name) const;
    // "Root/Child/Grandchild" from a root, active nodes only.
    Node* find_path(std::string_view path) const;
    Node* find_with_tag(std::string_view tag) const;
    void find_all_with_tag(std::string_view tag, std::vector<Node*>& out) const;
    // nullptr once the node is gone (ids are never reused).
    Node* by_id(std::uint64_t id) const;
    const std::vector<Node*>& roots() const { return roots_; }
    std::size_t node_count() const { return nodes_.size(); }
    // Moves on whenever the tree's shape or its clip regions change (a node
    // given a parent, freed, or given a clip region), so what is worked out
    // from them (a widget's panels) can be kept until then.
    std::uint64_t tree_version() const { return tree_version_; }

    // Scenes.
    using SceneBuilder = std::function<void(World&)>;
    void register_scene(std::string name, SceneBuilder builder);
    bool has_scene(std::string_view name) const;
    // Performed at the end of the frame; the last request wins; unknown names
    // are logged and ignored.
    void load_scene(std::string_view name);
    // Loads at once (start-up). Inside a frame it becomes a request. False if unknown.
    bool load_scene_now(std::string_view name);
    const std::string& scene_name() const { return scene_name_; }
    const std::string& pending_scene() const { return pending_scene_; }
    // Called after a scene's creation and enable steps, before its start steps.
    using SceneListener = std::function<void(const std::string&)>;
    int add_scene_loaded_listener(SceneListener listener);
    void remove_scene_loaded_listener(int id);
    // Builds objects with the scene rules (all creation, then enable, then start
    // steps) without unloading anything; used for the long-lived managers.
    void build(const SceneBuilder& builder);

    // Templates.
    using TemplateFactory = std::function<Node*(World&)>;
    void register_template(std::string name, TemplateFactory factory);
    bool has_template(std::string_view name) const;
    // Every registered template's name, sorted.
    std::vector<std::string> template_names() const;
    // Creation and enable run inside the call; start before its first update.
    // nullptr (logged) if the name is unknown.
    Node* instantiate(std::string_view name, Vec2 position = {}, Node* parent = nullptr);

    // Messages. Not delivered to inactive or destroyed nodes; disabled
    // behaviours do receive them. True if a handler ran.
    bool send(Node* node, std::string_view name, const MsgArg& arg = {}, bool require_receiver = false);
    // The node and all its active descendants, depth first.
    void broadcast(Node* node, std::string_view name, const MsgArg& arg = {});

    // Frame.
    void step(float real_dt);
    FramePhase phase() const { return phase_; }
    bool in_frame() const { return phase_ != FramePhase::Idle; }
    // Inside step(), its scene load included.
    bool in_step() const { return stepping_; }
    // Called at the very end of every step, after its scene load: work asked
    // for anywhere in the frame (a save) is done there once.
    ListenerList<>& frame_end_listeners() { return frame_end_; }
    void app_pause(bool paused);
    // The game asks to end the process (the main loop stops after this frame).
    // A non-zero status marks the run as failed; the highest one asked for is kept.
    void request_quit(int exit_status = 0) {
        quit_requested_ = true;
        if (exit_status > quit_status_) quit_status_ = exit_status;
    }
    bool quit_requested() const { return quit_requested_; }
    int quit_status() const { return quit_status_; }

    void set_physics(std::unique_ptr<PhysicsSystem> physics);
    PhysicsSystem* physics() const { return physics_.get(); }
    void set_renderer(std::unique_ptr<Renderer> renderer);
    Renderer* renderer() const { return renderer_.get(); }

    std::size_t routine_count() const;  // live routines
    // Routines looked at to stop or find a behaviour's own routines, since the
    // world was made: it grows with a behaviour's routines, never with all of them.
    std::uint64_t routines_examined() const { return routines_examined_; }

private:
    friend class Node;
    friend class Behaviour;
    friend void detail::routine_set_wait(RoutineSlot*, WaitKind, double, std::function<bool()>);

    // Life cycle.
    void on_attached(Behaviour* b);
    void activate_subtree(Node* node);
    void deactivate_subtree(Node* node);
    void make_live(Behaviour* b);
    void make_unlive(Behaviour* b);
    void queue_start(Behaviour* b);
    void run_pending_starts();
    std::size_t open_scope();
    void close_scope(std::size_t begin);
    void mark_destroyed(Node* node);
    void teardown(Node* node);
    void free_subtree(Node* node);
    void detach(Node* node);
    void unload_scene_objects();
    void perform_scene_load(const std::string& name);
    void compact();

    // Routines.
    RoutineHandle start_routine(Behaviour* owner, Routine routine, std::string name);
    void stop_routines(Behaviour* owner, std::string_view name, bool all);
    void stop_routine(std::uint64_t id);
    bool routine_running(const Behaviour* owner, std::string_view name) const;
    bool routine_running(std::uint64_t id) const;
    void stop_slot(RoutineSlot& slot);
    void leave_owner(RoutineSlot& slot);  // the slot is no longer alive
    void resume(RoutineSlot& slot);
    bool ready(const RoutineSlot& slot, bool end_of_frame) const;
    void run_routines(bool end_of_frame);

    bool deliver_broadcast(Node* node, std::string_view name, const MsgArg& arg);

    std::unique_ptr<PhysicsSystem> physics_;
    std::unique_ptr<Renderer> renderer_;

    Clock clock_;
    Random random_;
    Input input_;
    Services services_;
    DebugHooks debug_hooks_;
    LaunchOptions launch_;
    FramePhase phase_ = FramePhase::Idle;
    bool stepping_ = false;
    ListenerList<> frame_end_;
    // A scene was loaded when the fonts' use stood at font_mark_: at frame
    // drop_fonts_at_ (0: none due) the faces and widths unused since go.
    static constexpr std::uint64_t kSceneSettleFrames = 90;
    std::uint64_t font_mark_ = 0, drop_fonts_at_ = 0;
    void drop_last_scenes_fonts();

    std::uint64_t next_node_id_ = 1;
    std::uint64_t tree_version_ = 1;
    std::unordered_map<std::uint64_t, std::unique_ptr<Node>> nodes_;
    std::vector<Node*> roots_;

    std::vector<Behaviour*> behaviours_;  // attach order; nulls compacted at the end of a frame once they are many
    // Per pass, the positions in behaviours_ of the live ones that do
    // something in it, rebuilt when one's liveness changes (live_epoch_): most
    // objects of a screen with its menus built are inactive, and most live
    // ones keep the empty update of Behaviour, which marks itself on its first
    // call so that the next rebuild leaves it out.
    struct PassOrder {
        std::vector<std::uint32_t> order;
        std::uint64_t epoch = ~std::uint64_t{0};
        bool prune = false;  // a behaviour was seen to skip this pass
        // A bit per position in behaviours_: seen to skip this pass. With
        // the live bits, a rebuild reads words, not behaviours.
        std::vector<std::uint64_t> skips;
        void mark_skip(std::size_t i);
    };
    PassOrder update_order_, late_order_;
    std::uint64_t live_epoch_ = 0;
    // A bit per position in behaviours_: live (set exactly while the
    // behaviour there is live). Rebuilding a pass's order reads these words
    // instead of every behaviour, most of which are not live.
    std::vector<std::uint64_t> live_bits_;
    void set_live_bit(const Behaviour* b, bool live);
    // Freed behaviours leave nulls; they are squeezed out once there are many.
    std::size_t nulls_ = 0;
    std::size_t first_null_ = SIZE_MAX;  // the lowest position nulled since the last squeeze
    template <class Step>
    void run_pass(Step step, PassOrder& pass, bool Behaviour::*skips);
    std::vector<Behaviour*> start_queue_;
    std::vector<Behaviour*> pending_awake_;
    bool scope_open_ = false;
    std::vector<std::uint64_t> destroy_queue_;
    bool needs_compaction_ = false;

    std::uint64_t next_routine_id_ = 1;
    std::vector<std::unique_ptr<RoutineSlot>> routines_;
    mutable std::uint64_t routines_examined_ = 0;

    std::map<std::string, SceneBuilder, std::less<>> scenes_;
    std::map<std::string, TemplateFactory, std::less<>> templates_;
    std::string scene_name_;
    std::string pending_scene_;
    bool loading_ = false;
    int next_listener_id_ = 1;
    std::vector<std::pair<int, SceneListener>> scene_listeners_;
    bool shutting_down_ = false;
    int resuming_ = 0;  // routines being resumed right now (nested starts count)
    bool quit_requested_ = false;
    int quit_status_ = 0;
};

}  // namespace eng
