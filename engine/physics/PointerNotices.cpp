/*
 * Turns pointer presses and releases into calls on the components of the object under the pointer.
 * The constructor subscribes to Input, and OnPointer then handles each event. A press picks an
 * object by casting the main camera's ray, remembers it in `pressed` and notifies it. A release
 * goes to the remembered object without casting again.
 */
#include "engine/physics/PointerNotices.h"

#include <cmath>
#include <vector>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace engine {

PointerNotices::PointerNotices(World& world) : world(world) {
    // Input outlives this service (it is created first, so it goes last).
    world.GetService<Input>().AddPointerListener([this](const PointerEvent& e) { OnPointer(e); });
}

SceneObject* PointerNotices::ObjectUnderPointer(Vector2 screenPoint) const {
    const Camera* camera = Camera::Main(world);
    if (!camera) return nullptr;
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    SceneObject* best = nullptr;
    float bestDistance = 0.0f;
    // Shared by all colliders of the walk, so its point buffer is reused.
    Shape2D shape;
    world.ForEachComponent(false, [&](SceneComponent& c) {
        if (!c.Enabled()) return true;
        float distance = 0.0f;
        if (auto* box = dynamic_cast<BoxCollider*>(&c)) {
            const std::optional<float> t = box->Intersect(ray);
            if (!t) return true;
            distance = *t;
        } else if (auto* collider = dynamic_cast<Collider2D*>(&c)) {
            // A ray almost parallel to the shape's plane would make the division below blow up.
            if (!collider->BuildWorldShape(shape) || std::abs(ray.direction.z) < 1e-6f) return true;
            // Ray parameter where z reaches the plane: from z -10 with direction z 0.5, a shape at
            // z 0 is met at distance 20. A negative value lies behind the origin.
            distance = (shape.z - ray.origin.z) / ray.direction.z;
            if (distance < 0.0f || !shape.Contains(ray.GetPoint(distance).XY())) return true;
        } else {
            return true;
        }
        if (!best || distance <= bestDistance + Physics::kDepthTolerance) {
            best = &c.GetSceneObject();
            bestDistance = distance;
        }
        return true;
    });
    return best;
}

void PointerNotices::OnPointer(const PointerEvent& event) {
    if (event.action == PointerAction::Press) {
        // Runs before the UI check, so even a press the UI takes ends the one being held.
        Release();
        if (world.GetService<Input>().PressCovered()) return;  // the UI took it
        if (SceneObject* target = ObjectUnderPointer(event.position)) {
            pressed = target;
            Notify(*target, true);
        }
    } else if (event.action == PointerAction::Release) {
        Release();
    }
}

// Clears `pressed` before notifying, so a handler that causes another Release finds nothing held
// and the object is not notified twice.
void PointerNotices::Release() {
    SceneObject* object = pressed.Get();
    pressed.Reset();
    if (object) Notify(*object, false);
}

// Components added by a handler wait for the next notice; a handler that deactivates or
// destroys the object stops the rest.
void PointerNotices::Notify(SceneObject& object, bool down) {
    const Ref<SceneObject> self(object);
    std::vector<Ref<SceneComponent>> components;
    for (int i = 0; i < object.ComponentCount(); ++i)
        components.emplace_back(object.ComponentAt(i));
    for (const Ref<SceneComponent>& r : components) {
        // `self` is tested first because `object` may be a dangling reference once a handler has
        // destroyed it.
        if (!self || !object.ActiveInHierarchy()) return;
        SceneComponent* c = r.Get();
        if (!c || c->IsDestroyed()) continue;
        if (down)
            ComponentDispatch::PointerDown(*c);
        else
            ComponentDispatch::PointerUp(*c);
    }
}

}  // namespace engine
