/*
 * Polls input each frame and turns an uncovered press into a 3D raycast whose hit object is passed
 * to listeners.
 */
#include "game/events/TapV2.h"

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/events/PointerCamera.h"

namespace Tumbalo::NewClass::Events::Utils {

namespace pointer = Quirlo::NewClass::Utils::Events;

void TapV2::Update() {
    // A press the UI took is not a tap on what lies under it.
    const engine::Input& input = GetWorld().GetService<engine::Input>();
    if (input.PressedThisFrame() && !input.PressCovered()) CallTapEvent();
}

// The UI cover test sits in Update, so calling this operation directly casts even when the UI
// covers the pointer.
void TapV2::CallTapEvent() {
    const engine::Camera* camera = pointer::PointerCamera(*this, warnedNoCamera);
    if (!camera) return;
    const auto hit = engine::Physics::Raycast(GetWorld(), pointer::PointerRay(*this, *camera));
    // canTap is tested only after the cast, so a missing camera is warned about even while taps
    // are off.
    if (!hit || !canTap) return;
    TapEvent.Invoke(engine::Ref<engine::SceneObject>(hit->collider->GetSceneObject()));
}

void TapV2::Describe(engine::TypeBuilder<TapV2>& t) {
    t.Field("canTap", &TapV2::canTap)
        .Field("TapEvent", &TapV2::TapEvent)
        .Property("CanTap", &TapV2::CanTap, &TapV2::SetCanTap)
        .Operation("CallTapEvent", &TapV2::CallTapEvent)
        .Raises({"TapEvent"});
}

}  // namespace Tumbalo::NewClass::Events::Utils
