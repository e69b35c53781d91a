/*
 * Creates a scene without roots, and destroys its roots where SceneObject is a complete type.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneObject.h"

namespace engine {

Scene::Scene(std::string name, std::string file, int handle, bool persistent)
    : name(std::move(name)), file(std::move(file)), handle(handle), persistent(persistent) {}

Scene::~Scene() = default;

}  // namespace engine
