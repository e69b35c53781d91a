#pragma once

#include "engine/scene/SceneComponent.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Tumbalo::NewClass {

// Lets a screen's buttons ask the scene's registry for a language change.
class LanguageListener : public engine::SceneComponent {
public:
    // Nothing without a registry.
    void ChangeLaguage();

    static void Describe(engine::TypeBuilder<LanguageListener>& t);
};

}  // namespace Tumbalo::NewClass
