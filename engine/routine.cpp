/*
 * Switches between nested routines by returning the handle to run next, so nesting does not deepen
 * the call stack. The slot's current handle follows each switch.
 */
#include "engine/routine.hpp"

namespace eng {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.parent) {
        // A nested routine finished: its caller continues at once.
        if (p.slot != nullptr) p.slot->current = p.parent;
        return p.parent;
    }
    // With no parent, control goes back to whoever resumed the routine.
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept {
    promise_type& child = handle_.promise();
    // Sharing the caller's slot lets the child's waits be recorded there.
    child.slot = awaiting.promise().slot;
    child.parent = awaiting;
    if (child.slot != nullptr) child.slot->current = handle_;
    return handle_;
}

// An exception kept in the child's promise comes out at the caller's co_await.
void Routine::await_resume() const {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

}  // namespace eng
