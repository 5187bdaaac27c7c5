#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>

namespace eng {

class Behaviour;
class World;

enum class WaitKind { None, Seconds, RealSeconds, NextFrame, EndOfFrame, Until };

struct RoutineSlot;

// A timed routine: a C++20 coroutine owned by a behaviour and resumed by its world.
//
//   eng::Routine Fader::fade() {
//     co_await eng::wait_seconds(2.5f);
//     ...
//   }
//   start_routine(fade(), "fade");
//
// Starting one runs it at once up to its first wait. A routine may also
// `co_await other_routine()` to run another one to its end as part of itself.
// Member functions are the safe form: a lambda coroutine must not capture
// anything (its captures die with the temporary lambda), pass values as
// parameters instead.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineSlot* slot = nullptr;
        std::coroutine_handle<promise_type> parent;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    // Hands the coroutine frame over (the scheduler owns it afterwards).
    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

    // Awaiting a routine runs it inside the awaiting one, to its end.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
    void await_resume() const;

private:
    Handle handle_;
};

// Identifies one started routine; stays harmless after the routine ended.
struct RoutineHandle {
    std::uint64_t id = 0;
    bool valid() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// Scheduler state of one started routine (owned by the world).
struct RoutineSlot {
    std::uint64_t id = 0;
    World* world = nullptr;
    Behaviour* owner = nullptr;
    std::string name;
    Routine::Handle top;      // owned frame
    Routine::Handle current;  // innermost frame to resume (differs while awaiting a nested routine)
    WaitKind wait = WaitKind::None;
    double until = 0.0;
    std::uint64_t min_frame = 0;
    std::function<bool()> predicate;
    bool running = false;  // inside resume() right now
    bool stopped = false;
    bool finished = false;

    bool alive() const { return !stopped && !finished; }
};

namespace detail {
// Records what the suspending routine waits for (implemented with the world).
void routine_set_wait(RoutineSlot* slot, WaitKind kind, double seconds, std::function<bool()> predicate);
}  // namespace detail

struct WaitAwaiter {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0.0;
    std::function<bool()> predicate;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        detail::routine_set_wait(h.promise().slot, kind, seconds, std::move(predicate));
    }
    void await_resume() const noexcept {}
};

// Seconds of scaled game time; frozen while the time scale is 0.
inline WaitAwaiter wait_seconds(float s) { return {WaitKind::Seconds, static_cast<double>(s), {}}; }
// Seconds of real (unscaled, uncapped) time.
inline WaitAwaiter wait_real_seconds(float s) { return {WaitKind::RealSeconds, static_cast<double>(s), {}}; }
// Resumes in the routine step of the next frame.
inline WaitAwaiter next_frame() { return {WaitKind::NextFrame, 0.0, {}}; }
// Resumes after this frame's rendering, before its destroys.
inline WaitAwaiter end_of_frame() { return {WaitKind::EndOfFrame, 0.0, {}}; }
// Resumes in the first later frame whose routine step finds the predicate true.
inline WaitAwaiter wait_until(std::function<bool()> predicate) { return {WaitKind::Until, 0.0, std::move(predicate)}; }

}  // namespace eng
