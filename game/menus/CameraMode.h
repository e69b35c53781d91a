#pragma once

#include "engine/scene/SceneComponent.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Tumbalo::NewClass::CameraMode {

// Switches the main camera between perspective and orthographic projection; nothing without a
// main camera.
class CameraMode : public engine::SceneComponent {
public:
    void ChangeToPerspective();
    void ChangeToOrthoGraphic();

    static void Describe(engine::TypeBuilder<CameraMode>& t);
};

}  // namespace Tumbalo::NewClass::CameraMode
