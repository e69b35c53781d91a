#pragma once

namespace game {
// Registers the callback components, the sequencer with its records and event types, and the
// timers.
void RegisterEventsTypes();
}  // namespace game
