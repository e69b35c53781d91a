#pragma once

#include "engine/base/Vector2.h"
#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/SceneComponent.h"

namespace engine {

template <class T>
class TypeBuilder;

// Lets the pointer pick up its UI object by a press on it (or on anything inside it that
// catches the pointer) and move it, following the pointer one to one from where it was grabbed.
// With keepInsideParent the object's pivot stays inside its parent's rectangle. It stays where
// it is let go. A drag cut short by deactivation ends without onEndDrag.
class Draggable : public SceneComponent {
public:
    bool keepInsideParent = true;
    ConfigurableEvent<> onBeginDrag;
    ConfigurableEvent<> onEndDrag;

    bool IsDragging() const { return dragging; }
    // Screen positions of the pointer; the event system calls these.
    void BeginDrag(Vector2 screen);
    void Drag(Vector2 screen);
    void EndDrag();

    static void Describe(TypeBuilder<Draggable>& t);

protected:
    void OnDisable() override { dragging = false; }

private:
    Vector2 ToParent(Vector2 screen) const;

    bool dragging = false;
    Vector2 pointerStart;
    Vector2 anchoredStart;
};

}  // namespace engine
