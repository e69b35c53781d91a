#pragma once

#include "engine/base/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "engine/tween/TweenSequence.h"

namespace engine {
class Button;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::NewClass {

// A button's press feedback: a punch of its own scale during which the button cannot be
// pressed; it is pressable again when the punch ends, unless `noReset`. Nothing guards against
// a second Animated during a punch: a second punch starts beside the first.
class StressSquashAnimation : public engine::SceneComponent {
public:
    engine::Vector3 punch;
    float duration = 0.0f;
    float elasticy = 0.0f;
    int vibrato = 0;
    // Without one, the button of this object, taken when created.
    engine::Ref<engine::Button> button;
    bool noReset = false;
    engine::Ref<engine::Transform> myTransform;
    engine::TweenSequence s;

    void Animated();
    // Ends the feedback: the button is pressable again unless `noReset`. The scale is not
    // touched.
    void ResetScale();

    static void Describe(engine::TypeBuilder<StressSquashAnimation>& t);

protected:
    void Awake() override;
};

}  // namespace Tumbalo::NewClass
