#pragma once

#include "engine/scene/SceneComponent.h"

namespace engine {
template <class T>
class TypeBuilder;
}

// On an object created from an asset reference: hands the object back to the asset store two
// seconds (scaled game time) after its first frame, which destroys it and counts it off its
// template.
class DestroyObject : public engine::SceneComponent {
public:
    static constexpr float kReleaseDelay = 2.0f;

    static void Describe(engine::TypeBuilder<DestroyObject>& t);

protected:
    void Start() override;

private:
    void Release();
};
