#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Assert.h"

namespace engine {

class SceneObject;

// One loaded scene: its name, the file it came from and its top-level objects in order.
// The persistent scene holds the objects marked to survive scene changes.
class Scene {
public:
    const std::string& Name() const { return name; }
    const std::string& File() const { return file; }
    bool IsPersistent() const { return persistent; }
    int Handle() const { return handle; }
    int RootCount() const { return static_cast<int>(roots.size()); }
    SceneObject& Root(int index) const {
        ENGINE_ASSERT(index >= 0 && index < RootCount(), "root index outside 0..RootCount()-1");
        return *roots[static_cast<std::size_t>(index)];
    }

    Scene(std::string name, std::string file, int handle, bool persistent);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

private:
    friend class World;
    friend class SceneObject;

    std::string name;
    std::string file;
    int handle;
    bool persistent;
    std::vector<std::unique_ptr<SceneObject>> roots;
};

}  // namespace engine
