#pragma once

#include <string>
#include <vector>

namespace engine {

class Diagnostics;
class SceneObject;

// The loops the bound calls of these objects make with nothing between their turns: an event
// bound to an operation that raises, before it returns, an event that leads back to the first
// (operations say what they raise at once when registered). One diagnostic per loop, naming the
// event and each call of it; found without running anything (the check command).
void ReportBindingLoops(const std::vector<SceneObject*>& roots, const std::string& file,
                        Diagnostics& diagnostics);

}  // namespace engine
