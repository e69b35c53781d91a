/*
 * Forwards a rectangle to the event of the current Ovni, looked up at each call so that a replaced
 * instance is picked up.
 */
#include "game/menus/OvniListener.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/menus/Ovni.h"

namespace Tumbalo::NewClass {

void OvniListener::CallButtonPresedEvent(engine::Ref<engine::RectTransform> rectTransform) {
    if (Ovni* ovni = Ovni::instance.Get()) ovni->buttonPressedEvent.Invoke(rectTransform);
}

void OvniListener::Describe(engine::TypeBuilder<OvniListener>& t) {
    t.Operation("CallButtonPresedEvent", &OvniListener::CallButtonPresedEvent);
}

}  // namespace Tumbalo::NewClass
