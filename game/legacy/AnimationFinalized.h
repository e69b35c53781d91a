#pragma once

#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Tumbalo::OldClass {

// Relays the end of an animation to scene data.
class AnimationFinalized : public engine::SceneComponent {
public:
    engine::ConfigurableEvent<> AnimationFinished;

    void AnimationFinish() { AnimationFinished.Invoke(); }

    static void Describe(engine::TypeBuilder<AnimationFinalized>& t);
};

}  // namespace Tumbalo::OldClass
