#include "engine/EngineTypes.h"

#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneTypes.h"

namespace engine {

void RegisterEngineTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterSceneTypes();
    RegisterRenderTypes();
    RegisterPhysicsTypes();
}

}  // namespace engine
