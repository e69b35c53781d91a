#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Assert.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneComponent.h"

namespace engine {

class RectTransform;
class Scene;
class Transform;
class TypeInfo;
class World;

// A node of a scene: a name, an active flag, a transform (optionally with a rectangle part),
// ordered children and components. Objects are created and destroyed through the World.
class SceneObject final : public Object {
public:
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);
    bool IsDestroyed() const { return destroyed; }
    // Writes "<path>: <text>" to the debug log: bound in scene data as "Log", so an author can
    // see an event fire (in the trace, with --log on stderr).
    void WriteLog(std::string text) const;

    Transform& GetTransform() const { return *transform; }
    RectTransform* GetRectTransform() const { return rectTransform; }

    SceneObject* Parent() const { return parent; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const {
        ENGINE_ASSERT(index >= 0 && index < ChildCount(), "child index outside 0..ChildCount()-1");
        return *children[static_cast<std::size_t>(index)];
    }
    // Moves this object under `newParent` (nullptr: to the top of its scene). A parent inside
    // this object's own subtree is refused.
    void SetParent(SceneObject* newParent, bool worldPositionStays = true);
    // Finds a descendant by a path of names ("Panel/Title"); "." is this object, ".." its parent.
    SceneObject* FindChild(std::string_view path) const;
    // "/Canvas/Tiles/Tile2": names from the top of the scene.
    std::string Path() const;

    World& GetWorld() const { return *world; }
    Scene* GetScene() const { return scene; }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyed) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyed) found.push_back(t);
        return found;
    }
    SceneComponent* GetComponent(const TypeInfo& type) const;
    int ComponentCount() const { return static_cast<int>(components.size()); }
    SceneComponent& ComponentAt(int index) const {
        ENGINE_ASSERT(index >= 0 && index < ComponentCount(),
                      "component index outside 0..ComponentCount()-1");
        return *components[static_cast<std::size_t>(index)];
    }

    // Adds a component; on an object that is live and active it is created at once.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    SceneComponent& AddComponent(std::unique_ptr<SceneComponent> component);

    // The template this object was created from, for releasing it as an asset instance.
    const std::string& SourceTemplate() const { return sourceTemplate; }
    void SetSourceTemplate(std::string path) { sourceTemplate = std::move(path); }

private:
    friend class World;
    friend class Scene;
    SceneObject(World& world, std::string name, bool withRect);

    World* world;
    Scene* scene = nullptr;  // empty while the object is being built by a loader
    SceneObject* parent = nullptr;
    std::string name;
    std::string sourceTemplate;
    std::unique_ptr<Transform> transform;
    RectTransform* rectTransform = nullptr;  // the transform when it is one: made with the object
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<SceneComponent>> components;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool destroyed = false;
};

template <class T>
T* SceneComponent::GetComponent() const {
    return sceneObject->GetComponent<T>();
}

}  // namespace engine
