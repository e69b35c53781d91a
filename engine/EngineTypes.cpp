#include "engine/EngineTypes.h"

#include "engine/scene/SceneTypes.h"

namespace engine {

void RegisterEngineTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterSceneTypes();
}

}  // namespace engine
