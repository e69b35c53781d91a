/*
 * Finds the main camera and builds the pointer ray for components that cast through it. The camera
 * is looked up on each call, so a replaced one is picked up.
 */
#include "game/events/PointerCamera.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Quirlo::NewClass::Utils::Events {

engine::Camera* PointerCamera(const engine::SceneComponent& user, bool& warned) {
    engine::Camera* camera = engine::Camera::Main(user.GetWorld());
    if (!camera && !warned) {
        engine::Log::Warning(engine::Str("'", user.GetSceneObject().Path(),
                                         "': no main camera, so the pointer is not followed"));
        // Nothing here clears the flag, so a camera lost again later gives no second warning.
        warned = true;
    }
    return camera;
}

engine::Ray PointerRay(const engine::SceneComponent& user, const engine::Camera& camera) {
    return camera.ScreenPointToRay(user.GetWorld().GetService<engine::Input>().PointerPosition());
}

}  // namespace Quirlo::NewClass::Utils::Events
