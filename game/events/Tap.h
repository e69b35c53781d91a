#pragma once

#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Tumbalo::NewClass::Events::Utils {

// Raises TapEvent when the pointer goes down on its object's collider, and logs the object's
// name. Only `canTap` or deactivating the object blocks it: the press notice comes to a
// disabled component too.
class Tap : public engine::SceneComponent {
public:
    bool canTap = true;
    engine::ConfigurableEvent<> TapEvent;

    bool CanTap() const { return canTap; }
    void SetCanTap(bool value) { canTap = value; }

    static void Describe(engine::TypeBuilder<Tap>& t);

protected:
    void OnPointerDown() override;
};

}  // namespace Tumbalo::NewClass::Events::Utils
