#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/tasks/FrameTask.h"

namespace engine {

struct Time;
class SceneComponent;

enum class WaitKind : std::uint8_t {
    Running,
    NextFrame,
    ScaledSeconds,
    RealSeconds,
    EndOfFrame,
    Until
};

class TaskScheduler;

// The record of one root task: where it is suspended and what it waits for.
struct TaskState {
    TaskScheduler* scheduler = nullptr;
    std::uint64_t id = 0;
    const SceneComponent* owner = nullptr;
    FrameTask::Handle root;
    FrameTask::Handle current;  // innermost suspended coroutine, resumed next
    WaitKind wait = WaitKind::Running;
    bool awaitedInEndOfFrame = false;
    bool running = false;
    bool stopRequested = false;
    bool ended = false;
    std::int64_t frame = 0;
    double deadline = 0.0;
    std::function<bool()> predicate;  // resume when true
};

// Runs the frame tasks of one world: root tasks in start order, each resumed at the innermost
// coroutine that is waiting. Frames of stopped tasks are destroyed at once; a stop asked from
// inside the running task takes effect at its next suspension.
class TaskScheduler {
public:
    explicit TaskScheduler(const Time& time);
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    // Takes the task and runs it at once up to its first wait.
    TaskHandle Start(const SceneComponent* owner, FrameTask task);
    void Stop(TaskHandle handle);
    void StopAll(const SceneComponent* owner);
    void StopEverything();
    bool IsRunning(TaskHandle handle) const;
    std::size_t Count() const { return byId.size(); }
    // Real seconds until some task can resume: 0 when one waits for a frame, the end of a frame
    // or a predicate; a very large number when none waits at all.
    double SecondsUntilNextResume() const;

    // Frame steps: tasks waiting for a frame, seconds or a predicate; then those waiting for the
    // end of the frame.
    void ResumeFrameWaits();
    void ResumeEndOfFrameWaits();

    // Called by the awaitables.
    void Suspend(FrameTask::Handle h, WaitKind kind, double seconds,
                 std::function<bool()> predicate = {});

private:
    void Resume(TaskState& state);
    void End(TaskState& state);
    void RequestStop(TaskState& state);
    void StopWhere(const std::function<bool(const TaskState&)>& which);
    void Compact();

    const Time& time;
    std::vector<std::unique_ptr<TaskState>> tasks;
    std::unordered_map<std::uint64_t, TaskState*> byId;
    std::uint64_t nextId = 1;
    int iterating = 0;
    bool inEndOfFrame = false;
    bool needsCompaction = false;
};

}  // namespace engine
