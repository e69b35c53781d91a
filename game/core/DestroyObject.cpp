/*
 * Start schedules Release by the name registered in Describe, so the two strings must match; the
 * whole object is released.
 */
#include "game/core/DestroyObject.h"

#include "engine/assets/AssetStore.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"

void DestroyObject::Start() {
    Invoke("Release", kReleaseDelay);
}

void DestroyObject::Release() {
    GetWorld().Assets().ReleaseInstance(GetSceneObject());
}

void DestroyObject::Describe(engine::TypeBuilder<DestroyObject>& t) {
    t.Operation("Release", &DestroyObject::Release);
}
