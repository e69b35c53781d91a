/*
 * Registers the animation and sound components of the game with the engine's type registry, each
 * under its full C++ name. The classes sit in two namespaces, and the alias for each keeps the
 * template arguments short while the strings spell the namespace out.
 */
#include "game/animation/AnimationTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/animation/AudioSourceController.h"
#include "game/animation/AudioSourceControllerListener.h"
#include "game/animation/FadeOject.h"
#include "game/animation/FixGridLayout.h"
#include "game/animation/MoveObject.h"
#include "game/animation/MoveObjectAnimation.h"
#include "game/animation/RotateObject.h"
#include "game/animation/ScaleAnimation.h"
#include "game/animation/ScaleObjectAnimation.h"
#include "game/animation/SetColor.h"
#include "game/animation/SoundEmiter.h"
#include "game/animation/SoundEmitter.h"
#include "game/animation/StressSquashAnimation.h"

namespace game {

void RegisterAnimationTypes() {
    using engine::TypeRegistry;
    namespace nc = Tumbalo::NewClass;
    TypeRegistry::Component<nc::MoveObject>("Tumbalo::NewClass::MoveObject");
    TypeRegistry::Component<nc::RotateObject>("Tumbalo::NewClass::RotateObject");
    TypeRegistry::Component<nc::ScaleAnimation>("Tumbalo::NewClass::ScaleAnimation");
    TypeRegistry::Component<nc::StressSquashAnimation>("Tumbalo::NewClass::StressSquashAnimation");
    // The spelling is that of the class, and data has to use exactly this string; correcting it in
    // one place alone would part the two.
    TypeRegistry::Component<nc::FadeOject>("Tumbalo::NewClass::FadeOject");
    TypeRegistry::Component<nc::SetColor>("Tumbalo::NewClass::SetColor");
    TypeRegistry::Component<nc::FixGridLayout>("Tumbalo::NewClass::FixGridLayout");
    // A different type from SoundEmitter below, which has another namespace and one more letter;
    // both names stay registered.
    TypeRegistry::Component<nc::SoundEmiter>("Tumbalo::NewClass::SoundEmiter");
    TypeRegistry::Component<nc::AudioSourceController>("Tumbalo::NewClass::AudioSourceController");
    TypeRegistry::Component<nc::AudioSourceControllerListener>(
        "Tumbalo::NewClass::AudioSourceControllerListener");

    namespace ev = Quirlo::NewClass::Utils::Events;
    // The alias does not reach into the string, so the whole namespace path must be written by
    // hand and match what the data says.
    TypeRegistry::Component<ev::MoveObjectAnimation>(
        "Quirlo::NewClass::Utils::Events::MoveObjectAnimation");
    TypeRegistry::Component<ev::ScaleObjectAnimation>(
        "Quirlo::NewClass::Utils::Events::ScaleObjectAnimation");
    TypeRegistry::Component<ev::SoundEmitter>("Quirlo::NewClass::Utils::Events::SoundEmitter");
}

}  // namespace game
