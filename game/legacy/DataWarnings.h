#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneComponent;
}

namespace Tumbalo::OldClass {

// Reports scene data that breaks what a quiz component needs, once per distinct problem: the
// steps that meet it run again at every question or every frame and would repeat the line.
class DataWarnings {
public:
    // "<type> on '<object path>': <problem>"; a problem already reported is not written again.
    void Report(const engine::SceneComponent& component, std::string_view problem);

private:
    std::vector<std::string> reported;
};

}  // namespace Tumbalo::OldClass
