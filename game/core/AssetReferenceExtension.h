#pragma once

#include <functional>
#include <utility>

#include "engine/assets/AssetStore.h"
#include "engine/scene/AssetReference.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/tasks/FrameTask.h"

// The result of a reference's load, to `co_await` inside a frame task: it resumes once the load
// is done and gives the loaded asset as a T (nothing when the load failed). The asset pointer is
// for use at once; keep a Ref to hold it across frames.
template <class T>
class AssetLoad {
public:
    explicit AssetLoad(engine::AsyncOperation operation) : operation(std::move(operation)) {}

    bool await_ready() const { return operation.IsDone(); }
    void await_suspend(engine::FrameTask::Handle h) const {
        engine::WaitUntil([op = operation] { return op.IsDone(); }).await_suspend(h);
    }
    T* await_resume() const { return dynamic_cast<T*>(operation.Result()); }

    const engine::AsyncOperation& Operation() const { return operation; }

private:
    engine::AsyncOperation operation;
};

// Loads of asset references as an awaitable or with a completion callback. A reference that
// already holds a load gives that load.
struct AssetReferenceExtension {
    template <class T>
    static AssetLoad<T> LoadAssetAsyncAsTask(engine::AssetStore& assets,
                                             const engine::AssetReference& assetReference) {
        return AssetLoad<T>(assets.LoadReferenceAsync(assetReference));
    }

    // `complete` (if any) is called with the loaded asset, or with nothing when the load failed.
    template <class T>
    static void LoadAssetAsyncAction(engine::AssetStore& assets,
                                     const engine::AssetReference& assetReference,
                                     std::function<void(T*)> complete) {
        engine::AsyncOperation load = assets.LoadReferenceAsync(assetReference);
        if (!complete) return;
        load.OnCompleted([complete = std::move(complete)](const engine::AsyncOperation& done) {
            complete(dynamic_cast<T*>(done.Result()));
        });
    }
};
