#pragma once

#include "engine/scene/SceneComponent.h"

namespace engine {
template <class T>
class TypeBuilder;
}

// Sets up the animation service when created, with the settings every animation of the game
// relies on: finished animations never recycled, safe mode on, errors only in the log. Other
// components asking for the same set-up later change nothing.
class TweenInitializer : public engine::SceneComponent {
public:
    static void Describe(engine::TypeBuilder<TweenInitializer>& t);

protected:
    void Awake() override;
};
