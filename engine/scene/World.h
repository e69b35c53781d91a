#pragma once

// The runtime root: clocks, scenes and their objects, the object lifecycle, frame tasks,
// delayed invocations, services and the frame loop.
//
//   Objects      CreateObject, Destroy, Instantiate, DontDestroyOnLoad
//   Searches     FindFirstObjectByType, FindObjectsByType, FindAllLoaded, FindActiveObject
//   Frame loop   Step (one frame with a fixed step), StepSeconds, StepLive
//   Services     GetService<S>, AddPhaseHook

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/Diagnostics.h"
#include "engine/base/Time.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/WorldLoader.h"
#include "engine/tasks/TaskScheduler.h"

namespace engine {

class AssetStore;
class DataAsset;
class Scene;
class SceneManager;

// The frame steps services hook into, in frame order (docs/ARCHITECTURE.md, "Frame order").
enum class FramePhase { Input, Tween, Physics, Render };

// The surface frames are drawn on, in pixels: the window, or the offscreen image of a
// headless run.
struct Screen {
    int width = 1920;
    int height = 1080;
};

// A long-lived engine service owned by the world (tweens, audio, physics, UI...).
class WorldService {
public:
    virtual ~WorldService() = default;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The most recent world alive, for the static accessors of game code that have no world at
    // hand (SingletonDataAsset::Instance). Engine code is handed its world; with two worlds alive
    // this is only ever the newer one.
    static World* Current();

    Screen& GetScreen() { return screen; }
    const Screen& GetScreen() const { return screen; }
    Time& GetTime() { return time; }
    const Time& GetTime() const { return time; }
    TaskScheduler& Tasks() { return tasks; }
    // Made on first use; defined beside the loaders (engine/assets), which this layer does not
    // include.
    SceneManager& Scenes();
    AssetStore& Assets();
    Diagnostics& GetDiagnostics() { return diagnostics; }
    const Diagnostics& GetDiagnostics() const { return diagnostics; }

    // ---- Services -------------------------------------------------------------------------
    // Created on first use with `S(World&)`; destroyed after every scene is gone.
    template <class S>
    S& GetService() {
        static_assert(std::is_base_of_v<WorldService, S>);
        auto it = services.find(typeid(S));
        if (it != services.end()) return static_cast<S&>(*it->second);
        auto service = std::make_unique<S>(*this);
        S& ref = *service;
        services.emplace(typeid(S), std::move(service));
        serviceOrder.push_back(typeid(S));
        return ref;
    }
    template <class S>
    S* FindService() const {
        auto it = services.find(typeid(S));
        return it == services.end() ? nullptr : static_cast<S*>(it->second.get());
    }
    int AddPhaseHook(FramePhase phase, std::function<void()> hook);
    void RemovePhaseHook(int id);

    // ---- Objects --------------------------------------------------------------------------
    // A new live object under `parent`, or at the top of the active scene.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr,
                              bool withRect = false);
    // Where a new object under `parent` goes: the parent's scene, else the active one, else a
    // new scene.
    Scene& SceneFor(SceneObject* parent);
    // An object that belongs to no scene yet, for loaders: its components are not created
    // until it is attached with AttachRoot.
    std::unique_ptr<SceneObject> CreateDetachedObject(std::string name, bool withRect = false);
    void AddDetachedChild(SceneObject& parent, std::unique_ptr<SceneObject> child);
    // Puts a detached tree into a scene (under `parent` when given) and creates it if active.
    SceneObject& AttachRoot(Scene& scene, std::unique_ptr<SceneObject> root,
                            SceneObject* parent = nullptr);
    // Puts the top-level objects of a loaded file into a scene, then creates them in order:
    // every object is in place (and found by searches) before the first Awake.
    void AttachRoots(Scene& scene, std::vector<std::unique_ptr<SceneObject>> roots);

    // Takes effect at once: OnDisable/OnDestroy run, searches stop finding the object and every
    // Ref to it reads empty. Memory is reclaimed at the end of the frame.
    void Destroy(SceneObject& object);
    void Destroy(SceneComponent& component);
    // Clones an object tree with the fields of its registered components; references inside
    // the tree point at the copies.
    SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr,
                             bool worldPositionStays = false);
    // Moves the object's top-level ancestor to the persistent scene.
    void DontDestroyOnLoad(SceneObject& object);

    // ---- Scenes ---------------------------------------------------------------------------
    Scene& CreateScene(std::string name, std::string file);
    // Destroys a scene's objects and removes it from the loaded scenes.
    void UnloadScene(Scene& scene);
    // Loaded scenes in search order: the persistent scene first, then in load order.
    std::vector<Scene*> LoadedScenes() const;
    Scene* ActiveScene() const { return activeScene; }
    void SetActiveScene(Scene* scene) { activeScene = scene; }
    Scene* FindScene(std::string_view name) const;

    // ---- Searches -------------------------------------------------------------------------
    // Visits the components of the loaded scenes depth-first; `visit` returns false to stop.
    void ForEachComponent(bool includeInactive,
                          const std::function<bool(SceneComponent&)>& visit) const;
    template <class T>
    T* FindFirstObjectByType() const {
        T* found = nullptr;
        ForEachComponent(false, [&](SceneComponent& c) {
            found = ComponentCast<T>(&c);
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsByType(bool includeInactive = false) const {
        std::vector<T*> found;
        ForEachComponent(includeInactive, [&](SceneComponent& c) {
            if (auto* t = ComponentCast<T>(&c)) found.push_back(t);
            return true;
        });
        return found;
    }
    // Everything loaded, active or not, in scenes or not: components and data assets.
    template <class T>
    std::vector<T*> FindAllLoaded() const {
        std::vector<T*> found;
        if constexpr (std::is_base_of_v<SceneComponent, T>) {
            found = FindObjectsByType<T>(true);
        } else {
            for (Object* o : LoadedAssets())
                if (auto* t = dynamic_cast<T*>(o)) found.push_back(t);
        }
        return found;
    }
    SceneObject* FindActiveObject(std::string_view name) const;

    // ---- Frame loop -----------------------------------------------------------------------
    void Step(float deltaTime);
    // Steps whole frames of `deltaTime` until `seconds` have passed.
    void StepSeconds(double seconds, float deltaTime);
    // A live frame: the measured step, capped at Time::maximumDeltaTime.
    void StepLive(double measuredSeconds);
    // True while something still needs frames to run: a task waiting, a pending load, a
    // running service. The live loop sleeps when nothing does.
    bool HasScheduledWork() const;
    // Real seconds until the next frame has something to do (a task or delayed call coming due);
    // 0 when the next frame must run at once.
    double SecondsUntilNextDue() const;
    void AddWorkProbe(std::function<bool()> probe) { workProbes.push_back(std::move(probe)); }

    // Delayed calls of a component's own operation (SceneComponent::Invoke).
    void ScheduleInvoke(SceneComponent& component, std::function<void(SceneComponent&)> call,
                        float seconds);
    void CancelInvokes(const SceneComponent& component);

private:
    friend class SceneObject;
    friend class SceneComponent;

    void BeginFrame(float unscaledDelta);
    void RunPhase(FramePhase phase);
    void RunStartsAndUpdates();
    void RunInvokes();
    void EndFrame();

    // Lifecycle walks.
    void SetHierarchyActive(SceneObject& object, bool active);
    void RunCreation(SceneObject& object);
    void CreateComponent(SceneComponent& component);
    void EnableComponent(SceneComponent& component);
    void DisableComponent(SceneComponent& component);
    void Activate(SceneObject& object);
    // Creates a just-placed object if it is active in the hierarchy.
    void ActivateIfShown(SceneObject& object);
    void Deactivate(SceneObject& object);
    void DestroyComponentNow(SceneComponent& component);
    std::unique_ptr<SceneObject> Detach(SceneObject& object);
    void Insert(SceneObject* newParent, Scene& scene, std::unique_ptr<SceneObject> object);
    void Reclaim();
    std::vector<Object*> LoadedAssets() const;  // defined beside the asset store
    bool LoadsPending() const {
        return (assets && assets->HasPending()) || (scenes && scenes->HasPending());
    }

    Screen screen;
    Time time;
    TaskScheduler tasks;
    Diagnostics diagnostics;
    // The asset store outlives every service (they may hold its assets).
    std::unique_ptr<WorldLoader> assets;
    std::unique_ptr<WorldLoader> scenes;

    std::vector<std::unique_ptr<Scene>> loadedScenes;  // in load order
    Scene* persistentScene = nullptr;
    Scene* activeScene = nullptr;
    int nextSceneHandle = 1;

    std::vector<SceneComponent*> startQueue;
    std::vector<SceneComponent*> updatables;
    bool componentListsDirty = false;

    struct PendingInvoke {
        Ref<SceneComponent> target;
        std::function<void(SceneComponent&)> call;  // empty once run or cancelled
        double due;
        std::int64_t frame;
    };
    std::vector<PendingInvoke> invokes;

    std::vector<std::unique_ptr<SceneObject>> objectGraveyard;
    std::vector<std::unique_ptr<SceneComponent>> componentGraveyard;
    std::vector<std::unique_ptr<Scene>> sceneGraveyard;

    struct PhaseHook {
        int id;
        FramePhase phase;
        std::function<void()> hook;
    };
    std::vector<PhaseHook> phaseHooks;
    int nextHookId = 1;
    std::vector<std::function<bool()>> workProbes;

    std::unordered_map<std::type_index, std::unique_ptr<WorldService>> services;
    std::vector<std::type_index> serviceOrder;
    World* previousCurrent = nullptr;
};

}  // namespace engine
