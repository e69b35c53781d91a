#pragma once

#include <functional>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/scene/World.h"

namespace engine {

enum class PointerAction { Press, Move, Release };

// One change of the primary pointer (the mouse, or the first touch), in screen pixels with the
// origin at the bottom left and y up.
struct PointerEvent {
    PointerAction action = PointerAction::Press;
    Vector2 position;
};

// The primary pointer. The platform (or a test, or a replayed script) pushes what happened
// since the last frame; in the frame's input step the state is brought up to date and every
// event is handed, in order, to the pointer listeners (the UI event system, the colliders'
// pressed/released notices).
class Input final : public WorldService {
public:
    explicit Input(World& world);
    ~Input() override;

    void Push(PointerEvent event) { queued.push_back(event); }
    // Shorthands for scripted input.
    void Press(Vector2 position) { Push({PointerAction::Press, position}); }
    void Move(Vector2 position) { Push({PointerAction::Move, position}); }
    void Release(Vector2 position) { Push({PointerAction::Release, position}); }
    void Tap(Vector2 position) {
        Press(position);
        Release(position);
    }

    Vector2 PointerPosition() const { return position; }
    bool IsPointerDown() const { return down; }
    // The pointer went down (came up) during the current frame, anywhere on the screen.
    bool PressedThisFrame() const { return pressedThisFrame; }
    bool ReleasedThisFrame() const { return releasedThisFrame; }
    bool HasQueuedEvents() const { return !queued.empty(); }

    // Told of every pointer event of a frame, in order, during the input step.
    void AddPointerListener(std::function<void(const PointerEvent&)> listener);
    // Told of each event before any listener acts on it, so it sees the screen the event came
    // to (the application's trace names what was hit).
    void AddPointerObserver(std::function<void(const PointerEvent&)> observer);

    // What is drawn over the world and takes the presses on it (the UI's raycast targets) says
    // here which screen points it covers: a press there reaches no collider.
    void SetPointerCover(std::function<bool(Vector2)> covers) { cover = std::move(covers); }
    bool IsCovered(Vector2 screen) const { return cover && cover(screen); }
    // The press being handed to the listeners (after the input step: the frame's last press)
    // came down on a covered point.
    bool PressCovered() const { return pressCovered; }

private:
    void ProcessFrame();

    World& world;
    int hook = 0;
    std::vector<PointerEvent> queued;
    std::vector<PointerEvent> frameEvents;
    std::vector<std::function<void(const PointerEvent&)>> listeners;
    std::vector<std::function<void(const PointerEvent&)>> observers;
    std::function<bool(Vector2)> cover;
    bool pressCovered = false;
    Vector2 position;
    bool down = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
};

}  // namespace engine
