#include "game/GameTypes.h"

#include "engine/EngineTypes.h"
#include "game/events/EventsTypes.h"
#include "game/legacy/LegacyTypes.h"

namespace game {

void RegisterGameTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::RegisterEngineTypes();
    RegisterEventsTypes();
    RegisterLegacyTypes();
}

}  // namespace game
