/*
 * Sets the main camera's projection on request. The camera is looked up anew on each call, so a
 * switch applies to whichever camera is the main one at that moment.
 */
#include "game/menus/CameraMode.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace Tumbalo::NewClass::CameraMode {

void CameraMode::ChangeToPerspective() {
    if (engine::Camera* camera = engine::Camera::Main(GetWorld())) camera->SetOrthographic(false);
}

void CameraMode::ChangeToOrthoGraphic() {
    if (engine::Camera* camera = engine::Camera::Main(GetWorld())) camera->SetOrthographic(true);
}

void CameraMode::Describe(engine::TypeBuilder<CameraMode>& t) {
    t.Operation("ChangeToPerspective", &CameraMode::ChangeToPerspective)
        .Operation("ChangeToOrthoGraphic", &CameraMode::ChangeToOrthoGraphic);
}

}  // namespace Tumbalo::NewClass::CameraMode
