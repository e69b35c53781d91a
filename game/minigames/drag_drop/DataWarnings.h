#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneComponent;
}

namespace Tumbalo::NewClass::DragAndDropMiniGames {

// Reports scene data that breaks what a component needs, once per distinct problem: the steps
// that meet it run on every drop or layout and would repeat the same line.
class DataWarnings {
public:
    // "<type> on '<object path>': <problem>"; a problem already reported is not written again.
    void Report(const engine::SceneComponent& component, std::string_view problem);

private:
    std::vector<std::string> reported;
};

}  // namespace Tumbalo::NewClass::DragAndDropMiniGames
