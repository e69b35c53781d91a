/*
 * Keeps a record for each root task and resumes it when its wait is over. Start runs a task to its
 * first wait, where the awaitable calls Suspend to store the wait kind, frame and deadline; the
 * two frame steps later test those records and call Resume. Ended records stay in the list until
 * no loop is walking it, so indices and references held by a loop remain valid.
 */
#include "engine/tasks/TaskScheduler.h"

#include <algorithm>

#include "engine/base/Time.h"

namespace engine {
namespace {
// Waits end when the clock is within this of the deadline, so that sums of a fixed step
// (0.05 + 0.05 + 0.05) meet a deadline written as 0.15.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

TaskScheduler::TaskScheduler(const Time& time) : time(time) {}

TaskScheduler::~TaskScheduler() {
    // Destroying a root also frees the children it awaits; ended tasks have a null root.
    for (auto& s : tasks)
        if (s->root) s->root.destroy();
}

TaskHandle TaskScheduler::Start(const SceneComponent* owner, FrameTask task) {
    FrameTask::Handle h = task.Release();
    if (!h) return {};
    auto state = std::make_unique<TaskState>();
    state->scheduler = this;
    state->id = nextId++;
    state->owner = owner;
    state->root = h;
    state->current = h;
    // Must be set before the first resume, because awaitables reach the scheduler through the
    // promise.
    h.promise().state = state.get();
    TaskState& s = *state;
    byId.emplace(s.id, &s);
    tasks.push_back(std::move(state));
    // Taken before Resume, which may end the task and free its record.
    const TaskHandle handle{s.id};
    Resume(s);
    return handle;
}

void TaskScheduler::Resume(TaskState& s) {
    s.running = true;
    s.wait = WaitKind::Running;
    s.current.resume();
    s.running = false;
    // End may delete the record, so nothing may touch it afterwards.
    if (s.ended || s.stopRequested) End(s);
}

void TaskScheduler::End(TaskState& s) {
    if (s.root) {
        FrameTask::Handle root = std::exchange(s.root, {});
        root.destroy();  // destroys the whole chain of awaited children with it
    }
    s.ended = true;
    s.predicate = {};
    byId.erase(s.id);
    needsCompaction = true;
    // Inside a loop the removal is left to the loop's end, as erasing here would shift the entries
    // still to be visited.
    if (iterating == 0) Compact();
}

// A running task ends when it next suspends; any other ends now.
void TaskScheduler::RequestStop(TaskState& s) {
    if (s.running)
        s.stopRequested = true;
    else
        End(s);
}

void TaskScheduler::Stop(TaskHandle handle) {
    // An ended task is no longer in the map, so stopping it again does nothing.
    if (auto it = byId.find(handle.id); it != byId.end()) RequestStop(*it->second);
}

void TaskScheduler::StopWhere(const std::function<bool(const TaskState&)>& which) {
    ++iterating;
    // The size is read again on each pass, so tasks added meanwhile are tested too.
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        TaskState& s = *tasks[i];
        if (!s.ended && which(s)) RequestStop(s);
    }
    --iterating;
    if (iterating == 0 && needsCompaction) Compact();
}

void TaskScheduler::StopAll(const SceneComponent* owner) {
    StopWhere([owner](const TaskState& s) { return s.owner == owner; });
}

void TaskScheduler::StopEverything() {
    StopWhere([](const TaskState&) { return true; });
}

bool TaskScheduler::IsRunning(TaskHandle handle) const {
    // A running task that was asked to stop still counts until it suspends and End removes it.
    return byId.contains(handle.id);
}

void TaskScheduler::Suspend(FrameTask::Handle h, WaitKind kind, double seconds,
                            std::function<bool()> predicate) {
    TaskState& s = *h.promise().state;
    s.current = h;
    s.wait = kind;
    s.frame = time.frameCount;
    s.awaitedInEndOfFrame = inEndOfFrame;
    // The deadline is absolute: a 1.5 second wait begun at 2.0 ends at 3.5.
    if (kind == WaitKind::ScaledSeconds) s.deadline = time.time + seconds;
    if (kind == WaitKind::RealSeconds) s.deadline = time.unscaledTime + seconds;
    s.predicate = std::move(predicate);
}

void TaskScheduler::ResumeFrameWaits() {
    ++iterating;
    // Tasks started during this step lie beyond the count; they have already run to their first
    // wait.
    const std::size_t count = tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        TaskState& s = *tasks[i];
        // A wait made in this frame is never resumed in it, so even a wait of zero seconds lasts
        // until a later frame.
        if (s.ended || s.running || s.frame >= time.frameCount) continue;
        bool ready = false;
        switch (s.wait) {
            case WaitKind::NextFrame:
                ready = true;
                break;
            case WaitKind::ScaledSeconds:
                ready = time.time + kTimeEpsilon >= s.deadline;
                break;
            case WaitKind::RealSeconds:
                ready = time.unscaledTime + kTimeEpsilon >= s.deadline;
                break;
            case WaitKind::Until:
                ready = s.predicate();
                break;
            case WaitKind::Running:
            case WaitKind::EndOfFrame:
                break;
        }
        if (ready && !s.ended) Resume(s);
    }
    --iterating;
    if (iterating == 0 && needsCompaction) Compact();
}

void TaskScheduler::ResumeEndOfFrameWaits() {
    ++iterating;
    // Lets Suspend mark waits made during this step. One made earlier in frame 7 resumes at the
    // end of frame 7; one made here resumes at the end of frame 8.
    inEndOfFrame = true;
    const std::size_t count = tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        TaskState& s = *tasks[i];
        if (s.ended || s.running || s.wait != WaitKind::EndOfFrame) continue;
        // A wait entered during this very step belongs to the next frame's end.
        if (s.frame == time.frameCount && s.awaitedInEndOfFrame) continue;
        Resume(s);
    }
    inEndOfFrame = false;
    --iterating;
    if (iterating == 0 && needsCompaction) Compact();
}

double TaskScheduler::SecondsUntilNextResume() const {
    double soonest = 1e9;
    for (const auto& s : tasks) {
        if (s->ended) continue;
        switch (s->wait) {
            case WaitKind::ScaledSeconds:
                // Scaled time is converted to real time: 3 seconds left at scale 0.5 take 6. At
                // scale 0 the wait cannot end, so it is left out.
                if (time.timeScale > 0)
                    soonest = std::min(soonest, (s->deadline - time.time) / time.timeScale);
                break;
            case WaitKind::RealSeconds:
                soonest = std::min(soonest, s->deadline - time.unscaledTime);
                break;
            default:
                return 0.0;
        }
    }
    // An overdue deadline gives a negative difference, reported as 0.
    return std::max(soonest, 0.0);
}

void TaskScheduler::Compact() {
    std::erase_if(tasks, [](const std::unique_ptr<TaskState>& s) { return s->ended; });
    needsCompaction = false;
}

}  // namespace engine
