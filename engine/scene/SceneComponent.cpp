/*
 * Connects a component to the object it sits on, and passes enabling, frame tasks and the
 * cancelling of delayed calls on to the World. The accessors and task calls go through
 * sceneObject, which is null until SceneObject::AddComponent sets it, so a component's constructor
 * must not use them. Tasks are started with the component as their owner, and StopAllTasks names
 * them by that owner.
 */
#include "engine/scene/SceneComponent.h"

#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

SceneComponent::~SceneComponent() = default;

Transform& SceneComponent::GetTransform() const {
    return sceneObject->GetTransform();
}
World& SceneComponent::GetWorld() const {
    return sceneObject->GetWorld();
}
const Time& SceneComponent::GetTime() const {
    return sceneObject->GetWorld().GetTime();
}

void SceneComponent::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // While the object is still being built, or once the component is destroyed, only the flag
    // changes and the World is not told.
    if (destroyed || !sceneObject || !sceneObject->GetScene()) return;
    // Enabling under an inactive object also just keeps the flag, whereas disabling is always
    // passed on from here.
    if (value && sceneObject->ActiveInHierarchy())
        GetWorld().EnableComponent(*this);
    else if (!value)
        GetWorld().DisableComponent(*this);
}

bool SceneComponent::IsActiveAndEnabled() const {
    return enableNotified && !destroyed;
}

void SceneComponent::Update() {
    wantsUpdate = false;
}

TaskHandle SceneComponent::StartTask(FrameTask task) {
    if (destroyed || !sceneObject->GetScene() || !sceneObject->ActiveInHierarchy()) {
        Log::Warning(
            Str("StartTask: '", sceneObject->Path(), "' is inactive, so the task does not start"));
        return {};
    }
    return GetWorld().Tasks().Start(this, std::move(task));
}

void SceneComponent::StopTask(TaskHandle handle) {
    GetWorld().Tasks().Stop(handle);
}

void SceneComponent::StopAllTasks() {
    GetWorld().Tasks().StopAll(this);
}

bool SceneComponent::IsTaskRunning(TaskHandle handle) const {
    return GetWorld().Tasks().IsRunning(handle);
}

void SceneComponent::CancelInvoke() {
    GetWorld().CancelInvokes(*this);
}

SceneObject* SceneObjectOf(Object* o) {
    // A null pointer or an asset fails both casts and gives nullptr.
    if (auto* so = dynamic_cast<SceneObject*>(o)) return so;
    if (auto* c = dynamic_cast<SceneComponent*>(o)) return &c->GetSceneObject();
    return nullptr;
}

}  // namespace engine
