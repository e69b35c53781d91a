#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
class RawImage;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::OldClass {

// Slides a repeating picture sideways: its window on the picture moves `speed` picture widths a
// second.
class ScrollBackground : public engine::SceneComponent {
public:
    float speed = 0.0f;
    engine::Ref<engine::RawImage> image;

    static void Describe(engine::TypeBuilder<ScrollBackground>& t);

protected:
    void Update() override;
};

}  // namespace Tumbalo::OldClass
