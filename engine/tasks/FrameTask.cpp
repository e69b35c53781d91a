/*
 * Hands control between a task's coroutines and its scheduler. A started root and the children it
 * awaits share one TaskState, whose current handle tells the scheduler which coroutine to resume.
 * The wait types find the scheduler through that state, so they work only inside a started task.
 * When a coroutine ends, its final awaiter passes control to the parent or marks the task ended.
 */
#include "engine/tasks/FrameTask.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/tasks/TaskScheduler.h"

namespace engine {

FrameTask& FrameTask::operator=(FrameTask&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

FrameTask::~FrameTask() {
    if (handle) handle.destroy();
}

std::coroutine_handle<> FrameTask::await_suspend(Handle parent) noexcept {
    promise_type& child = handle.promise();
    // The child joins its parent's record, so its own waits suspend the same task.
    child.state = parent.promise().state;
    child.parent = parent;
    if (child.state) child.state->current = handle;
    return handle;  // run the child at once (symmetric transfer)
}

std::coroutine_handle<> FrameTask::promise_type::FinalAwaiter::await_suspend(Handle self) noexcept {
    promise_type& p = self.promise();
    TaskState* s = p.state;
    if (!s) return std::noop_coroutine();
    if (p.parent) {
        // A stop asked while the child ran takes effect now, instead of resuming the parent.
        if (s->stopRequested) return std::noop_coroutine();
        s->current = p.parent;
        return p.parent;
    }
    s->ended = true;
    return std::noop_coroutine();
}

void FrameTask::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("frame task stopped by an exception: ") + e.what());
    } catch (...) {
        Log::Error("frame task stopped by an exception");
    }
    // The exception does not reach an awaiting parent: the final awaiter sees this flag and leaves
    // the parent suspended, and the whole task ends.
    if (state) state->stopRequested = true;
}

namespace {
TaskScheduler& SchedulerOf(FrameTask::Handle h) {
    return *h.promise().state->scheduler;
}
}  // namespace

void WaitForSeconds::await_suspend(FrameTask::Handle h) const {
    SchedulerOf(h).Suspend(h, WaitKind::ScaledSeconds, seconds);
}

void WaitForSecondsRealtime::await_suspend(FrameTask::Handle h) const {
    SchedulerOf(h).Suspend(h, WaitKind::RealSeconds, seconds);
}

void NextFrame::await_suspend(FrameTask::Handle h) const {
    SchedulerOf(h).Suspend(h, WaitKind::NextFrame, 0.0);
}

void WaitForEndOfFrame::await_suspend(FrameTask::Handle h) const {
    SchedulerOf(h).Suspend(h, WaitKind::EndOfFrame, 0.0);
}

void WaitUntil::await_suspend(FrameTask::Handle h) const {
    SchedulerOf(h).Suspend(h, WaitKind::Until, 0.0, predicate);
}

void WaitWhile::await_suspend(FrameTask::Handle h) const {
    // Stored negated, so the scheduler needs only one predicate kind.
    SchedulerOf(h).Suspend(h, WaitKind::Until, 0.0, [p = predicate] { return !p(); });
}

}  // namespace engine
