#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

struct TaskState;

// Names a started task. Weak: the task belongs to its owner, and the handle of a task that has
// ended simply finds nothing.
struct TaskHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const TaskHandle&) const = default;
};

// A routine owned by a component and resumed by the frame loop (C++20 coroutine). A task reads
// like a sequence of steps: `co_await WaitForSeconds(1.5f); bubble->SetActive(true);`.
//
// A FrameTask does nothing until it is started with SceneComponent::StartTask (it then runs at
// once up to its first wait) or awaited from inside another task (it then runs as a child of the
// same owner and the parent resumes when it ends). An unstarted task owns its frame and frees it.
class [[nodiscard]] FrameTask {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    FrameTask() = default;
    explicit FrameTask(Handle h) : handle(h) {}
    FrameTask(FrameTask&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    FrameTask& operator=(FrameTask&& other) noexcept;
    ~FrameTask();

    // Awaiting a task from inside another task runs it as a child.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

    Handle Release() { return std::exchange(handle, {}); }

private:
    Handle handle;
};

struct FrameTask::promise_type {
    TaskState* state = nullptr;
    std::coroutine_handle<promise_type> parent;

    FrameTask get_return_object() { return FrameTask(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle self) noexcept;
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
};

// Wait for a number of seconds of scaled game time. A wait made once and awaited again keeps
// the duration it was made with.
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(FrameTask::Handle h) const;
    void await_resume() const noexcept {}
    float seconds;
};

// Wait for a number of seconds of real (unscaled) time.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(FrameTask::Handle h) const;
    void await_resume() const noexcept {}
    float seconds;
};

// Wait one frame: resume in the next frame's task step.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(FrameTask::Handle h) const;
    void await_resume() const noexcept {}
};

// Wait until the end of the current frame, after rendering.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(FrameTask::Handle h) const;
    void await_resume() const noexcept {}
};

// Wait until the predicate holds: tested at once, then once per frame.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return predicate(); }
    void await_suspend(FrameTask::Handle h) const;
    void await_resume() const noexcept {}
    std::function<bool()> predicate;
};

// Wait while the predicate holds: tested at once, then once per frame.
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return !predicate(); }
    void await_suspend(FrameTask::Handle h) const;
    void await_resume() const noexcept {}
    std::function<bool()> predicate;
};

}  // namespace engine
