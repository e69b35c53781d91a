/*
 * Reports a press and then moves the object to the pointer, once per update. The pointer's ray is
 * sampled at the object's current distance from the camera, and only x and y of that point are
 * used.
 */
#include "game/events/CursorObject.h"

#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/events/PointerCamera.h"

namespace Quirlo::NewClass::Utils::Events {

void CursorObject::Update() {
    // Raised ahead of the camera check, so a click is still reported when there is no camera;
    // listeners run before this update moves the object.
    if (GetWorld().GetService<engine::Input>().PressedThisFrame()) ClickEvent.Invoke();
    const engine::Camera* camera = PointerCamera(*this, warnedNoCamera);
    if (!camera) return;
    engine::Transform& transform = GetTransform();
    // Measured again on every update, because the move below changes the object's distance from
    // the camera.
    distance = engine::Vector3::Distance(transform.Position(), camera->GetTransform().Position());
    ray = PointerRay(*this, *camera);
    rayPoint = ray.GetPoint(distance);
    transform.SetPosition({rayPoint.x, rayPoint.y, distanceZ});
}

void CursorObject::Describe(engine::TypeBuilder<CursorObject>& t) {
    t.Field("distance", &CursorObject::distance)
        .Field("ray", &CursorObject::ray)
        .Field("rayPoint", &CursorObject::rayPoint)
        .Field("distanceZ", &CursorObject::distanceZ)
        .Field("ClickEvent", &CursorObject::ClickEvent);
}

}  // namespace Quirlo::NewClass::Utils::Events
