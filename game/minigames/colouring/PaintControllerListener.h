#pragma once

#include <vector>

#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
template <class T>
class TypeBuilder;
}

class ColorData;

namespace Tumbalo::NewClass::ColorMiniGame {

class PaintController;

// Hands a picked colour to the PaintController it found when created (the first active one of
// the loaded scenes); without one it does nothing.
class PaintControllerListener : public engine::SceneComponent {
public:
    engine::Ref<PaintController> colorController;
    engine::ConfigurableEvent<> SetDataEvent;

    void GetColorData(std::vector<engine::Ref<ColorData>> colorData);
    void CallSetDataEvent();

    static void Describe(engine::TypeBuilder<PaintControllerListener>& t);

protected:
    void Awake() override;
};

}  // namespace Tumbalo::NewClass::ColorMiniGame
