/*
 * Turns a pointer press on the object into TapEvent, gated by canTap.
 */
#include "game/events/Tap.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Tumbalo::NewClass::Events::Utils {

void Tap::OnPointerDown() {
    // Logged before the canTap test, so a blocked press still shows up in the log.
    engine::Log::Debug(GetSceneObject().Name());
    if (canTap) TapEvent.Invoke();
}

void Tap::Describe(engine::TypeBuilder<Tap>& t) {
    t.Field("canTap", &Tap::canTap)
        .Field("TapEvent", &Tap::TapEvent)
        .Property("CanTap", &Tap::CanTap, &Tap::SetCanTap);
}

}  // namespace Tumbalo::NewClass::Events::Utils
