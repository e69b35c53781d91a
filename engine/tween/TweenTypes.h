#pragma once

namespace engine {
// Registers the tween service's enumerations (easing curves, loop modes) for scene data.
void RegisterTweenTypes();
}  // namespace engine
