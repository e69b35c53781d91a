/*
 * Builds and edits one node of the scene tree: its active flag, its place under a parent, its
 * components and lookups by path. On an object without a scene, setting the flag or adding a
 * component only records it; in a scene, the World is asked to activate, deactivate or create what
 * the change calls for. An object owns its children and components, while the links back to parent
 * and scene are plain pointers.
 */
#include "engine/scene/SceneObject.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string name, bool withRect)
    : world(&world), name(std::move(name)) {
    if (withRect) {
        auto made = std::make_unique<RectTransform>(*this);
        // Taken before the move, which leaves `made` empty; both members then point at the same
        // transform, and only `transform` owns it.
        rectTransform = made.get();
        transform = std::move(made);
    } else {
        transform = std::make_unique<Transform>(*this);
    }
}

SceneObject::~SceneObject() {
    // Components first: they may still look at the object while they go.
    components.clear();
    children.clear();
}

void SceneObject::WriteLog(std::string text) const {
    Log::Debug(Str(Path(), ": ", text));
}

void SceneObject::SetActive(bool value) {
    if (activeSelf == value || destroyed) return;
    activeSelf = value;
    if (!scene) return;  // still being built: creation comes when it is attached
    // A top-level object counts as having an active parent. Under an inactive parent only
    // activeSelf changes, since the object stays inactive in the hierarchy either way.
    const bool parentActive = parent ? parent->activeInHierarchy : true;
    if (value && parentActive)
        world->Activate(*this);
    else if (!value && activeInHierarchy)
        world->Deactivate(*this);
}

void SceneObject::SetParent(SceneObject* newParent, bool worldPositionStays) {
    if (destroyed || newParent == parent) return;
    if (!scene || (newParent && !newParent->scene)) {
        Log::Error(Str("SetParent: '", name, "' or its new parent is not in a scene yet"));
        return;
    }
    // The walk starts at the new parent itself, so an object is also refused as its own parent.
    // Without this check the parent links could form a loop, and walks such as Path() would not
    // end.
    for (SceneObject* p = newParent; p; p = p->parent) {
        if (p == this) {
            Log::Error(Str("SetParent: '", name, "' cannot be moved under its own descendant '",
                           newParent->Path(), "'"));
            return;
        }
    }
    // Read before the move, because these world values depend on the parent that is about to
    // change.
    const Vector3 worldPosition = transform->Position();
    const Quaternion worldRotation = transform->Rotation();
    const Vector3 worldScale = transform->LossyScale();
    const bool wasActive = activeInHierarchy;

    Scene& targetScene = newParent ? *newParent->scene : *scene;
    world->Insert(newParent, targetScene, world->Detach(*this));

    if (worldPositionStays) {
        transform->SetPosition(worldPosition);
        transform->SetRotation(worldRotation);
        const Vector3 parentScale = newParent ? newParent->transform->LossyScale() : Vector3::One();
        // A world scale of 6 under a parent scale of 2 needs a local scale of 3. A parent scale of
        // 0 cannot be divided out, so the world value is used as it is.
        auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
        transform->SetLocalScale({divide(worldScale.x, parentScale.x),
                                  divide(worldScale.y, parentScale.y),
                                  divide(worldScale.z, parentScale.z)});
    }

    // Compared with the state saved before the move, so going from one active parent to another
    // neither activates nor deactivates the object.
    const bool nowActive = activeSelf && (!newParent || newParent->activeInHierarchy);
    if (nowActive && !wasActive)
        world->Activate(*this);
    else if (!nowActive && wasActive)
        world->Deactivate(*this);
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* at = this;
    for (const std::string& part : Split(path, '/')) {
        // Skipping empty parts means a leading slash does not start at the top of the scene:
        // "/Panel/Title" is still looked up from this object.
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            at = at->parent;
        } else {
            const SceneObject* next = nullptr;
            // Among children of the same name the first live one wins, and the search does not go
            // back to try another if a later part is missing.
            for (const auto& child : at->children)
                if (child->name == part && !child->destroyed) {
                    next = child.get();
                    break;
                }
            at = next;
        }
        // Reached by a name with no match or by ".." above a top-level object.
        if (!at) return nullptr;
    }
    return const_cast<SceneObject*>(at);
}

std::string SceneObject::Path() const {
    std::string path;
    // Climbs to the top, putting each name in front: "/Title" becomes "/Panel/Title".
    for (const SceneObject* o = this; o; o = o->parent)
        path = "/" + o->name + path;
    return path;
}

SceneComponent& SceneObject::AddComponent(std::unique_ptr<SceneComponent> component) {
    SceneComponent& c = *component;
    // Must be set before CreateComponent, as the component reaches its object and world through
    // it.
    c.sceneObject = this;
    components.push_back(std::move(component));
    if (scene && activeInHierarchy && !destroyed) world->CreateComponent(c);
    return c;
}

}  // namespace engine
