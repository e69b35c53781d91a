/*
 * Finishes the state that copies of a handle share, once, and runs each callback either then or at
 * once if it comes late.
 */
#include "engine/scene/AsyncOperation.h"

#include <utility>

namespace engine {

AsyncOperation AsyncOperation::Create() {
    AsyncOperation op;
    op.state = std::make_shared<State>();
    return op;
}

void AsyncOperation::OnCompleted(std::function<void(const AsyncOperation&)> callback) const {
    if (!state || !callback) return;
    if (state->done)
        callback(*this);
    else
        state->callbacks.push_back(std::move(callback));
}

void AsyncOperation::Complete(bool succeeded, Object* result) const {
    if (!state || state->done) return;
    // Set before the callbacks run, so one that calls OnCompleted again is answered at once and a
    // second Complete does nothing.
    state->done = true;
    state->succeeded = succeeded;
    state->result = result;
    for (auto& callback : std::exchange(state->callbacks, {}))
        callback(*this);
}

}  // namespace engine
