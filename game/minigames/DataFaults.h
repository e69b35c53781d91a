#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneComponent;
}  // namespace engine

namespace game {

// Reports scene data or content that breaks what a mini-game component needs (too few things,
// an index past an array, a missing reference) as one diagnostic of the world: the scene file,
// the object, the component and field, what was expected and what was found. A component
// reports each distinct problem once, so a step that keeps failing does not flood the log.
class DataFaults {
public:
    void Report(const engine::SceneComponent& component, std::string_view type,
                std::string_view field, std::string message);

private:
    std::vector<std::string> reported;
};

}  // namespace game
