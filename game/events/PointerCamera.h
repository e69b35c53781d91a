#pragma once

#include "engine/base/Ray.h"

namespace engine {
class Camera;
class SceneComponent;
}  // namespace engine

namespace Quirlo::NewClass::Utils::Events {

// The main camera the pointer components cast through, or nullptr. Without one they cannot
// place anything, so they do nothing; `warned` keeps the warning to one line per component
// instead of one a frame.
engine::Camera* PointerCamera(const engine::SceneComponent& user, bool& warned);

// The main camera's ray through the primary pointer's current screen position.
engine::Ray PointerRay(const engine::SceneComponent& user, const engine::Camera& camera);

}  // namespace Quirlo::NewClass::Utils::Events
