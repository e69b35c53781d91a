/*
 * Gathers all type registration behind one call that may be repeated: the engine's types first,
 * then those of each game folder. A new folder with types of its own needs its include and its
 * call here.
 */
#include "game/GameTypes.h"

#include "engine/EngineTypes.h"
#include "game/animation/AnimationTypes.h"
#include "game/content/ContentTypes.h"
#include "game/core/CoreTypes.h"
#include "game/events/EventsTypes.h"
#include "game/learn/LearnTypes.h"
#include "game/legacy/LegacyTypes.h"
#include "game/localization/LocalizationTypes.h"
#include "game/menus/MenusTypes.h"
#include "game/minigames/bubbles/BubblesTypes.h"
#include "game/minigames/colouring/ColouringTypes.h"
#include "game/minigames/drag_drop/DragDropTypes.h"
#include "game/minigames/guess_sound/GuessSoundTypes.h"
#include "game/minigames/puzzle/PuzzleTypes.h"
#include "game/parental/ParentalTypes.h"
#include "game/practice/PracticeTypes.h"

namespace game {

void RegisterGameTypes() {
    // Lives as long as the process, so later calls, from several tests for example, return at once
    // and no type is registered twice. It is set before the work starts, so a nested call returns
    // too.
    static bool done = false;
    if (done) return;
    done = true;
    engine::RegisterEngineTypes();
    RegisterCoreTypes();
    RegisterContentTypes();
    RegisterEventsTypes();
    RegisterLegacyTypes();
    RegisterAnimationTypes();
    RegisterLocalizationTypes();
    RegisterPracticeTypes();
    RegisterBubblesTypes();
    RegisterGuessSoundTypes();
    RegisterLearnTypes();
    RegisterDragDropTypes();
    RegisterMenusTypes();
    RegisterParentalTypes();
    RegisterPuzzleTypes();
    RegisterColouringTypes();
}

}  // namespace game
