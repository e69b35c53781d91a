#pragma once

#include "engine/scene/AssetReference.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/FrameTask.h"

namespace engine {
template <class T>
class TypeBuilder;
}

// Does what the AdressableEvents hub names: its operations match the hub's event types, and
// scene data binds one to the other. Loads and instance creation complete on later frames.
class AdressableLoader : public engine::SceneComponent {
public:
    // Loads the reference's template and creates one instance once it is loaded; nothing at
    // all when the reference already holds a load (finished or in progress).
    void LoadAndSpawn(engine::AssetReference assetReference);
    // Loads the reference's template if it holds no load; nothing else.
    void Load(engine::AssetReference assetReference);
    // Asks for one more instance at the top of the current scene; the instance announces itself
    // through its own AdressableEventsListener.
    void Spawn(engine::AssetReference assetReference);
    // Destroys a created instance and counts it off its template; nothing without an object.
    void DeleteAsset(engine::Ref<engine::SceneObject> go);
    // Puts `child` under `parent`, keeping its world placement.
    void ParentInstance(engine::Ref<engine::Transform> parent,
                        engine::Ref<engine::Transform> child);
    void EnableAsset(engine::Ref<engine::SceneObject> go, bool value);
    // Releases the reference's own load.
    void Release(engine::AssetReference assetReference);
    void DeleteAndRelease(engine::AssetReference assetReference,
                          engine::Ref<engine::SceneObject> go);

    static void Describe(engine::TypeBuilder<AdressableLoader>& t);

private:
    engine::FrameTask SpawnWhenLoaded(engine::AssetReference assetReference,
                                      engine::AsyncOperation load);
    engine::FrameTask AwaitLoad(engine::AsyncOperation load);
};
