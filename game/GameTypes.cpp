#include "game/GameTypes.h"

#include "engine/EngineTypes.h"

namespace game {

void RegisterGameTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::RegisterEngineTypes();
}

}  // namespace game
