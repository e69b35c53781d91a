#include "engine/input/Input.h"

namespace engine {

Input::Input(World& world) : world(world) {
    hook = world.AddPhaseHook(FramePhase::Input, [this] { ProcessFrame(); });
    world.AddWorkProbe([this] { return !queued.empty(); });
}

Input::~Input() {
    world.RemovePhaseHook(hook);
}

void Input::AddPointerListener(std::function<void(const PointerEvent&)> listener) {
    listeners.push_back(std::move(listener));
}

void Input::AddPointerObserver(std::function<void(const PointerEvent&)> observer) {
    observers.push_back(std::move(observer));
}

void Input::ProcessFrame() {
    frameEvents = std::move(queued);
    queued.clear();
    pressedThisFrame = false;
    releasedThisFrame = false;
    pressCovered = false;
    for (const PointerEvent& e : frameEvents) {
        position = e.position;
        if (e.action == PointerAction::Press) {
            down = true;
            pressedThisFrame = true;
            // Asked before any listener acts on the press, so all of them hear the same answer.
            pressCovered = IsCovered(e.position);
        } else if (e.action == PointerAction::Release) {
            down = false;
            releasedThisFrame = true;
        }
        for (const auto& observer : observers)
            observer(e);
        // A listener may add listeners (a click that activates a collider): they start with the
        // next event, and the one running is a copy the growing list cannot move.
        const std::size_t count = listeners.size();
        for (std::size_t i = 0; i < count; ++i) {
            const auto listener = listeners[i];
            listener(e);
        }
    }
}

}  // namespace engine
