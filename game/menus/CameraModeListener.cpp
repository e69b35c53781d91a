/*
 * Forwards projection switches to a CameraMode component found in the world, so that callers need
 * no direct reference to it.
 */
#include "game/menus/CameraModeListener.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"

namespace Tumbalo::NewClass::CameraMode {

// The search runs once, here. If it finds nothing, the forwarding calls do nothing until
// cameraMode is assigned.
void CameraModeListener::Awake() {
    cameraMode = GetWorld().FindFirstObjectByType<CameraMode>();
}

void CameraModeListener::ChangeToPerspective() {
    if (CameraMode* mode = cameraMode.Get()) mode->ChangeToPerspective();
}

void CameraModeListener::ChangeToOrthoGraphic() {
    if (CameraMode* mode = cameraMode.Get()) mode->ChangeToOrthoGraphic();
}

void CameraModeListener::Describe(engine::TypeBuilder<CameraModeListener>& t) {
    using L = CameraModeListener;
    t.Field("cameraMode", &L::cameraMode)
        .Operation("ChangeToPerspective", &L::ChangeToPerspective)
        .Operation("ChangeToOrthoGraphic", &L::ChangeToOrthoGraphic);
}

}  // namespace Tumbalo::NewClass::CameraMode
