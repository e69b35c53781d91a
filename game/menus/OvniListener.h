#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Tumbalo::NewClass {

// In the screens: hands a pressed button's rectangle to the newest Ovni; nothing without one.
class OvniListener : public engine::SceneComponent {
public:
    void CallButtonPresedEvent(engine::Ref<engine::RectTransform> rectTransform);

    static void Describe(engine::TypeBuilder<OvniListener>& t);
};

}  // namespace Tumbalo::NewClass
