#pragma once

#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/scene/Object.h"
#include "engine/tasks/FrameTask.h"

namespace engine {

class Collider2D;
class SceneObject;
class Transform;
class World;
struct Time;

// A behaviour on a scene object. A component overrides only the hooks it needs:
//   Awake      when created (the first time its object is active after loading or creation)
//   OnEnable   each time activated (object active in the hierarchy and component enabled)
//   Start      before its first frame
//   Update     every frame while active and enabled
//   OnDisable  when deactivated
//   OnDestroy  when destroyed (only if it was created)
// A disabled component gets no Update, but its frame tasks go on and pointer and trigger
// notices still reach it. Its frame tasks end when its object is deactivated or destroyed.
class SceneComponent : public Object {
public:
    ~SceneComponent() override;

    SceneObject& GetSceneObject() const { return *sceneObject; }
    Transform& GetTransform() const;
    World& GetWorld() const;
    const Time& GetTime() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyed; }
    // From the moment its own or its object's destruction starts: true already in the OnDisable
    // that destruction brings, so a component can tell going away from being switched off.
    bool IsBeingDestroyed() const { return destroying; }

    template <class T>
    T* GetComponent() const;

    // Starts a frame task owned by this component; it runs at once up to its first wait.
    // On an inactive object nothing starts (and a diagnostic line is logged).
    TaskHandle StartTask(FrameTask task);
    // Starts a task from a callable returning a FrameTask; the callable (and what it captured)
    // is kept alive for as long as the task runs.
    template <class F>
    requires std::is_invocable_r_v<FrameTask, F&> TaskHandle StartTask(F function) {
        return StartTask(RunCallable(std::move(function)));
    }
    void StopTask(TaskHandle handle);
    void StopAllTasks();
    bool IsTaskRunning(TaskHandle handle) const;

    // Calls this component's own bindable operation `operation` (no arguments) after `seconds`
    // of scaled game time. Cancelled only by CancelInvoke or the component's destruction.
    void Invoke(std::string_view operation, float seconds);
    void CancelInvoke();

protected:
    SceneComponent() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base version marks the component as not needing frames; overrides never call it.
    virtual void Update();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // The primary pointer went down over this object's collider / came up after going down on it.
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    // Another 2D collider entered or left this object's 2D trigger.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

private:
    friend class SceneObject;
    friend class World;
    friend struct ComponentDispatch;

    template <class F>
    static FrameTask RunCallable(F f) {
        co_await f();
    }

    SceneObject* sceneObject = nullptr;
    bool enabled = true;
    bool awakened = false;
    bool enableNotified = false;
    bool started = false;
    bool destroyed = false;
    bool destroying = false;
    bool wantsUpdate = true;
};

// The scene object an object stands for: itself, or the one a component sits on.
SceneObject* SceneObjectOf(Object* o);

// How the engine's services reach the protected notices of a component.
struct ComponentDispatch {
    static void PointerDown(SceneComponent& c) { c.OnPointerDown(); }
    static void PointerUp(SceneComponent& c) { c.OnPointerUp(); }
    static void TriggerEnter2D(SceneComponent& c, Collider2D& other) { c.OnTriggerEnter2D(other); }
    static void TriggerExit2D(SceneComponent& c, Collider2D& other) { c.OnTriggerExit2D(other); }
};

}  // namespace engine
