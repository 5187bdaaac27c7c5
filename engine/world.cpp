/*
 * Takes a tree of nodes and their behaviours through creation, waking, starting, per-frame steps
 * and teardown. nodes_ owns the nodes, while behaviours_ is a flat list of raw pointers in attach
 * order whose entries turn null when freed. One step runs physics, updates, routines, late
 * updates, rendering and end-of-frame routines, then frees what was destroyed, loads a pending
 * scene and compacts the lists. Live bits and live_epoch_ let the update passes reuse a prepared
 * order until some behaviour's liveness changes. Callbacks can re-enter this code, so loops go by
 * index and pointers in shared lists are nulled, not removed.
 */
#include "engine/world.hpp"

#include <algorithm>
#include <bit>
#include <string>
#include <utility>

#include "engine/font_library.hpp"
#include "engine/heap_trim.hpp"
#include "engine/log.hpp"

namespace eng {

World::World() { services_.make_current(); }

World::~World() {
    services_.make_current();  // managers' destroy steps still find each other
    // From here start_routine refuses, so no disable or destroy step below can launch another
    // routine.
    shutting_down_ = true;
    pending_scene_.clear();
    // Every disable step, then every destroy step, while all objects still
    // exist (so a step may still reach another object), then free them all.
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (b != nullptr && b->live_) make_unlive(b);
    }
    // Routines are stopped while their owners still exist, because stop_slot edits the owner's own
    // routine list.
    for (auto& slot : routines_) stop_slot(*slot);
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (b != nullptr && b->awoken_) {
            // Cleared before the call, so on_destroy() runs at most once; a behaviour that never
            // awoke gets no on_destroy() at all.
            b->awoken_ = false;
            b->on_destroy();
        }
    }
    for (auto& slot : routines_) stop_slot(*slot);
    roots_.clear();
    behaviours_.clear();
    start_queue_.clear();
    pending_awake_.clear();
    // This frees the objects, so the lists of raw pointers to them are emptied first.
    nodes_.clear();
    routines_.clear();
    renderer_.reset();
    physics_.reset();
    services_.leave_current();
}

// ---------------------------------------------------------------- objects

Node* World::create(std::string name, Node* parent) {
    // Ids count up, so a queued id whose node has been freed finds nothing instead of a newer
    // node.
    const std::uint64_t id = next_node_id_++;
    auto owned = std::unique_ptr<Node>(new Node(*this, id, std::move(name)));
    Node* node = owned.get();
    nodes_.emplace(id, std::move(owned));
    if (parent != nullptr) {
        node->parent_ = parent;
        parent->children_.push_back(node);
        // A child made under a destroyed parent is born destroyed: on_attached then never wakes
        // its behaviours, and it is freed together with the parent.
        if (parent->destroyed_) node->destroyed_ = true;
    } else {
        roots_.push_back(node);
    }
    return node;
}

// Flags the subtree and queues the top node's id; the memory stays until a teardown, so pointers
// held by running steps still work. Repeated calls, and calls for a node below a destroyed one, do
// nothing.
void World::destroy(Node* node) {
    if (node == nullptr || node->destroyed_) return;
    mark_destroyed(node);
    destroy_queue_.push_back(node->id_);
}

void World::mark_destroyed(Node* node) {
    node->destroyed_ = true;
    for (Node* c : node->children_) mark_destroyed(c);
}

namespace {

// Depth first, a parent before its children. An inactive or destroyed node hides its whole
// subtree, as the continue also skips the recursion.
Node* find_in(const std::vector<Node*>& list, std::string_view name) {
    for (Node* n : list) {
        if (!n->active_self() || n->is_destroyed()) continue;
        if (n->name() == name) return n;
        if (Node* found = find_in(n->children(), name)) return found;
    }
    return nullptr;
}

Node* find_tag_in(const std::vector<Node*>& list, std::string_view tag) {
    for (Node* n : list) {
        if (!n->active_self() || n->is_destroyed()) continue;
        if (n->tag() == tag) return n;
        if (Node* found = find_tag_in(n->children(), tag)) return found;
    }
    return nullptr;
}

// Appends to out without clearing it, and goes on below a match, so tagged nodes inside tagged
// nodes are collected too.
void find_all_tag_in(const std::vector<Node*>& list, std::string_view tag, std::vector<Node*>& out) {
    for (Node* n : list) {
        if (!n->active_self() || n->is_destroyed()) continue;
        if (n->tag() == tag) out.push_back(n);
        find_all_tag_in(n->children(), tag, out);
    }
}

}  // namespace

Node* World::find(std::string_view name) const { return find_in(roots_, name); }

// Walks from a root by name and ignores empty parts: "/A//B/" means root A, then its child B.
// Within one root only the first usable child of each name is followed, with no way back to a
// later sibling of the same name.
Node* World::find_path(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    const std::size_t slash = path.find('/');
    const std::string_view root_name = path.substr(0, slash);
    for (Node* root : roots_) {
        if (root->name() != root_name || !root->active_self() || root->is_destroyed()) continue;
        if (slash == std::string_view::npos) return root;
        // Walk active children only; a later root of the same name may still match.
        Node* current = root;
        std::string_view rest = path.substr(slash + 1);
        while (current != nullptr && !rest.empty()) {
            const std::size_t s = rest.find('/');
            const std::string_view part = rest.substr(0, s);
            rest = s == std::string_view::npos ? std::string_view{} : rest.substr(s + 1);
            if (part.empty()) continue;
            Node* next = nullptr;
            for (Node* c : current->children()) {
                if (c->name() == part && c->active_self() && !c->is_destroyed()) {
                    next = c;
                    break;
                }
            }
            current = next;
        }
        if (current != nullptr) return current;
    }
    return nullptr;
}

Node* World::find_with_tag(std::string_view tag) const { return find_tag_in(roots_, tag); }

void World::find_all_with_tag(std::string_view tag, std::vector<Node*>& out) const {
    find_all_tag_in(roots_, tag, out);
}

// Gives null once a node is freed; the destroy queue and the scene unload rely on this to pass
// over nodes that went earlier.
Node* World::by_id(std::uint64_t id) const {
    auto it = nodes_.find(id);
    return it == nodes_.end() ? nullptr : it->second.get();
}

// Leaves the node in neither a child list nor roots_, so the caller has to free it or link it
// again.
void World::detach(Node* node) {
    std::vector<Node*>& list = node->parent_ != nullptr ? node->parent_->children_ : roots_;
    auto it = std::find(list.begin(), list.end(), node);
    if (it != list.end()) list.erase(it);
    node->parent_ = nullptr;
    ++tree_version_;
}

// ---------------------------------------------------------------- life cycle

namespace {

// Bit i of a set kept as 64-bit words, grown as needed.
void set_bit(std::vector<std::uint64_t>& words, std::size_t i, bool on) {
    // Grows even when clearing. Bit 70 needs 70 / 64 + 1 = 2 words and is bit 6 of word 1.
    if (words.size() * 64 <= i) words.resize(i / 64 + 1, 0);
    const std::uint64_t bit = std::uint64_t{1} << (i % 64);
    if (on) {
        words[i / 64] |= bit;
    } else {
        words[i / 64] &= ~bit;
    }
}

}  // namespace

void World::set_live_bit(const Behaviour* b, bool live) {
    const std::size_t i = b->world_index_;
    // The index counts only while that entry still holds this very behaviour; otherwise the bit
    // belongs to another one or to a nulled entry.
    if (i >= behaviours_.size() || behaviours_[i] != b) return;
    set_bit(live_bits_, i, live);
}

void World::on_attached(Behaviour* b) {
    // Set before anything can go live, because set_live_bit finds the behaviour's bit through this
    // index.
    b->world_index_ = behaviours_.size();
    behaviours_.push_back(b);
    Node* node = b->node_;
    if (node->destroyed_) return;
    // During a build awake() is put off until close_scope, when the objects being built are all in
    // place.
    if (scope_open_) {
        b->pending_awake_ = true;
        pending_awake_.push_back(b);
        return;
    }
    if (!node->active_in_hierarchy()) return;  // awoken on first activation
    b->awoken_ = true;
    b->awake();
    // Tested afresh because awake() may have disabled the behaviour, destroyed or deactivated its
    // node, or already made it live.
    if (b->enabled_ && !node->destroyed_ && node->active_in_hierarchy() && !b->live_) make_live(b);
}

// Flag, bit and epoch change before on_enable() runs, so a callback that switches the behaviour
// off again finds consistent state. The epoch tells both update passes that their prepared order
// is stale.
void World::make_live(Behaviour* b) {
    b->live_ = true;
    set_live_bit(b, true);
    ++live_epoch_;
    b->on_enable();
    // Queued even if on_enable() has just switched the behaviour off; run_pending_starts drops
    // such an entry and a later enable queues it again.
    if (!b->started_) queue_start(b);
}

void World::make_unlive(Behaviour* b) {
    b->live_ = false;
    set_live_bit(b, false);
    ++live_epoch_;
    b->on_disable();
}

void World::queue_start(Behaviour* b) {
    if (b->start_queued_) return;
    // Prevents double entries, and tells free_subtree whether the queue still holds a pointer that
    // must be nulled.
    b->start_queued_ = true;
    start_queue_.push_back(b);
}

void World::run_pending_starts() {
    // A start may create objects whose own starts join this same pass.
    for (std::size_t i = 0; i < start_queue_.size(); ++i) {
        Behaviour* b = start_queue_[i];
        // free_subtree nulls the entry of a behaviour that was freed while it waited.
        if (b == nullptr) continue;
        b->start_queued_ = false;
        if (b->started_ || !b->live_ || b->node_->destroyed_) continue;  // queued again on its next enable
        // Set before the call, so a disable and enable inside start() does not queue a second
        // start.
        b->started_ = true;
        b->start();
    }
    start_queue_.clear();
}

void World::activate_subtree(Node* node) {
    // Index loops: steps may add behaviours or children.
    for (std::size_t i = 0; i < node->behaviours_.size(); ++i) {
        Behaviour* b = node->behaviours_[i].get();
        // Read again for each behaviour, since an earlier callback may have destroyed or
        // deactivated the node. One with pending_awake_ set is left to close_scope.
        if (b->pending_awake_ || node->destroyed_ || !node->active_in_hierarchy()) continue;
        if (!b->awoken_) {
            b->awoken_ = true;
            b->awake();
        }
        if (b->enabled_ && !b->live_ && !node->destroyed_ && node->active_in_hierarchy()) make_live(b);
    }
    for (std::size_t i = 0; i < node->children_.size(); ++i) {
        Node* c = node->children_[i];
        // A child switched off by its own flag stays dormant with everything below it, until it is
        // activated itself.
        if (c->active_) activate_subtree(c);
    }
}

void World::deactivate_subtree(Node* node) {
    for (std::size_t i = 0; i < node->behaviours_.size(); ++i) {
        Behaviour* b = node->behaviours_[i].get();
        if (b->live_) make_unlive(b);
        // Deactivation ends the routines for good; activating the node again does not bring them
        // back.
        stop_routines(b, {}, true);
    }
    for (std::size_t i = 0; i < node->children_.size(); ++i) {
        Node* c = node->children_[i];
        if (c->active_) deactivate_subtree(c);
    }
}

// The returned length marks where this scope's entries begin, so close_scope leaves alone those an
// outer close is still working through.
std::size_t World::open_scope() {
    scope_open_ = true;
    return pending_awake_.size();
}

void World::close_scope(std::size_t begin) {
    // Closed before the callbacks, so an awake() that instantiates opens a scope of its own. With
    // 3 entries waiting here the inner one begins at 3, handles its own and cuts the list back to
    // 3, leaving this range whole.
    scope_open_ = false;
    const std::size_t end = pending_awake_.size();
    // Every creation step first (build order), then every enable step.
    for (std::size_t i = begin; i < end; ++i) {
        Behaviour* b = pending_awake_[i];
        if (b == nullptr) continue;
        b->pending_awake_ = false;
        Node* node = b->node_;
        if (node->destroyed_ || !node->active_in_hierarchy()) continue;
        b->awoken_ = true;
        b->awake();
    }
    for (std::size_t i = begin; i < end; ++i) {
        Behaviour* b = pending_awake_[i];
        if (b == nullptr) continue;
        Node* node = b->node_;
        // Everything is checked again, because the awake steps of later behaviours may have
        // changed this one. A behaviour not awoken because its node is inactive waits for
        // activate_subtree.
        if (!b->awoken_ || !b->enabled_ || b->live_ || node->destroyed_ || !node->active_in_hierarchy()) continue;
        make_live(b);
    }
    pending_awake_.resize(begin);
}

void World::build(const SceneBuilder& builder) {
    services_.make_current();
    if (scope_open_) {
        builder(*this);  // already inside a build: its objects join that one
        return;
    }
    const std::size_t begin = open_scope();
    builder(*this);
    close_scope(begin);
    // Among a frame's passes the new starts stay queued for the next run_pending_starts of step;
    // otherwise they run before build returns.
    if (!in_frame() || phase_ == FramePhase::SceneLoad) run_pending_starts();
}

// Disable steps for the whole subtree, then destroy steps, then free it.
void World::teardown(Node* node) {
    struct Walk {
        static void disable(World& w, Node* n) {
            for (std::size_t i = 0; i < n->behaviours_.size(); ++i) {
                Behaviour* b = n->behaviours_[i].get();
                if (b->live_) w.make_unlive(b);
            }
            for (std::size_t i = 0; i < n->children_.size(); ++i) disable(w, n->children_[i]);
        }
        static void destroy(World& w, Node* n) {
            for (std::size_t i = 0; i < n->behaviours_.size(); ++i) {
                Behaviour* b = n->behaviours_[i].get();
                w.stop_routines(b, {}, true);
                if (b->awoken_) {
                    // Cleared first so that a nested path cannot run on_destroy() twice.
                    b->awoken_ = false;
                    b->on_destroy();
                }
                w.stop_routines(b, {}, true);  // in case on_destroy started one
            }
            for (std::size_t i = 0; i < n->children_.size(); ++i) destroy(w, n->children_[i]);
        }
    };
    // A scene unload comes here without destroy(), so the flags are set now. With them set, nodes
    // that the callbacks create under this subtree are born destroyed and freed with it.
    mark_destroyed(node);
    Walk::disable(*this, node);
    Walk::destroy(*this, node);
    // Unlinked before freeing, so no child list or roots_ keeps a pointer to freed memory.
    detach(node);
    free_subtree(node);
}

void World::free_subtree(Node* node) {
    for (Node* c : node->children_) {
        c->parent_ = nullptr;
        free_subtree(c);
    }
    node->children_.clear();
    for (auto& b : node->behaviours_) {
        Behaviour* raw = b.get();
        // The entry is nulled, not erased: a running pass works by index, and each later
        // behaviour's world_index_ must keep matching. first_null_ and nulls_ let compact() judge
        // when squeezing pays.
        if (raw->world_index_ < behaviours_.size() && behaviours_[raw->world_index_] == raw) {
            set_live_bit(raw, false);
            behaviours_[raw->world_index_] = nullptr;
            first_null_ = std::min(first_null_, raw->world_index_);
            ++nulls_;
        }
        // A caller further up may be looping over this queue, so the pointer is replaced by null
        // and the length is kept.
        if (raw->start_queued_)
            std::replace(start_queue_.begin(), start_queue_.end(), raw, static_cast<Behaviour*>(nullptr));
        if (raw->pending_awake_)
            std::replace(pending_awake_.begin(), pending_awake_.end(), raw, static_cast<Behaviour*>(nullptr));
    }
    needs_compaction_ = true;
    nodes_.erase(node->id_);  // frees the node and its behaviours
}

void World::compact() {
    // Every pass skips nulls; squeezing them out moves every behaviour after
    // the first one, so it waits until they are an eighth of that tail: a
    // squeeze costs what was destroyed since the last, not what exists.
    const std::size_t size = behaviours_.size();
    // With 1000 entries and the first null at 200 the tail is 800, so 100 nulls are not enough
    // (800 > 800 is false) and 101 are. Until then needs_compaction_ stays set and the nulls stay.
    if (needs_compaction_ && first_null_ < size && nulls_ * 8 > size - first_null_) {
        needs_compaction_ = false;
        nulls_ = 0;
        const std::size_t from = first_null_;
        first_null_ = SIZE_MAX;
        std::size_t kept = from;
        for (std::size_t i = from; i < size; ++i) {
            // Moves entries down without reordering them, so the passes keep attach order.
            if (behaviours_[i] != nullptr) behaviours_[kept++] = behaviours_[i];
        }
        behaviours_.resize(kept);
        const std::size_t words = (kept + 63) / 64;
        for (std::vector<std::uint64_t>* bits : {&live_bits_, &update_order_.skips, &late_order_.skips}) {
            // From the first moved index on, old bits describe the wrong behaviours. All three
            // sets are wiped there and refilled below from each behaviour's own flags; bits before
            // that index are still right.
            for (std::size_t i = from; i < std::min(size, bits->size() * 64); ++i) set_bit(*bits, i, false);
            if (bits->size() > words) bits->resize(words);
        }
        for (std::size_t i = from; i < kept; ++i) {
            Behaviour* b = behaviours_[i];
            b->world_index_ = i;
            if (b->live_) set_live_bit(b, true);
            if (b->skips_update_) update_order_.mark_skip(i);
            if (b->skips_late_update_) late_order_.mark_skip(i);
        }
        // The prepared pass orders hold old indexes; the new epoch makes both rebuild before use.
        ++live_epoch_;
    }
    // A slot that is still running is kept, as resume() holds a reference to it.
    std::erase_if(routines_, [](const std::unique_ptr<RoutineSlot>& s) { return !s->alive() && !s->running; });
}

// ---------------------------------------------------------------- scenes

void World::register_scene(std::string name, SceneBuilder builder) { scenes_[std::move(name)] = std::move(builder); }

bool World::has_scene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

// Only records the name; step loads it after the Destroy phase. A second request before then
// replaces the first.
void World::load_scene(std::string_view name) {
    if (!has_scene(name)) {
        log_error("load_scene: unknown scene '" + std::string(name) + "' ignored");
        return;
    }
    pending_scene_ = std::string(name);
}

bool World::load_scene_now(std::string_view name) {
    services_.make_current();
    if (!has_scene(name)) {
        log_error("load_scene_now: unknown scene '" + std::string(name) + "'");
        return false;
    }
    // resuming_ covers a routine that runs outside a frame, for example its first stretch inside
    // start_routine.
    if (in_frame() || loading_ || scope_open_ || resuming_ > 0) {
        // Freeing objects whose steps are running would pull the floor from under them.
        log_warn("load_scene_now inside a frame or a build: loading '" + std::string(name) +
                 "' at the end of the frame");
        pending_scene_ = std::string(name);
        // True means accepted here, not loaded yet.
        return true;
    }
    // The copy keeps the name valid even if the view points into an object that the unload frees.
    perform_scene_load(std::string(name));
    return true;
}

namespace {
// Passes of one unload; a destroy step that always makes a new object would
// otherwise unload forever.
constexpr int kMaxUnloadPasses = 16;
}  // namespace

// Everything not marked to survive goes, and so does whatever the leaving
// objects make on their way out (a death effect, a coin): each pass tears
// down the roots the previous one left behind.
void World::unload_scene_objects() {
    // Ids rather than pointers, since tearing down one root may take another listed one with it.
    std::vector<std::uint64_t> doomed;
    for (int pass = 0;; ++pass) {
        doomed.clear();
        for (Node* root : roots_) {
            // Only the root's own flag counts: a persistent node below an ordinary root goes with
            // that root.
            if (!root->persistent_) doomed.push_back(root->id_);
        }
        if (doomed.empty()) return;
        // Passes 0 to 15 tear down; reaching 16 with roots left gives up and lets them live on
        // into the new scene.
        if (pass == kMaxUnloadPasses) {
            log_error("Scene unload: leaving objects still made new ones after " + std::to_string(kMaxUnloadPasses) +
                      " passes; " + std::to_string(doomed.size()) + " object(s) kept");
            return;
        }
        for (std::uint64_t id : doomed) {
            if (Node* n = by_id(id)) teardown(n);
        }
    }
}

// Unloads, builds in one scope, tells the listeners, then runs the queued starts. Listeners
// therefore meet a scene whose objects have had their awake and enable steps. The phase is
// restored at the end because the load borrows it.
void World::perform_scene_load(const std::string& name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) return;
    const FramePhase saved = phase_;
    phase_ = FramePhase::SceneLoad;
    loading_ = true;

    unload_scene_objects();
    scene_name_ = name;

    const SceneBuilder builder = it->second;  // the builder may register scenes
    const std::size_t begin = open_scope();
    builder(*this);
    close_scope(begin);
    for (std::size_t i = 0; i < scene_listeners_.size(); ++i) {
        // Copied, so a listener may remove itself or add others without destroying the function
        // being run.
        SceneListener listener = scene_listeners_[i].second;
        listener(scene_name_);
    }
    run_pending_starts();
    loading_ = false;
    phase_ = saved;
    if (renderer_) renderer_->scene_loaded();
    return_freed_heap();  // what the last scene's objects held
    // Once the new scene has settled, the font faces and widths only the last one used go too.
    if (FontLibrary* fonts = services_.get<FontLibrary>()) {
        // Taken after the new scene's starts. The scene then has kSceneSettleFrames frames to use
        // the fonts it needs before those unused since this mark are dropped; another load in that
        // time moves both mark and deadline.
        font_mark_ = fonts->use_mark();
        drop_fonts_at_ = clock_.frame_count() + kSceneSettleFrames;
    }
}

void World::drop_last_scenes_fonts() {
    // Zero means no drop is due; without this reset step would repeat the drop in later frames.
    drop_fonts_at_ = 0;
    if (FontLibrary* fonts = services_.get<FontLibrary>()) {
        fonts->drop_unused_since(font_mark_);
        return_freed_heap();
    }
}

int World::add_scene_loaded_listener(SceneListener listener) {
    const int id = next_listener_id_++;
    scene_listeners_.emplace_back(id, std::move(listener));
    return id;
}

void World::remove_scene_loaded_listener(int id) {
    std::erase_if(scene_listeners_, [id](const auto& entry) { return entry.first == id; });
}

// ---------------------------------------------------------------- templates

void World::register_template(std::string name, TemplateFactory factory) {
    templates_[std::move(name)] = std::move(factory);
}

std::vector<std::string> World::template_names() const {
    std::vector<std::string> out;
    out.reserve(templates_.size());
    for (const auto& [name, factory] : templates_) out.push_back(name);
    return out;
}

bool World::has_template(std::string_view name) const { return templates_.find(name) != templates_.end(); }

Node* World::instantiate(std::string_view name, Vec2 position, Node* parent) {
    services_.make_current();
    auto it = templates_.find(name);
    if (it == templates_.end()) {
        log_error("instantiate: unknown template '" + std::string(name) + "'");
        return nullptr;
    }
    // Inside an open scope the new object joins it and wakes at the outer close. Otherwise a scope
    // is opened just for this call, so parent and position are set before any awake() runs.
    const bool opened = !scope_open_;
    const std::size_t begin = opened ? open_scope() : 0;
    // A copy, because the factory may register a template under the same name and replace the one
    // being run.
    const TemplateFactory factory = it->second;
    Node* node = factory(*this);
    if (node != nullptr) {
        if (parent != nullptr) node->set_parent(parent, false);
        node->set_position(position);
    } else {
        log_error("instantiate: template '" + std::string(name) + "' made no object");
    }
    if (opened) close_scope(begin);
    return node;
}

// ---------------------------------------------------------------- messages

bool World::send(Node* node, std::string_view name, const MsgArg& arg, bool require_receiver) {
    // Tries this node only, and each of its behaviours even after one has taken the message. A
    // null, destroyed or inactive node counts as having no receiver.
    bool ran = false;
    if (node != nullptr && !node->destroyed_ && node->active_in_hierarchy()) {
        for (std::size_t i = 0; i < node->behaviours_.size(); ++i) {
            if (node->behaviours_[i]->deliver(name, arg)) ran = true;
        }
    }
    if (!ran && require_receiver) {
        log_error("Message '" + std::string(name) + "' has no receiver on '" +
                  (node ? node->name_ : std::string("null")) + "'");
    }
    return ran;
}

bool World::deliver_broadcast(Node* node, std::string_view name, const MsgArg& arg) {
    // The node's own flag is enough here: broadcast has checked the ancestors of the first node,
    // and an inactive child ends its branch.
    if (node->destroyed_ || !node->active_) return false;
    bool ran = false;
    for (std::size_t i = 0; i < node->behaviours_.size(); ++i) {
        if (node->behaviours_[i]->deliver(name, arg)) ran = true;
    }
    for (std::size_t i = 0; i < node->children_.size(); ++i) {
        if (deliver_broadcast(node->children_[i], name, arg)) ran = true;
    }
    return ran;
}

void World::broadcast(Node* node, std::string_view name, const MsgArg& arg) {
    if (node == nullptr || !node->active_in_hierarchy()) return;
    deliver_broadcast(node, name, arg);
}

// ---------------------------------------------------------------- frame

void World::PassOrder::mark_skip(std::size_t i) { set_bit(skips, i, true); }

// Every behaviour attached before the pass that is live, started and not
// destroyed when its turn comes, in attach order: through the pass's list
// while no liveness changes, and through the live bits after the last one
// visited once one does.
template <class Step>
void World::run_pass(Step step, PassOrder& pass, bool Behaviour::*skips) {
    // Behaviours attached during the pass get indexes from count upward and are left out. Indexes
    // hold for the whole pass, since compact() runs only near the end of step.
    const std::size_t count = behaviours_.size();
    if (pass.epoch != live_epoch_ || pass.prune) {
        pass.epoch = live_epoch_;
        pass.prune = false;
        pass.order.clear();
        for (std::size_t w = 0; w < live_bits_.size(); ++w) {
            const std::uint64_t skip = w < pass.skips.size() ? pass.skips[w] : 0;
            // Takes the set bits from lowest to highest, as bits & (bits - 1) drops the lowest
            // one: in word 1, binary 10100 gives 64 + 2 = 66, then 64 + 4 = 68.
            for (std::uint64_t bits = live_bits_[w] & ~skip; bits != 0; bits &= bits - 1) {
                pass.order.push_back(
                    static_cast<std::uint32_t>(w * 64 + static_cast<std::size_t>(std::countr_zero(bits))));
            }
        }
    }
    auto visit = [&](std::size_t i) {
        Behaviour* b = behaviours_[i];
        if (b != nullptr && b->live_ && b->started_ && !b->node_->destroyed_) {
            step(b);
            // Looked at after the step, which may itself set the flag. The pass in progress goes
            // on with its list; prune has the next one rebuild it without this behaviour.
            if (b->*skips) {
                pass.prune = true;
                pass.mark_skip(i);
            }
        }
    };
    // A liveness change inside the pass: the rest of the pass walks the
    // behaviours live at that moment after the last one visited.
    const std::uint64_t epoch = live_epoch_;
    std::size_t next = 0;  // the first position not visited yet
    for (std::size_t k = 0; k < pass.order.size() && live_epoch_ == epoch; ++k) {
        const std::size_t i = pass.order[k];
        if (i >= count) break;
        visit(i);
        next = i + 1;
    }
    if (live_epoch_ == epoch) return;
    while (next < count && next / 64 < live_bits_.size()) {
        const std::size_t w = next / 64;
        // Hides the bits already passed: next = 70 gives word 1 with bits 0 to 5 masked off, so
        // the search goes on at index 70.
        const std::uint64_t bits = live_bits_[w] & (~std::uint64_t{0} << (next % 64));
        if (bits == 0) {
            next = (w + 1) * 64;
            continue;
        }
        const std::size_t i = w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
        if (i >= count) break;
        visit(i);
        next = i + 1;
    }
}

void World::step(float real_dt) {
    services_.make_current();
    if (in_frame()) {
        log_error("World::step called inside a frame; ignored");
        return;
    }
    stepping_ = true;
    clock_.advance(real_dt);
    input_.latch();

    phase_ = FramePhase::Fixed;
    // Starts left from the previous frame run before physics; the second call, in the Update
    // phase, catches those queued by contact callbacks.
    run_pending_starts();
    const int steps = clock_.fixed_steps_this_frame();
    // Without a physics system the loop is skipped, and a frame may hold no fixed step or several.
    for (int i = 0; i < steps && physics_; ++i) {
        physics_->fixed_step(clock_.fixed_dt());
        physics_->dispatch_contacts();
    }

    phase_ = FramePhase::Update;
    run_pending_starts();
    // Objects created during this pass start, and update, next frame.
    run_pass([](Behaviour* b) { b->update(); }, update_order_, &Behaviour::skips_update_);

    phase_ = FramePhase::Routines;
    // False serves the ordinary waits here; the later call with true resumes only end-of-frame
    // waits, once rendering is done.
    run_routines(false);

    phase_ = FramePhase::LateUpdate;
    run_pass([](Behaviour* b) { b->late_update(); }, late_order_, &Behaviour::skips_late_update_);

    phase_ = FramePhase::Render;
    if (renderer_) renderer_->render(*this);

    phase_ = FramePhase::EndOfFrame;
    run_routines(true);

    phase_ = FramePhase::Destroy;
    // Destroy steps may destroy more; the index loop picks those up too.
    for (std::size_t i = 0; i < destroy_queue_.size(); ++i) {
        // An id may outlive its node, for instance when a scene unload freed it first, and is then
        // passed over.
        if (Node* n = by_id(destroy_queue_[i])) teardown(n);
    }
    destroy_queue_.clear();

    phase_ = FramePhase::Idle;
    if (!pending_scene_.empty()) {
        // Taken out and cleared before loading, so a load_scene() made by the new scene's own
        // callbacks stays pending for the next step.
        std::string next = std::move(pending_scene_);
        pending_scene_.clear();
        perform_scene_load(next);
    }
    compact();
    if (drop_fonts_at_ != 0 && clock_.frame_count() >= drop_fonts_at_) drop_last_scenes_fonts();
    stepping_ = false;
    frame_end_.notify();
}

// Unlike the update passes this also reaches live behaviours whose start() has not run. The size
// is read on each turn, so ones attached by a callback are told too.
void World::app_pause(bool paused) {
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (b != nullptr && b->live_ && !b->node_->destroyed_) b->on_app_pause(paused);
    }
}

void World::set_physics(std::unique_ptr<PhysicsSystem> physics) { physics_ = std::move(physics); }

void World::set_renderer(std::unique_ptr<Renderer> renderer) { renderer_ = std::move(renderer); }

// ---------------------------------------------------------------- routines

namespace detail {
void routine_set_wait(RoutineSlot* slot, WaitKind kind, double seconds, std::function<bool()> predicate) {
    if (slot == nullptr) return;
    World& w = *slot->world;
    const std::uint64_t frame = w.clock_.frame_count();
    slot->wait = kind;
    slot->predicate = std::move(predicate);
    // The earliest return is the next frame, so even a wait of 0 seconds lets one frame pass.
    slot->min_frame = frame + 1;
    switch (kind) {
        // until is a point on the clock, not a length: 0.5 seconds asked for at 10.0 gives 10.5.
        case WaitKind::Seconds: slot->until = w.clock_.time() + seconds; break;
        case WaitKind::RealSeconds: slot->until = w.clock_.real_time() + seconds; break;
        case WaitKind::EndOfFrame:
            // Still this frame unless its end-of-frame pass is already running.
            slot->min_frame = (w.phase_ == FramePhase::EndOfFrame || !w.in_frame()) ? frame + 1 : frame;
            break;
        default: break;
    }
}
}  // namespace detail

RoutineHandle World::start_routine(Behaviour* owner, Routine routine, std::string name) {
    if (!routine.valid()) return {};
    Node* node = owner->node_;
    if (node->destroyed_ || !node->active_in_hierarchy() || shutting_down_) {
        log_warn("start_routine: '" + name + "' not started, object '" + node->name_ + "' is inactive or destroyed");
        return {};
    }
    auto slot = std::make_unique<RoutineSlot>();
    slot->id = next_routine_id_++;
    slot->world = this;
    slot->owner = owner;
    slot->name = std::move(name);
    // The slot takes over the coroutine from the Routine object, so from here it must be destroyed
    // through the slot.
    slot->top = routine.release();
    slot->current = slot->top;
    // The promise keeps a raw pointer to the slot. The slot is allocated on its own, so its
    // address holds when routines_ grows.
    slot->top.promise().slot = slot.get();
    RoutineSlot& ref = *slot;
    // Entered in both lists before the first resume, so a routine that stops itself or its owner
    // in that first stretch is found.
    owner->routines_.push_back(&ref);
    routines_.push_back(std::move(slot));
    const RoutineHandle handle{ref.id};
    resume(ref);  // runs to its first wait now
    return handle;
}

void World::resume(RoutineSlot& slot) {
    slot.running = true;
    // Reset so that the code after the resume can tell whether the coroutine asked for a wait.
    slot.wait = WaitKind::None;
    // A counter, not a flag, because a routine may start another while it runs.
    ++resuming_;
    slot.current.resume();
    --resuming_;
    slot.running = false;
    if (slot.top.done()) {
        // An exception ends only this routine: it is logged here and the frame goes on.
        if (slot.top.promise().error) {
            try {
                std::rethrow_exception(slot.top.promise().error);
            } catch (const std::exception& e) {
                log_error("Routine '" + slot.name + "' failed: " + e.what());
            } catch (...) {
                log_error("Routine '" + slot.name + "' failed");
            }
        }
        // A routine stopped while it ran has already been taken off its owner's list by stop_slot.
        if (slot.alive()) leave_owner(slot);
        slot.finished = true;
    }
    // Reached by a finished routine and by one stopped during its own run, whose coroutine could
    // not be destroyed until it had returned here.
    if (!slot.alive() && slot.top) {
        slot.top.destroy();
        slot.top = {};
        slot.current = {};
    } else if (slot.wait == WaitKind::None) {
        // Suspended by something other than our waits: treat as one frame.
        slot.wait = WaitKind::NextFrame;
        slot.min_frame = clock_.frame_count() + 1;
    }
}

void World::leave_owner(RoutineSlot& slot) {
    std::vector<RoutineSlot*>& own = slot.owner->routines_;
    const auto at = std::find(own.begin(), own.end(), &slot);
    if (at != own.end()) own.erase(at);
}

void World::stop_slot(RoutineSlot& slot) {
    if (!slot.alive()) return;
    leave_owner(slot);
    slot.stopped = true;
    // A coroutine must not be destroyed while it executes, so a running one is only marked and
    // resume() destroys it afterwards.
    if (!slot.running && slot.top) {
        slot.top.destroy();
        slot.top = {};
        slot.current = {};
    }
}

void World::stop_routines(Behaviour* owner, std::string_view name, bool all) {
    // Stopping one takes it off the list; one started meanwhile joins its end.
    std::vector<RoutineSlot*>& own = owner->routines_;
    // Each listed slot must be alive: stop_slot does nothing for a dead one and this loop would
    // never advance. That is why ending a routine always goes through leave_owner.
    for (std::size_t i = 0; i < own.size();) {
        ++routines_examined_;
        RoutineSlot& slot = *own[i];
        if (all || slot.name == name) stop_slot(slot);
        else ++i;
    }
}

void World::stop_routine(std::uint64_t id) {
    for (auto& slot : routines_) {
        if (slot->id == id) {
            stop_slot(*slot);
            return;
        }
    }
}

bool World::routine_running(const Behaviour* owner, std::string_view name) const {
    for (const RoutineSlot* slot : owner->routines_) {
        ++routines_examined_;
        // A name match is enough, because finished and stopped slots have left the owner's list.
        if (slot->name == name) return true;
    }
    return false;
}

bool World::routine_running(std::uint64_t id) const {
    for (const auto& slot : routines_) {
        // Ended slots stay in routines_ until compact(), so finding the id does not yet mean it
        // runs.
        if (slot->id == id) return slot->alive();
    }
    return false;
}

std::size_t World::routine_count() const {
    std::size_t n = 0;
    for (const auto& slot : routines_) n += slot->alive() ? 1 : 0;
    return n;
}

namespace {
// Frame times are floats summed in double; without a little slack a 0.3 s wait
// at 0.1 s frames could need a fourth frame.
constexpr double kWaitTolerance = 1e-6;
}  // namespace

bool World::ready(const RoutineSlot& slot, bool end_of_frame) const {
    if (!slot.alive() || slot.running) return false;
    // Keeps a routine that has just waited from being resumed again in the same pass.
    if (clock_.frame_count() < slot.min_frame) return false;
    // The slot's own fields first: most routines are still waiting, and their
    // owners lie elsewhere in memory.
    bool due = false;
    switch (slot.wait) {
        case WaitKind::EndOfFrame: due = end_of_frame; break;
        // With until at 10.3, a summed clock of 10.2999999 plus the tolerance is past it, so the
        // wait ends in this frame.
        case WaitKind::Seconds: due = !end_of_frame && clock_.time() + kWaitTolerance >= slot.until; break;
        case WaitKind::RealSeconds: due = !end_of_frame && clock_.real_time() + kWaitTolerance >= slot.until; break;
        case WaitKind::Until:  // its predicate runs only while its owner stands
        case WaitKind::NextFrame:
        case WaitKind::None: due = !end_of_frame; break;
    }
    // The owner can be read because teardown stops a behaviour's routines before freeing it, and a
    // stopped slot was turned away at the top.
    if (!due || slot.owner->node_->destroyed_) return false;
    // An Until wait with an empty predicate never comes due.
    return slot.wait != WaitKind::Until || (slot.predicate && slot.predicate());
}

void World::run_routines(bool end_of_frame) {
    // Routines started during this pass have already run to their first wait.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Slots are erased only in compact(), and each has its own allocation, so this reference
        // holds even if the resumed routine starts others and routines_ reallocates.
        RoutineSlot& slot = *routines_[i];
        if (ready(slot, end_of_frame)) resume(slot);
    }
}

}  // namespace eng
