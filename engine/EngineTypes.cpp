/*
 * Runs the type registration of each engine area, one after the other, on the first call and
 * returns at once on later ones.
 */
#include "engine/EngineTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/platform/PlatformTypes.h"
#include "engine/reflect/SceneTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/UiTypes.h"

namespace engine {

void RegisterEngineTypes() {
    static bool done = false;
    if (done) return;
    // Set before the calls below, so a nested call returns instead of registering twice.
    done = true;
    RegisterSceneTypes();
    RegisterRenderTypes();
    RegisterAudioTypes();
    RegisterPlatformTypes();
    RegisterPhysicsTypes();
    RegisterUiTypes();
    RegisterTweenTypes();
    RegisterAnimTypes();
}

}  // namespace engine
