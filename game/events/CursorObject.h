#pragma once

#include "engine/base/Ray.h"
#include "engine/base/Vector3.h"
#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Quirlo::NewClass::Utils::Events {

// Keeps its object under the pointer, held at the world z `distanceZ`, and raises ClickEvent
// whenever the pointer goes down, wherever that is.
class CursorObject : public engine::SceneComponent {
public:
    float distance = 0.0f;
    engine::Ray ray;
    engine::Vector3 rayPoint;
    float distanceZ = 0.0f;
    engine::ConfigurableEvent<> ClickEvent;

    static void Describe(engine::TypeBuilder<CursorObject>& t);

protected:
    void Update() override;

private:
    bool warnedNoCamera = false;
};

}  // namespace Quirlo::NewClass::Utils::Events
