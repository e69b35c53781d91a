#pragma once

#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "engine/scene/SceneObject.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Tumbalo::NewClass::Events::Utils {

// On every press anywhere the UI does not cover, casts the camera ray into the 3D colliders and
// raises TapEvent with the object that was hit, whichever object that is: every TapV2 hears
// every hit press, and its listeners tell by the object passed.
class TapV2 : public engine::SceneComponent {
public:
    class ObjectEvent : public engine::ConfigurableEvent<engine::Ref<engine::SceneObject>> {};

    bool canTap = true;
    ObjectEvent TapEvent;

    bool CanTap() const { return canTap; }
    void SetCanTap(bool value) { canTap = value; }
    // Casts the ray through the pointer now; a ray that hits nothing raises nothing.
    void CallTapEvent();

    static void Describe(engine::TypeBuilder<TapV2>& t);

protected:
    void Update() override;

private:
    bool warnedNoCamera = false;
};

}  // namespace Tumbalo::NewClass::Events::Utils
