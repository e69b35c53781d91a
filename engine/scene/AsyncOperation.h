#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/FrameTask.h"

namespace engine {

// A handle to work that completes on a later frame, on the main thread (a scene load, an asset
// load, an instance creation). Copies share the same state. An empty handle is never done.
class AsyncOperation {
public:
    AsyncOperation() = default;
    static AsyncOperation Create();

    bool IsValid() const { return static_cast<bool>(state); }
    bool IsDone() const { return state && state->done; }
    bool Succeeded() const { return state && state->done && state->succeeded; }
    // What the operation produced (a loaded asset, a created object), empty on failure.
    Object* Result() const { return state ? state->result.Get() : nullptr; }

    // Called once when the operation completes (at once if it already has).
    void OnCompleted(std::function<void(const AsyncOperation&)> callback) const;

    // Engine side: finish the operation and tell its listeners.
    void Complete(bool succeeded, Object* result = nullptr) const;

    // `co_await operation;` inside a frame task waits until it is done.
    WaitUntil operator co_await() const {
        return WaitUntil([s = state] { return s && s->done; });
    }

private:
    struct State {
        bool done = false;
        bool succeeded = false;
        Ref<Object> result;
        std::vector<std::function<void(const AsyncOperation&)>> callbacks;
    };
    std::shared_ptr<State> state;
};

}  // namespace engine
