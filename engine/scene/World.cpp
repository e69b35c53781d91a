/*
 * Runs the frame loop and the object lifecycle over the loaded scenes. A step advances the clocks,
 * runs starts, updates, delayed calls and phase hooks in a fixed order, then reclaims memory and
 * lets the loaders work. Objects enter a scene through Insert, after which the creation walk calls
 * Awake and OnEnable; Start waits for the next pass over the start queue. Objects destroyed in a
 * scene are flagged at once but kept in graveyards, so raw pointers in the queues and on the call
 * stack stay readable until Reclaim. Callbacks may change the lists being walked, which is why
 * loops around them use indexes and recheck state.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Built on the first call, so a world constructed during static initialisation finds the list
// ready. Worlds stand in construction order, newest last.
std::vector<World*>& LiveWorlds() {
    static std::vector<World*> worlds;
    return worlds;
}

// Appends the object itself first and then its descendants, so a parent comes before its children
// in each walk over the result.
void CollectSubtree(SceneObject& object, std::vector<SceneObject*>& out) {
    out.push_back(&object);
    for (int i = 0; i < object.ChildCount(); ++i)
        CollectSubtree(object.Child(i), out);
}

}  // namespace

World::World() : tasks(time) {
    LiveWorlds().push_back(this);
}

World::~World() {
    // Scenes go the way an unload goes (OnDisable, OnDestroy), then the services that served them.
    while (!loadedScenes.empty())
        UnloadScene(*loadedScenes.back());
    tasks.StopEverything();
    invokes.clear();
    // Frees the destroyed objects while the services and loaders still exist, since component
    // destructors run here.
    Reclaim();
    // GetService records a service only after its constructor returns, so a service fetched inside
    // another's constructor stands earlier in the order. Going backwards destroys the dependent
    // one first.
    for (auto it = serviceOrder.rbegin(); it != serviceOrder.rend(); ++it)
        services.erase(*it);
    scenes.reset();
    assets.reset();
    std::erase(LiveWorlds(), this);
}

World* World::Current() {
    return LiveWorlds().empty() ? nullptr : LiveWorlds().back();
}

int World::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    phaseHooks.push_back({nextHookId, phase, std::move(hook)});
    return nextHookId++;
}

// Empties the slot instead of erasing it, because RunPhase may be walking the list by index. An
// unknown id does nothing.
void World::RemovePhaseHook(int id) {
    for (auto& h : phaseHooks)
        if (h.id == id) h.hook = nullptr;
}

// ---- Objects ----------------------------------------------------------------------------------

Scene& World::SceneFor(SceneObject* parent) {
    if (parent) return *parent->scene;
    return activeScene ? *activeScene : CreateScene("Untitled", "");
}

void World::ActivateIfShown(SceneObject& object) {
    if (object.activeSelf && (!object.parent || object.parent->activeInHierarchy)) Activate(object);
}

SceneObject& World::CreateObject(std::string name, SceneObject* parent, bool withRect) {
    std::unique_ptr<SceneObject> object(new SceneObject(*this, std::move(name), withRect));
    SceneObject& ref = *object;
    Insert(parent, SceneFor(parent), std::move(object));
    ActivateIfShown(ref);
    return ref;
}

std::unique_ptr<SceneObject> World::CreateDetachedObject(std::string name, bool withRect) {
    return std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name), withRect));
}

void World::AddDetachedChild(SceneObject& parent, std::unique_ptr<SceneObject> child) {
    child->parent = &parent;
    parent.children.push_back(std::move(child));
}

SceneObject& World::AttachRoot(Scene& scene, std::unique_ptr<SceneObject> root,
                               SceneObject* parent) {
    SceneObject& ref = *root;
    Insert(parent, parent ? *parent->scene : scene, std::move(root));
    ActivateIfShown(ref);
    return ref;
}

// The activity flags of all roots are set before the first creation walk, so an Awake in the first
// root already sees the last one as active. An Awake may also destroy or deactivate a later root,
// hence the second check.
void World::AttachRoots(Scene& scene, std::vector<std::unique_ptr<SceneObject>> roots) {
    std::vector<SceneObject*> placed;
    for (auto& root : roots) {
        placed.push_back(root.get());
        Insert(nullptr, scene, std::move(root));
    }
    for (SceneObject* root : placed)
        if (root->activeSelf) SetHierarchyActive(*root, true);
    for (SceneObject* root : placed)
        if (!root->destroyed && root->activeInHierarchy) RunCreation(*root);
}

// The object must be in its parent's list, or in its scene's roots when it has no parent. Its
// scene pointer is left as it was; Insert compares against it to decide whether the subtree needs
// updating.
std::unique_ptr<SceneObject> World::Detach(SceneObject& object) {
    auto& list = object.parent ? object.parent->children : object.scene->roots;
    auto it = std::find_if(list.begin(), list.end(), [&](const std::unique_ptr<SceneObject>& p) {
        return p.get() == &object;
    });
    std::unique_ptr<SceneObject> owned = std::move(*it);
    list.erase(it);
    object.parent = nullptr;
    return owned;
}

void World::Insert(SceneObject* newParent, Scene& scene, std::unique_ptr<SceneObject> object) {
    SceneObject& ref = *object;
    ref.parent = newParent;
    if (newParent)
        newParent->children.push_back(std::move(object));
    else
        scene.roots.push_back(std::move(object));
    // A subtree shares one scene, so checking its top is enough. Moving within the same scene
    // skips the walk; a detached tree has no scene yet and takes it.
    if (ref.scene != &scene) {
        std::vector<SceneObject*> subtree;
        CollectSubtree(ref, subtree);
        for (SceneObject* o : subtree)
            o->scene = &scene;
    }
}

// Moves the whole tree without any lifecycle calls, as its active state does not change. Detached,
// destroyed and already persistent trees are left alone.
void World::DontDestroyOnLoad(SceneObject& object) {
    SceneObject* root = &object;
    while (root->parent)
        root = root->parent;
    if (!root->scene || root->scene->persistent || root->destroyed) return;
    if (!persistentScene) {
        auto scene = std::make_unique<Scene>("DontDestroyOnLoad", "", nextSceneHandle++, true);
        persistentScene = scene.get();
        // Placed at the front so searches reach it first, and so the destructor, which unloads
        // from the back, leaves it until last.
        loadedScenes.insert(loadedScenes.begin(), std::move(scene));
    }
    Insert(nullptr, *persistentScene, Detach(*root));
}

// ---- Lifecycle ----------------------------------------------------------------------------------

void World::SetHierarchyActive(SceneObject& object, bool active) {
    object.activeInHierarchy = active;
    for (auto& child : object.children)
        if (child->activeSelf && child->activeInHierarchy != active)
            SetHierarchyActive(*child, active);
}

void World::Activate(SceneObject& object) {
    SetHierarchyActive(object, true);
    RunCreation(object);
}

// Creates the object's components before its children. An Awake or OnEnable may destroy or
// deactivate this object, so the walk checks after each call and stops. Indexes stay usable when a
// callback adds components or children.
void World::RunCreation(SceneObject& object) {
    if (object.destroyed || !object.activeInHierarchy) return;
    for (std::size_t i = 0; i < object.components.size(); ++i) {
        CreateComponent(*object.components[i]);
        if (object.destroyed || !object.activeInHierarchy) return;
    }
    for (std::size_t i = 0; i < object.children.size(); ++i) {
        RunCreation(*object.children[i]);
        if (object.destroyed || !object.activeInHierarchy) return;
    }
}

// Awake runs once in a component's life, while OnEnable can run again after each OnDisable. The
// flags are set before the callbacks, so a nested call from inside Awake or OnEnable does not run
// the same one twice.
void World::CreateComponent(SceneComponent& c) {
    if (c.destroyed) return;
    if (!c.awakened) {
        c.awakened = true;
        startQueue.push_back(&c);
        updatables.push_back(&c);
        c.Awake();
        // Awake may have destroyed the component or switched its object off; OnEnable must then
        // not run.
        if (c.destroyed || !c.sceneObject->activeInHierarchy) return;
    }
    if (c.enabled && !c.enableNotified) {
        c.enableNotified = true;
        c.OnEnable();
    }
}

void World::EnableComponent(SceneComponent& c) {
    if (c.destroyed || !c.sceneObject->activeInHierarchy) return;
    if (!c.awakened) {
        CreateComponent(c);
    } else if (!c.enableNotified) {
        c.enableNotified = true;
        c.OnEnable();
    }
}

// enableNotified pairs the callbacks: OnDisable runs only after a matching OnEnable, and a second
// call does nothing.
void World::DisableComponent(SceneComponent& c) {
    if (!c.enableNotified) return;
    c.enableNotified = false;
    c.OnDisable();
}

// Flags are cleared on the whole subtree before the first OnDisable, so callbacks see a consistent
// inactive tree. Objects that were already inactive are left out, as their components have no
// OnDisable due.
void World::Deactivate(SceneObject& object) {
    std::vector<SceneObject*> affected;
    std::vector<SceneObject*> subtree;
    CollectSubtree(object, subtree);
    for (SceneObject* o : subtree)
        if (o->activeInHierarchy) affected.push_back(o);
    for (SceneObject* o : affected)
        o->activeInHierarchy = false;
    for (SceneObject* o : affected) {
        for (std::size_t i = 0; i < o->components.size(); ++i) {
            SceneComponent& c = *o->components[i];
            if (c.destroyed) continue;
            DisableComponent(c);
            tasks.StopAll(&c);
        }
    }
}

void World::Destroy(SceneObject& object) {
    if (object.destroyed) return;
    if (!object.scene) {
        // A detached tree belongs to its loader; it was never created, so nothing runs.
        object.destroyed = true;
        return;
    }
    std::vector<SceneObject*> subtree;
    CollectSubtree(object, subtree);
    // Marked across the whole subtree before any callback, so OnDisable and OnDestroy can tell a
    // teardown from a plain deactivation.
    for (SceneObject* o : subtree)
        for (const auto& c : o->components)
            c->destroying = true;
    if (object.activeInHierarchy) Deactivate(object);
    // Set only after Deactivate, and on all objects before the first OnDestroy, so no callback
    // finds a half-destroyed tree looking alive.
    for (SceneObject* o : subtree)
        o->destroyed = true;
    for (SceneObject* o : subtree)
        for (std::size_t i = 0; i < o->components.size(); ++i)
            DestroyComponentNow(*o->components[i]);
    for (SceneObject* o : subtree)
        o->Unregister();
    // Owning the top object keeps its children and components alive too, until Reclaim empties the
    // graveyard.
    objectGraveyard.push_back(Detach(object));
}

// Shared by both Destroy overloads. OnDestroy is skipped for a component that never had its Awake.
// The component's memory stays, and the dirty flag makes Reclaim drop its raw pointers from the
// start and update lists.
void World::DestroyComponentNow(SceneComponent& c) {
    if (c.destroyed) return;
    c.destroying = true;
    DisableComponent(c);
    tasks.StopAll(&c);
    if (c.awakened) c.OnDestroy();
    c.destroyed = true;
    CancelInvokes(c);
    c.Unregister();
    componentListsDirty = true;
}

void World::Destroy(SceneComponent& component) {
    if (component.destroyed) return;
    SceneObject& owner = *component.sceneObject;
    DestroyComponentNow(component);
    auto& list = owner.components;
    auto it = std::find_if(list.begin(), list.end(), [&](const std::unique_ptr<SceneComponent>& p) {
        return p.get() == &component;
    });
    // Searched again after the callbacks, which may have changed the list.
    if (it != list.end()) {
        componentGraveyard.push_back(std::move(*it));
        list.erase(it);
    }
}

// ---- Scenes -------------------------------------------------------------------------------------

Scene& World::CreateScene(std::string name, std::string file) {
    auto scene =
        std::make_unique<Scene>(std::move(name), std::move(file), nextSceneHandle++, false);
    Scene& ref = *scene;
    loadedScenes.push_back(std::move(scene));
    if (!activeScene) activeScene = &ref;
    return ref;
}

// Destroy detaches each root from the list, so the loop takes the front one until none is left,
// including roots added by callbacks. If the active scene goes, the last loaded scene that is not
// persistent takes over: with A, B and C loaded and C active, unloading C makes B active.
void World::UnloadScene(Scene& scene) {
    while (!scene.roots.empty())
        Destroy(*scene.roots.front());
    auto it = std::find_if(loadedScenes.begin(), loadedScenes.end(),
                           [&](const std::unique_ptr<Scene>& s) { return s.get() == &scene; });
    if (it == loadedScenes.end()) return;
    sceneGraveyard.push_back(std::move(*it));
    loadedScenes.erase(it);
    if (persistentScene == &scene) persistentScene = nullptr;
    if (activeScene == &scene) {
        activeScene = nullptr;
        for (auto rit = loadedScenes.rbegin(); rit != loadedScenes.rend(); ++rit)
            if (!(*rit)->persistent) {
                activeScene = rit->get();
                break;
            }
    }
}

std::vector<Scene*> World::LoadedScenes() const {
    std::vector<Scene*> list;
    for (const auto& s : loadedScenes)
        list.push_back(s.get());
    return list;
}

Scene* World::FindScene(std::string_view name) const {
    for (const auto& s : loadedScenes)
        if (!s->persistent && s->name == name) return s.get();
    return nullptr;
}

// ---- Searches -----------------------------------------------------------------------------------

void World::ForEachComponent(bool includeInactive,
                             const std::function<bool(SceneComponent&)>& visit) const {
    // A plain recursive function: the render step walks every object a frame.
    struct Walk {
        static bool Object(SceneObject& o, bool includeInactive,
                           const std::function<bool(SceneComponent&)>& visit) {
            // Returning true here means carry on with the next sibling; the skipped object's
            // children are not visited either. False ends the entire search.
            if (o.destroyed || (!includeInactive && !o.activeInHierarchy)) return true;
            for (std::size_t i = 0; i < o.components.size(); ++i) {
                SceneComponent& c = *o.components[i];
                if (!c.destroyed && !visit(c)) return false;
            }
            for (std::size_t i = 0; i < o.children.size(); ++i)
                if (!Object(*o.children[i], includeInactive, visit)) return false;
            return true;
        }
    };
    for (std::size_t s = 0; s < loadedScenes.size(); ++s) {
        const Scene& scene = *loadedScenes[s];
        for (std::size_t r = 0; r < scene.roots.size(); ++r)
            if (!Walk::Object(*scene.roots[r], includeInactive, visit)) return;
    }
}

// Parents are tested before children, and with duplicate names the first in scene order wins. An
// inactive object hides its whole subtree.
SceneObject* World::FindActiveObject(std::string_view name) const {
    SceneObject* found = nullptr;
    const std::function<bool(SceneObject&)> walk = [&](SceneObject& o) {
        if (o.destroyed || !o.activeInHierarchy) return true;
        if (o.name == name) {
            found = &o;
            return false;
        }
        for (auto& child : o.children)
            if (!walk(*child)) return false;
        return true;
    };
    for (const auto& scene : loadedScenes)
        for (auto& root : scene->roots)
            if (!walk(*root)) return found;
    return found;
}

// ---- Frames -------------------------------------------------------------------------------------

void World::Step(float deltaTime) {
    BeginFrame(deltaTime);
    RunPhase(FramePhase::Input);
    RunStartsAndUpdates();
    tasks.ResumeFrameWaits();
    RunInvokes();
    RunPhase(FramePhase::Tween);
    RunPhase(FramePhase::Physics);
    RunPhase(FramePhase::Render);
    tasks.ResumeEndOfFrameWaits();
    EndFrame();
}

void World::StepSeconds(double seconds, float deltaTime) {
    // Rounds up to whole frames: 1.1 seconds at 0.25 is 4.4 and gives 5. The small subtraction
    // absorbs floating-point error, so a quotient of 4.0000001 gives 4 frames, not 5. The step
    // must be above zero.
    const auto frames = static_cast<long>(std::ceil(seconds / deltaTime - 1e-6));
    for (long i = 0; i < frames; ++i)
        Step(deltaTime);
}

// A long pause is cut to the maximum step, and a negative measurement becomes a frame of zero
// length.
void World::StepLive(double measuredSeconds) {
    const double capped = std::min(measuredSeconds, static_cast<double>(time.maximumDeltaTime));
    Step(static_cast<float>(std::max(capped, 0.0)));
}

bool World::HasScheduledWork() const {
    if (tasks.Count() > 0 || !invokes.empty() || LoadsPending()) return true;
    for (const auto& probe : workProbes)
        if (probe()) return true;
    return false;
}

double World::SecondsUntilNextDue() const {
    if (LoadsPending()) return 0.0;
    for (const auto& probe : workProbes)
        if (probe()) return 0.0;
    double soonest = tasks.SecondsUntilNextResume();
    // Due times are on the scaled clock, so dividing converts them to real seconds: 3 seconds
    // ahead at a scale of 0.5 is 6 real seconds. At scale 0 that clock stands still and no delayed
    // call can come due.
    for (const auto& invoke : invokes)
        if (invoke.call && time.timeScale > 0)
            soonest = std::min(soonest, (invoke.due - time.time) / time.timeScale);
    return std::max(soonest, 0.0);
}

// At a time scale of 0.5, a step of 0.02 moves the scaled clock by 0.01 and the unscaled one by
// 0.02. The frame count rises before anything else runs, which RunInvokes relies on.
void World::BeginFrame(float unscaledDelta) {
    time.unscaledDeltaTime = unscaledDelta;
    time.deltaTime = unscaledDelta * time.timeScale;
    time.time += time.deltaTime;
    time.unscaledTime += unscaledDelta;
    ++time.frameCount;
}

void World::RunPhase(FramePhase phase) {
    // The count is fixed up front, so a hook added during this phase is not called until a later
    // one.
    const std::size_t count = phaseHooks.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (phaseHooks[i].phase != phase || !phaseHooks[i].hook) continue;
        auto hook = phaseHooks[i].hook;  // a hook may add hooks while it runs
        hook();
    }
}

// Finished entries are set to null and erased after each loop, which keeps indexes steady while
// callbacks append. The start loop reads the size anew each time; the update loop fixes it, so
// components created by an Update wait for the next frame.
void World::RunStartsAndUpdates() {
    // Start comes before the first Update; components enabled during this pass start in it too.
    for (std::size_t i = 0; i < startQueue.size(); ++i) {
        SceneComponent* c = startQueue[i];
        if (!c) continue;
        if (c->destroyed || c->started) {
            startQueue[i] = nullptr;
            continue;
        }
        if (!c->enableNotified) continue;  // waits until it is enabled and active
        c->started = true;
        startQueue[i] = nullptr;
        c->Start();
    }
    std::erase(startQueue, nullptr);

    const std::size_t count = updatables.size();
    for (std::size_t i = 0; i < count; ++i) {
        SceneComponent* c = updatables[i];
        if (!c) continue;
        if (c->destroyed || !c->wantsUpdate) {
            updatables[i] = nullptr;
            continue;
        }
        if (!c->enableNotified || !c->started) continue;
        c->Update();
        if (!c->wantsUpdate) updatables[i] = nullptr;
    }
    std::erase(updatables, nullptr);
}

void World::ScheduleInvoke(SceneComponent& component, std::function<void(SceneComponent&)> call,
                           float seconds) {
    invokes.push_back(
        {Ref<SceneComponent>(component), std::move(call), time.time + seconds, time.frameCount});
}

// Only empties the calls, so it may be used from inside a running invoke; RunInvokes erases the
// entries later.
void World::CancelInvokes(const SceneComponent& component) {
    for (auto& invoke : invokes)
        if (invoke.target.Get() == &component) invoke.call = nullptr;
}

void World::RunInvokes() {
    const std::size_t count = invokes.size();
    for (std::size_t i = 0; i < count; ++i) {
        PendingInvoke& p = invokes[i];
        // A call never runs in the frame that scheduled it: one with zero delay from frame 7 runs
        // in frame 8 at the earliest. The tolerance lets a call due at 2.0 run when rounding
        // leaves the clock at 1.999995.
        if (!p.call || p.frame >= time.frameCount || time.time + 1e-5 < p.due) continue;
        // Taken out first: the call may schedule more invokes and move the list.
        const auto call = std::exchange(p.call, nullptr);
        if (SceneComponent* target = p.target.Get()) call(*target);
    }
    std::erase_if(invokes, [](const PendingInvoke& p) { return !p.call || !p.target; });
}

// Loaders run last, so what they bring in appears between frames and not in the middle of a phase.
void World::EndFrame() {
    Reclaim();
    if (assets) assets->ProcessDue();
    if (scenes) scenes->ProcessDue();
}

void World::Reclaim() {
    if (!componentListsDirty && objectGraveyard.empty() && componentGraveyard.empty() &&
        sceneGraveyard.empty())
        return;
    auto gone = [](SceneComponent* c) { return c && c->destroyed; };
    // The lists must be cleaned before the graveyards are emptied, because the test reads the
    // destroyed flag from the component's own memory.
    std::erase_if(startQueue, gone);
    std::erase_if(updatables, gone);
    componentListsDirty = false;
    componentGraveyard.clear();
    objectGraveyard.clear();
    sceneGraveyard.clear();
}

}  // namespace engine
