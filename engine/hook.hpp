#pragma once
// How a lower layer calls up into a higher one. The lower layer declares a
// Hook (one slot) or a ListenerList (ordered listeners); the higher one
// fills it when its behaviour registers and keeps the HookHandle it gets
// back. The handle empties the slot (or removes the listener) when it goes,
// so a behaviour never writes its own reset, and a hook whose owner went
// first is simply gone: the handle outlives it safely.
//
//   struct Hooks { eng::Hook<void(int)> level_up; };          // lower layer
//   handles_ += keeper.hooks().level_up.fill([this](int lv) { ... });  // filler
//   keeper.hooks().level_up(10);                              // a no-op while empty

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace eng {

// One filling of a hook, or one listener; releases it when it goes.
class HookHandle {
public:
    HookHandle() = default;
    explicit HookHandle(std::function<void()> release) : release_(std::move(release)) {}
    HookHandle(HookHandle&& other) noexcept : release_(std::exchange(other.release_, nullptr)) {}
    HookHandle& operator=(HookHandle&& other) noexcept {
        if (this != &other) {
            reset();
            release_ = std::exchange(other.release_, nullptr);
        }
        return *this;
    }
    HookHandle(const HookHandle&) = delete;
    HookHandle& operator=(const HookHandle&) = delete;
    ~HookHandle() { reset(); }

    void reset() {
        if (release_) std::exchange(release_, nullptr)();
    }
    bool held() const { return static_cast<bool>(release_); }

private:
    std::function<void()> release_;
};

// The handles one behaviour holds, released together when it goes.
class HookHandles {
public:
    HookHandles& operator+=(HookHandle handle) {
        handles_.push_back(std::move(handle));
        return *this;
    }
    void reset() {
        // Newest first, the reverse of filling.
        while (!handles_.empty()) handles_.pop_back();
    }
    std::size_t size() const { return handles_.size(); }
    ~HookHandles() { reset(); }

private:
    std::vector<HookHandle> handles_;
};

template <class Sig>
class Hook;

// One slot: the last fill wins; a handle of an older fill no longer empties it.
template <class R, class... A>
class Hook<R(A...)> {
public:
    using Fn = std::function<R(A...)>;

    Hook() : state_(std::make_shared<State>()) {}
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;

    [[nodiscard]] HookHandle fill(Fn fn) {
        state_->fn = fn ? std::make_shared<Fn>(std::move(fn)) : nullptr;
        const std::uint64_t token = ++state_->token;
        return HookHandle([weak = std::weak_ptr<State>(state_), token] {
            if (auto s = weak.lock(); s && s->token == token) s->fn.reset();
        });
    }

    explicit operator bool() const { return state_->fn != nullptr; }

    // Calls the filler; an empty hook does nothing and gives R's empty value.
    // The filler may empty or refill the hook while it runs.
    R operator()(A... args) const {
        std::shared_ptr<Fn> fn = state_->fn;
        if (!fn) {
            if constexpr (std::is_void_v<R>) {
                return;
            } else {
                return R{};
            }
        }
        return (*fn)(std::forward<A>(args)...);
    }

    // The filler's answer, or fallback while empty.
    template <class F = R>
    requires(!std::is_void_v<F>) F call_or(F fallback, A... args)
    const {
        std::shared_ptr<Fn> fn = state_->fn;
        return fn ? (*fn)(std::forward<A>(args)...) : fallback;
    }

private:
    struct State {
        std::shared_ptr<Fn> fn;
        std::uint64_t token = 0;
    };
    std::shared_ptr<State> state_;
};

// Ordered listeners: notify calls them by ascending order key, equal keys in
// the order they were added. Listeners may add or remove listeners while
// being notified; an added one is first called on the next notify.
template <class... A>
class ListenerList {
public:
    using Fn = std::function<void(A...)>;

    ListenerList() : state_(std::make_shared<State>()) {}
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;

    [[nodiscard]] HookHandle add(int order, Fn fn) {
        State& s = *state_;
        const std::uint64_t id = ++s.next_id;
        Entry entry{order, id, std::make_shared<Fn>(std::move(fn))};
        if (s.notifying > 0) {
            s.added.push_back(std::move(entry));
        } else {
            s.insert(std::move(entry));
        }
        return HookHandle([weak = std::weak_ptr<State>(state_), id] {
            if (auto st = weak.lock()) st->remove(id);
        });
    }

    void notify(A... args) const {
        State& s = *state_;
        ++s.notifying;
        for (std::size_t i = 0; i < s.entries.size(); ++i) {
            std::shared_ptr<Fn> fn = s.entries[i].fn;
            if (fn) (*fn)(args...);
        }
        if (--s.notifying == 0) s.settle();
    }

    std::size_t size() const {
        std::size_t n = state_->added.size();
        for (const Entry& e : state_->entries) n += e.fn ? 1 : 0;
        return n;
    }

private:
    struct Entry {
        int order;
        std::uint64_t id;
        std::shared_ptr<Fn> fn;
    };
    struct State {
        std::vector<Entry> entries;
        std::vector<Entry> added;  // added while notifying
        std::uint64_t next_id = 0;
        int notifying = 0;

        void insert(Entry entry) {
            auto at = std::upper_bound(entries.begin(), entries.end(), entry.order,
                                       [](int order, const Entry& e) { return order < e.order; });
            entries.insert(at, std::move(entry));
        }
        void remove(std::uint64_t id) {
            auto same = [id](const Entry& e) { return e.id == id; };
            if (auto it = std::find_if(added.begin(), added.end(), same); it != added.end()) {
                added.erase(it);
                return;
            }
            auto it = std::find_if(entries.begin(), entries.end(), same);
            if (it == entries.end()) return;
            if (notifying > 0) {
                it->fn.reset();  // compacted once the notify ends
            } else {
                entries.erase(it);
            }
        }
        void settle() {
            entries.erase(std::remove_if(entries.begin(), entries.end(), [](const Entry& e) { return !e.fn; }),
                          entries.end());
            for (Entry& e : added) insert(std::move(e));
            added.clear();
        }
    };
    std::shared_ptr<State> state_;
};

}  // namespace eng
