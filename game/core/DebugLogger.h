#pragma once

#include "engine/scene/SceneComponent.h"

namespace engine {
template <class T>
class TypeBuilder;
}

// Switches the engine's debug log on or off, for the rest of the run, when created.
class DebugLogger : public engine::SceneComponent {
public:
    bool logEnabled = false;

    static void Describe(engine::TypeBuilder<DebugLogger>& t);

protected:
    void Awake() override;
};
