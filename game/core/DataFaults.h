#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneComponent;
}  // namespace engine

namespace game {

// Reports scene data or content that loads but breaks what a component needs when it acts (too
// few things, an index past an array, a required reference missing) as one diagnostic of the
// world: the scene file, the object, the component's registered type and the field, what was
// needed and what was found. Each distinct problem is reported once per component, so a step
// that keeps meeting it does not flood the log; the step itself does nothing.
class DataFaults {
public:
    // `field` may be empty for a problem that is not one field's.
    void Report(const engine::SceneComponent& component, std::string_view field,
                std::string message) const;
    // The same, for a problem the message names in full.
    void Report(const engine::SceneComponent& component, std::string message) const {
        Report(component, {}, std::move(message));
    }

private:
    // Reporting leaves the component as it was; only the record of what was said changes.
    mutable std::vector<std::string> reported;
};

}  // namespace game
