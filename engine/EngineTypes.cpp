#include "engine/EngineTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneTypes.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

void RegisterEngineTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterSceneTypes();
    RegisterRenderTypes();
    RegisterTweenTypes();
    RegisterAnimTypes();
}

}  // namespace engine
