/*
 * Makes the older quiz's components and enums known to the engine's type registry under their full
 * names. One call to RegisterLegacyTypes does it all: component lines pair a class with a string,
 * and enum lines also list their values by name. The strings are written by hand, apart from the
 * C++ names they mirror.
 */
#include "game/legacy/LegacyTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/legacy/AnimationEventTrigger.h"
#include "game/legacy/AnimationFinalized.h"
#include "game/legacy/ButtonMenu.h"
#include "game/legacy/ChangeLanguage.h"
#include "game/legacy/Close.h"
#include "game/legacy/Colors.h"
#include "game/legacy/EventCondition.h"
#include "game/legacy/EventInitialize.h"
#include "game/legacy/EventTrigger.h"
#include "game/legacy/Game.h"
#include "game/legacy/GameState.h"
#include "game/legacy/Home.h"
#include "game/legacy/Language.h"
#include "game/legacy/MenuConfiguration.h"
#include "game/legacy/MiniGames.h"
#include "game/legacy/MovePlanets.h"
#include "game/legacy/Music.h"
#include "game/legacy/Numbers.h"
#include "game/legacy/ResetMiniGame.h"
#include "game/legacy/SceneObjects.h"
#include "game/legacy/ScrollBackground.h"
#include "game/legacy/Shape.h"
#include "game/legacy/Sizes.h"
#include "game/legacy/Sound.h"
#include "game/legacy/TranslateMe.h"
#include "game/legacy/VoiceEvent.h"
#include "game/legacy/Vowels.h"

namespace game {

void RegisterLegacyTypes() {
    using engine::TypeRegistry;
    namespace oc = Tumbalo::OldClass;
    // Renaming a class in C++ does not change its string here; the string is what data naming the
    // type in full has to match.
    TypeRegistry::Component<oc::EventInitialize>("Tumbalo::OldClass::EventInitialize");
    TypeRegistry::Component<oc::EventCondition>("Tumbalo::OldClass::EventCondition");
    TypeRegistry::Component<oc::EventTrigger>("Tumbalo::OldClass::EventTrigger");
    TypeRegistry::Component<oc::AnimationEventTrigger>("Tumbalo::OldClass::AnimationEventTrigger");
    TypeRegistry::Component<oc::AnimationFinalized>("Tumbalo::OldClass::AnimationFinalized");

    // The older quiz. Its Game, Language, ChangeLanguage and TranslateMe share their short names
    // with the newer screens' own: scene data names them in full.
    TypeRegistry::Enum<oc::GameState>("Tumbalo::OldClass::GameState")
        .Value("Intro", oc::GameState::Intro)
        .Value("Menu", oc::GameState::Menu)
        .Value("MiniGame", oc::GameState::MiniGame)
        .Value("MenuConfiguration", oc::GameState::MenuConfiguration)
        .Value("Win", oc::GameState::Win);
    // All five kinds are listed, 0 to 4. Nothing derives this list from the enum, so a kind added
    // there needs its own line here.
    TypeRegistry::Enum<oc::MiniGames>("Tumbalo::OldClass::MiniGames")
        .Value("Vowels", oc::MiniGames::Vowels)
        .Value("Numbers", oc::MiniGames::Numbers)
        .Value("Colors", oc::MiniGames::Colors)
        .Value("Sizes", oc::MiniGames::Sizes)
        .Value("Shapes", oc::MiniGames::Shapes);
    TypeRegistry::Enum<oc::Language>("Tumbalo::OldClass::Language")
        .Value("Spanish", oc::Language::Spanish)
        .Value("English", oc::Language::English);
    TypeRegistry::Component<oc::TranslateMe>("Tumbalo::OldClass::TranslateMe");
    TypeRegistry::Component<oc::SceneObjects>("Tumbalo::OldClass::SceneObjects");
    // Home, Music, MovePlanets and others registered here reach the quiz through Game::instance at
    // the moment they act, and check it for null, so they do not look it up by this name.
    TypeRegistry::Component<oc::Game>("Tumbalo::OldClass::Game");
    // Numbers, Sizes and Shape name ButtonMenu as their base in Describe; the base is registered
    // ahead of them.
    TypeRegistry::Component<oc::ButtonMenu>("Tumbalo::OldClass::ButtonMenu");
    TypeRegistry::Component<oc::Vowels>("Tumbalo::OldClass::Vowels");
    TypeRegistry::Component<oc::Numbers>("Tumbalo::OldClass::Numbers");
    TypeRegistry::Component<oc::Colors>("Tumbalo::OldClass::Colors");
    TypeRegistry::Component<oc::Sizes>("Tumbalo::OldClass::Sizes");
    // The class is Shape, while the question kind above is Shapes; the two strings are not
    // interchangeable.
    TypeRegistry::Component<oc::Shape>("Tumbalo::OldClass::Shape");
    TypeRegistry::Component<oc::Home>("Tumbalo::OldClass::Home");
    TypeRegistry::Component<oc::Close>("Tumbalo::OldClass::Close");
    // This component shares its short name with a value of GameState; one is a registered type,
    // the other a value inside the enum.
    TypeRegistry::Component<oc::MenuConfiguration>("Tumbalo::OldClass::MenuConfiguration");
    TypeRegistry::Component<oc::Music>("Tumbalo::OldClass::Music");
    TypeRegistry::Component<oc::Sound>("Tumbalo::OldClass::Sound");
    TypeRegistry::Component<oc::ChangeLanguage>("Tumbalo::OldClass::ChangeLanguage");
    TypeRegistry::Component<oc::ResetMiniGame>("Tumbalo::OldClass::ResetMiniGame");
    TypeRegistry::Component<oc::VoiceEvent>("Tumbalo::OldClass::VoiceEvent");
    TypeRegistry::Component<oc::MovePlanets>("Tumbalo::OldClass::MovePlanets");
    TypeRegistry::Component<oc::ScrollBackground>("Tumbalo::OldClass::ScrollBackground");
}

}  // namespace game
