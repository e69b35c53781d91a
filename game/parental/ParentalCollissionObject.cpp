#include "game/parental/ParentalCollissionObject.h"

#include "engine/physics/Collider2D.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/parental/SetupParental.h"

void ParentalCollissionObject::Awake() {
    startPos = GetTransform().LocalPosition();
    created = true;
}

void ParentalCollissionObject::Initialize() {
    canJoin = false;
    // The gate shows its shapes before they are first created; their authored place is then
    // where they stand, and moving them to a start position not yet known would misplace them.
    if (created) GetTransform().SetLocalPosition(startPos);
}

void ParentalCollissionObject::OnTriggerEnter2D(engine::Collider2D& other) {
    const auto* shape = other.GetSceneObject().GetComponent<ParentalCollissionObject>();
    // Contacts with anything but another shape are not the gate's business.
    if (!shape) return;
    SetupParental* gate = SetupParental::instance.Get();
    if (!gate) return;
    if (canJoin && shape->canJoin) gate->CallTriggerEvent();
    gate->SetTriggerEvent({});
    gate->CallCloseEvent();
}

void ParentalCollissionObject::Describe(engine::TypeBuilder<ParentalCollissionObject>& t) {
    using P = ParentalCollissionObject;
    t.Field("canJoin", &P::canJoin)
        .Field("objectType", &P::objectType)
        .Field("startPos", &P::startPos)
        .Property("CanJoin", &P::CanJoin, &P::SetCanJoin)
        .Property("ObjectType", &P::GetObjectType, &P::SetObjectType)
        .Operation("Initialize", &P::Initialize);
}
