/*
 * Registers the listening game's records and components by name, so that scene data can refer to
 * them. Each call ties one C++ type to a full name string; nothing of the game itself is set up or
 * run. The two event types nested in ButtonOption go in ahead of the component that uses them.
 */
#include "game/minigames/guess_sound/GuessSoundTypes.h"

#include "engine/assets/AudioClip.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/content/Vector3Data.h"
#include "game/minigames/guess_sound/ButtonOption.h"
#include "game/minigames/guess_sound/GuessSoundMiniGame.h"
#include "game/minigames/guess_sound/GuessSoundMiniGameListener.h"

namespace game {

void RegisterGuessSoundTypes() {
    using engine::TypeRegistry;
    namespace gs = Quirlo::NewClass::GuessSoundMiniGame;
    // Only the full name: the learn menu has a ButtonOption of its own.
    TypeRegistry::Record<gs::ButtonOption::AudioClipEvent>(
        "Quirlo::NewClass::GuessSoundMiniGame::ButtonOption.AudioClipEvent");
    TypeRegistry::Record<gs::ButtonOption::SizeEvent>(
        "Quirlo::NewClass::GuessSoundMiniGame::ButtonOption.SizeEvent");
    TypeRegistry::Component<gs::ButtonOption>("Quirlo::NewClass::GuessSoundMiniGame::ButtonOption");
    TypeRegistry::Component<gs::GuessSoundMiniGame>(
        "Quirlo::NewClass::GuessSoundMiniGame::GuessSoundMiniGame");
    TypeRegistry::Component<gs::GuessSoundMiniGameListener>(
        "Quirlo::NewClass::GuessSoundMiniGame::GuessSoundMiniGameListener");
}

}  // namespace game
