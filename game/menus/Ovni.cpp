/*
 * Publishes the component that woke last through a static reference and passes a rectangle on to
 * the listeners of its event.
 */
#include "game/menus/Ovni.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tumbalo::NewClass {

engine::Ref<Ovni> Ovni::instance;

void Ovni::Awake() {
    // A later Awake replaces this one.
    instance = this;
}

void Ovni::CallButtonPresedEvent(engine::Ref<engine::RectTransform> rectTransform) {
    buttonPressedEvent.Invoke(rectTransform);
}

void Ovni::Describe(engine::TypeBuilder<Ovni>& t) {
    t.Field("buttonPressedEvent", &Ovni::buttonPressedEvent)
        .Operation("CallButtonPresedEvent", &Ovni::CallButtonPresedEvent);
}

}  // namespace Tumbalo::NewClass
