/*
 * Carries out load, create, place, show and delete requests against the world's asset store. The
 * two load methods skip a reference that already holds a load, then start a frame task to wait for
 * the new one. Creating an instance returns nothing to the caller; the new object reports itself.
 * Deleting an instance and releasing a load are separate steps, which lets a template stay loaded
 * without an instance.
 */
#include "game/core/AdressableLoader.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/core/AssetReferenceExtension.h"

// The early return also covers a load still in progress, so two quick requests create one
// instance, not two.
void AdressableLoader::LoadAndSpawn(engine::AssetReference assetReference) {
    engine::AssetStore& assets = GetWorld().Assets();
    if (assets.HasLoad(assetReference)) return;
    // The load starts here, so it is under way even if the wait below cannot run.
    auto load =
        AssetReferenceExtension::LoadAssetAsyncAsTask<engine::Template>(assets, assetReference);
    StartTask(SpawnWhenLoaded(std::move(assetReference), load.Operation()));
}

// Both parameters are taken by value so that they live in the task's own frame; references could
// dangle once the caller has returned. If the load is already done, the wait does not suspend and
// the instance is requested straight away.
engine::FrameTask AdressableLoader::SpawnWhenLoaded(engine::AssetReference assetReference,
                                                    engine::AsyncOperation load) {
    // A failed load still asks for the instance, which then cannot be made.
    co_await AssetLoad<engine::Template>(std::move(load));
    Spawn(assetReference);
}

void AdressableLoader::Load(engine::AssetReference assetReference) {
    engine::AssetStore& assets = GetWorld().Assets();
    if (assets.HasLoad(assetReference)) return;
    auto load =
        AssetReferenceExtension::LoadAssetAsyncAsTask<engine::Template>(assets, assetReference);
    StartTask(AwaitLoad(load.Operation()));
}

// Waits for the load and ignores its result.
engine::FrameTask AdressableLoader::AwaitLoad(engine::AsyncOperation load) {
    co_await AssetLoad<engine::Template>(std::move(load));
}

void AdressableLoader::Spawn(engine::AssetReference assetReference) {
    GetWorld().Assets().InstantiateAsync(assetReference);
}

// An empty or already destroyed object gives a null pointer here, so deleting twice does nothing
// the second time.
void AdressableLoader::DeleteAsset(engine::Ref<engine::SceneObject> go) {
    if (engine::SceneObject* object = go.Get()) GetWorld().Assets().ReleaseInstance(*object);
}

void AdressableLoader::ParentInstance(engine::Ref<engine::Transform> parent,
                                      engine::Ref<engine::Transform> child) {
    if (!parent || !child) {
        // Names one missing side only: with both missing, the message says "parent".
        engine::Log::Warning(
            engine::Str("AdressableLoader.ParentInstance on '", GetSceneObject().Path(), "': the ",
                        parent ? "child" : "parent", " is missing, so nothing is placed"));
        return;
    }
    child->SetParent(parent.Get(), true);
}

void AdressableLoader::EnableAsset(engine::Ref<engine::SceneObject> go, bool value) {
    if (engine::SceneObject* object = go.Get()) object->SetActive(value);
}

void AdressableLoader::Release(engine::AssetReference assetReference) {
    GetWorld().Assets().ReleaseLoad(assetReference);
}

// The instance goes before the load it was made from. The release happens even when there is no
// object to delete.
void AdressableLoader::DeleteAndRelease(engine::AssetReference assetReference,
                                        engine::Ref<engine::SceneObject> go) {
    DeleteAsset(go);
    Release(assetReference);
}

void AdressableLoader::Describe(engine::TypeBuilder<AdressableLoader>& t) {
    using L = AdressableLoader;
    t.Operation("LoadAndSpawn", &L::LoadAndSpawn)
        .Operation("Load", &L::Load)
        .Operation("Spawn", &L::Spawn)
        .Operation("DeleteAsset", &L::DeleteAsset)
        .Operation("ParentInstance", &L::ParentInstance)
        .Operation("EnableAsset", &L::EnableAsset)
        .Operation("Release", &L::Release)
        .Operation("DeleteAndRelease", &L::DeleteAndRelease);
}
