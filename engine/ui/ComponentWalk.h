#pragma once

#include "engine/scene/ComponentCast.h"
#include "engine/scene/SceneComponent.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// Calls `visit` with each live component of type T on `object`, in order. The UI walks its
// canvases every render step; this spares them a list per object and type.
template <class T, class F>
void ForEachComponentOf(const SceneObject& object, F&& visit) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        SceneComponent& c = object.ComponentAt(i);
        if (c.IsDestroyed()) continue;
        if (T* t = ComponentCast<T>(&c)) visit(*t);
    }
}

}  // namespace engine
