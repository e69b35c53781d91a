#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "game/menus/CameraMode.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Tumbalo::NewClass::CameraMode {

// Lets screens loaded later reach the first active CameraMode found when it is created.
class CameraModeListener : public engine::SceneComponent {
public:
    engine::Ref<CameraMode> cameraMode;

    static void Describe(engine::TypeBuilder<CameraModeListener>& t);

protected:
    void Awake() override;

private:
    void ChangeToPerspective();
    void ChangeToOrthoGraphic();
};

}  // namespace Tumbalo::NewClass::CameraMode
