#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "engine/tasks/FrameTask.h"

namespace engine {
class CanvasGroup;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::NewClass {

// Fades a canvas group's alpha, at once or after a delay. Fades are not kept: one that has
// started runs to its end, while deactivation ends the delays still waiting, so their fades
// never start. Neither operation is public: they run only through scene-data bindings.
class FadeOject : public engine::SceneComponent {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;

    static void Describe(engine::TypeBuilder<FadeOject>& t);

protected:
    void Awake() override;

private:
    void Fade(float value, float time);
    void FadeAfterTime(float value, float time, float afterTime);
    engine::FrameTask FadeLater(float value, float time, float afterTime);
};

}  // namespace Tumbalo::NewClass
