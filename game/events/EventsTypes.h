#pragma once

namespace game {
// Registers the callback components, the sequencer with its records and event types, the
// timers, and the tag, collision and pointer components.
void RegisterEventsTypes();
}  // namespace game
