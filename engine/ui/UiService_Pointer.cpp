// The pointer's way into the UI: presses, moves and releases of the primary pointer, routed to
// the top-most raycast target of the top-most canvas. Buttons get highlighted, pressed and
// selected states and their clicks; a drag that starts inside a scroll rect moves its content
// and takes the press away from the button it started on; a press on a draggable picks it up
// at once, and nothing under it gets the press. A press that nothing answers (no button,
// draggable or scroll rect on the raycast target it lands on, or no raycast target and no
// collider) is told to the pressed-nothing listeners.

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/PointerNotices.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiService.h"

namespace engine {
namespace {

// The nearest enabled T on the hit object or its ancestors, up to the canvas.
template <class T>
T* Handler(const UiService::Hit& hit) {
    if (!hit.graphic) return nullptr;
    const SceneObject* stop = &hit.canvas->GetSceneObject();
    for (const SceneObject* o = &hit.graphic->GetSceneObject(); o; o = o->Parent()) {
        if (T* t = o->GetComponent<T>(); t && t->Enabled()) return t;
        if (o == stop) break;
    }
    return nullptr;
}

}  // namespace

void UiService::OnPointer(const PointerEvent& event) {
    // Looked at before the press acts: what it lands on may move or go once it does.
    const bool nothing = event.action == PointerAction::Press && !pressedNothing.empty() &&
                         NothingUnder(event.position);
    if (!RoutingEnabled()) {
        CancelPress();
        SetHovered(nullptr);
    } else {
        switch (event.action) {
            case PointerAction::Press:
                Press(event.position);
                break;
            case PointerAction::Move:
                Move(event.position);
                break;
            case PointerAction::Release:
                Release(event.position);
                break;
        }
    }
    if (nothing) TellPressedNothing(event.position);
}

bool UiService::NothingUnder(Vector2 screen) const {
    // A raycast target that nothing handles (a panel, a picture) takes the press from the
    // colliders beneath it, so nothing answers it either.
    if (const Hit hit = Raycast(screen); hit.graphic)
        return !Handler<Button>(hit) && !Handler<Draggable>(hit) && !Handler<ScrollRect>(hit);
    return !world.GetService<PointerNotices>().ObjectUnderPointer(screen);
}

int UiService::AddPressedNothingListener(std::function<void(Vector2)> listener) {
    pressedNothing.emplace_back(nextPressedNothingId, std::move(listener));
    return nextPressedNothingId++;
}

void UiService::RemovePressedNothingListener(int id) {
    std::erase_if(pressedNothing, [id](const auto& entry) { return entry.first == id; });
}

// Each listener runs from a copy (it may remove itself or others); one removed meanwhile is
// skipped, one added meanwhile waits for the next press.
void UiService::TellPressedNothing(Vector2 screen) {
    const auto listeners = pressedNothing;
    for (const auto& entry : listeners) {
        const int id = entry.first;
        const bool still = std::any_of(pressedNothing.begin(), pressedNothing.end(),
                                       [id](const auto& e) { return e.first == id; });
        if (still) entry.second(screen);
    }
}

Button* UiService::ButtonUnder(Vector2 position) const {
    return Handler<Button>(Raycast(position));
}

void UiService::Press(Vector2 position) {
    CancelPress();  // a press whose release never came
    const Hit hit = Raycast(position);
    press = PressState{};
    press.active = true;
    press.start = position;
    if (Draggable* drag = Handler<Draggable>(hit)) {
        press.drag = drag;
        press.eligibleForClick = false;
        Select(nullptr);
        drag->BeginDrag(position);
        return;
    }
    Button* button = Handler<Button>(hit);
    press.button = button;
    press.scroll = Handler<ScrollRect>(hit);
    Select(button && button->IsInteractable() ? button : nullptr);
    SetHovered(button);
    if (button) button->pointerDown = true;
}

void UiService::Move(Vector2 position) {
    if (!press.active) {
        SetHovered(ButtonUnder(position));
        return;
    }
    if (Draggable* drag = press.drag.Get()) {
        drag->Drag(position);
        return;
    }
    ScrollRect* scroll = press.scroll.Get();
    if (!press.dragging && scroll) {
        const Vector2 d = position - press.start;
        if (std::sqrt(d.x * d.x + d.y * d.y) >= DragThreshold()) {
            press.dragging = true;
            press.eligibleForClick = false;
            if (Button* b = press.button.Get()) b->pointerDown = false;
            scroll->BeginDrag(press.start);
        }
    }
    if (press.dragging) {
        if (scroll) scroll->Drag(position);
        return;
    }
    if (Button* b = press.button.Get()) SetHovered(ButtonUnder(position) == b ? b : nullptr);
}

void UiService::Release(Vector2 position) {
    if (!press.active) return;
    Button* button = press.button.Get();
    Draggable* drag = press.drag.Get();
    bool click = false;
    if (press.dragging) {
        if (ScrollRect* scroll = press.scroll.Get()) scroll->EndDrag();
    } else if (button && press.eligibleForClick && ButtonUnder(position) == button) {
        click = button->IsActiveAndEnabled() && button->IsInteractable();
    }
    if (button) button->pointerDown = false;
    press = PressState{};
    // A finger that leaves the screen no longer hovers anything.
    SetHovered(nullptr);
    if (drag) drag->EndDrag();
    if (click) button->onClick.Invoke();
}

void UiService::CancelPress() {
    if (!press.active) return;
    if (Button* b = press.button.Get()) b->pointerDown = false;
    if (ScrollRect* s = press.scroll.Get()) s->EndDrag();
    if (Draggable* d = press.drag.Get()) d->EndDrag();
    press = PressState{};
}

void UiService::SetHovered(Button* button) {
    Button* old = hovered.Get();
    if (old == button) return;
    if (old) old->pointerInside = false;
    hovered = button;
    if (button) button->pointerInside = true;
}

void UiService::Select(Button* button) {
    Button* old = selected.Get();
    if (old == button) return;
    if (old) old->selected = false;
    selected = button;
    if (button) button->selected = true;
}

}  // namespace engine
