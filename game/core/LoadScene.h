#pragma once

#include <string>

#include "engine/scene/SceneComponent.h"
#include "engine/tasks/FrameTask.h"

namespace engine {
template <class T>
class TypeBuilder;
}

// Hands over to the scene `scenename` three seconds (scaled game time) after it is created:
// a splash or intro scene. Deactivated or destroyed before then, it loads nothing.
class LoadScene : public engine::SceneComponent {
public:
    static constexpr float kPause = 3.0f;

    std::string scenename;

    static void Describe(engine::TypeBuilder<LoadScene>& t);

protected:
    void Awake() override;

private:
    engine::FrameTask LoadAfterPause();
};
