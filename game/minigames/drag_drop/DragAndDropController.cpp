/*
 * Moves an object with the pointer and decides at release where it comes to rest. The press stores
 * two start points, each move derives the position from them, and the release starts a glide whose
 * completion either counts the landing or restores the start position. Scene data has to call
 * SetInitialPosition before Drag and Drop, since both use what it stored.
 */
#include "game/minigames/drag_drop/DragAndDropController.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/animation/Tweens.h"
#include "game/minigames/drag_drop/CounterController.h"

namespace Tumbalo::NewClass::DragAndDropMiniGames {

bool DragAndDropController::PointerInWorld(engine::Vector2& out) {
    const engine::Camera* camera = engine::Camera::Main(GetWorld());
    if (!camera) {
        faults.Report(*this, "there is no main camera, so the pointer cannot be followed");
        return false;
    }
    const engine::Vector2 screen = GetWorld().GetService<engine::Input>().PointerPosition();
    out = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f}).XY();
    return true;
}

void DragAndDropController::SetInitialPosition() {
    engine::Vector2 pointer;
    // Read into a local first, so that without a camera both stored points keep their old values
    // together.
    if (!PointerInWorld(pointer)) return;
    initialPositionObject = GetTransform().Position().XY();
    initialPositionMouse = pointer;
}

void DragAndDropController::Drag() {
    if (!PointerInWorld(mousePosition)) return;
    // Measured from the stored start rather than from the last move, so errors do not add up:
    // object at (2, 1), press at (2.5, 1), pointer now at (4, 3) gives (3.5, 3).
    const engine::Vector2 at = initialPositionObject + mousePosition - initialPositionMouse;
    GetTransform().SetPosition({at.x, at.y, 0.0f});
}

void DragAndDropController::Drop() {
    engine::Transform* goal = target.Get();
    CounterController* counter =
        goal ? goal->GetSceneObject().GetComponent<CounterController>() : nullptr;
    if (!counter) {
        faults.Report(*this, goal ? "the target carries no CounterController, so a drop does "
                                    "nothing"
                                  : "target is not assigned, so a drop does nothing");
        return;
    }
    engine::Transform& self = GetTransform();
    const engine::Vector3 t = goal->Position().Normalized();
    const engine::Vector3 o = self.Position().Normalized();
    // A target at (3, 4, 0) and an object at (4, 3, 0) have the directions (0.6, 0.8) and (0.8,
    // 0.6), which gives 0.04 + 0.04 = 0.08; an object at (6, 8, 0) gives 0 although it is 5 units
    // away.
    distanceObjectAndTarget = (t - o).SqrMagnitude();
    engine::Log::Debug(engine::Str("distanceObjectAndTarget: ", distanceObjectAndTarget));

    engine::TweenService& tweens = game::Tweens(*this);
    if (distanceObjectAndTarget <= counter->Distance()) {
        // References, not pointers, go into the callback: the target may be gone when the glide
        // ends a second later.
        tweens.Move(self, goal->Position(), kGlideSeconds)
            .OnComplete(*this,
                        [this, c = engine::Ref<CounterController>(counter),
                         landing = engine::Ref<engine::Transform>(goal)] { Land(c, landing); });
        return;
    }
    const engine::Vector3 back{initialPositionObject.x, initialPositionObject.y, 0.0f};
    tweens.Move(self, back, kGlideSeconds).OnComplete(*this, [this, back] {
        GetTransform().SetPosition(back);
    });
    DropEventIncorrect.Invoke();
}

void DragAndDropController::Land(engine::Ref<CounterController> counter,
                                 engine::Ref<engine::Transform> landing) {
    engine::Transform* goal = landing.Get();
    CounterController* c = counter.Get();
    // A target that moved during the glide (or went away) is missed: nothing is counted. The
    // landing test is the engine's vector equality (within 0.00001).
    if (!goal || !c || !engine::Vector3::Approximately(GetTransform().Position(), goal->Position()))
        return;
    // The landing is counted before the check runs, and dropped is set before the event, so its
    // listeners already read true.
    c->CountLanding();
    c->CheckComplete();
    dropped = true;
    DropEventCorrect.Invoke();
}

void DragAndDropController::Describe(engine::TypeBuilder<DragAndDropController>& t) {
    using D = DragAndDropController;
    t.Field("target", &D::target)
        .Field("DropEventCorrect", &D::DropEventCorrect)
        .Field("DropEventIncorrect", &D::DropEventIncorrect)
        .Field("dropped", &D::dropped)
        .Field("initialPositionObject", &D::initialPositionObject)
        .Field("initialPositionMouse", &D::initialPositionMouse)
        .Field("mousePosition", &D::mousePosition)
        .Field("distanceObjectAndTarget", &D::distanceObjectAndTarget)
        .Property("Dropped", &D::Dropped, &D::SetDropped)
        .Operation("SetInitialPosition", &D::SetInitialPosition)
        .Operation("Drag", &D::Drag)
        .Operation("Drop", &D::Drop);
}

}  // namespace Tumbalo::NewClass::DragAndDropMiniGames
