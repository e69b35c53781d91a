/*
 * Moves an object with the pointer between press and release. The press records a distance and an
 * offset, each update applies both to a fresh pointer ray, and the release ends the drag.
 */
#include "game/events/DragAndDrop.h"

#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/events/PointerCamera.h"

namespace Quirlo::NewClass::Utils::Events {

void DragAndDrop::OnPointerDown() {
    const engine::Camera* camera = PointerCamera(*this, warnedNoCamera);
    // Without a camera the press starts no drag and raises no DragEvent.
    if (!camera) return;
    engine::Transform& transform = GetTransform();
    distance = engine::Vector3::Distance(transform.Position(), camera->GetTransform().Position());
    dragging = true;
    ray = PointerRay(*this, *camera);
    rayPoint = ray.GetPoint(distance);
    // With the object at x 5 and the ray point at x 4 the offset is 1, so when the ray point
    // reaches x 7 the object is placed at x 8.
    startDist = transform.Position() - rayPoint;
    // Raised last, so listeners find dragging already true and the offset recorded.
    if (Enabled()) DragEvent.Invoke();
}

void DragAndDrop::Update() {
    if (!dragging) return;
    const engine::Camera* camera = PointerCamera(*this, warnedNoCamera);
    // An update without a camera leaves the object where it is, but the drag goes on and resumes
    // once a camera is found.
    if (!camera) return;
    ray = PointerRay(*this, *camera);
    rayPoint = ray.GetPoint(distance);
    GetTransform().SetPosition(rayPoint + startDist);
}

void DragAndDrop::OnPointerUp() {
    // Cleared before the event, so DropEvent listeners that move the object are not overridden by
    // the next update.
    dragging = false;
    if (Enabled()) DropEvent.Invoke();
}

void DragAndDrop::DragObject() {
    const engine::Vector2 pointer = GetWorld().GetService<engine::Input>().PointerPosition();
    GetTransform().SetPosition({pointer.x, pointer.y, 0.0f});
}

void DragAndDrop::Describe(engine::TypeBuilder<DragAndDrop>& t) {
    using D = DragAndDrop;
    t.Field("DropEvent", &D::DropEvent)
        .Field("DragEvent", &D::DragEvent)
        .Field("dragging", &D::dragging)
        .Field("distance", &D::distance)
        .Field("startDist", &D::startDist)
        .Field("ray", &D::ray)
        .Field("rayPoint", &D::rayPoint)
        .Property("Dragging", &D::Dragging, &D::SetDragging)
        .Operation("DragObject", &D::DragObject);
}

}  // namespace Quirlo::NewClass::Utils::Events
