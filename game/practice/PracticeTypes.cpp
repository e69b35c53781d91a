/*
 * Enters the practice components and their option enum in the type registry under fixed text
 * names. Those names are separate from the C++ identifiers, so renaming a class leaves them alone,
 * while editing a string changes what the type is registered as.
 */
#include "game/practice/PracticeTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/practice/Options.h"
#include "game/practice/PracticeSetupMiniGame.h"
#include "game/practice/PracticeSetupMiniGameListener.h"
#include "game/practice/SceneObject.h"

namespace game {

void RegisterPracticeTypes() {
    using engine::TypeRegistry;
    namespace nc = Tumbalo::NewClass;
    TypeRegistry::Component<nc::SceneObject>("Tumbalo::NewClass::SceneObject");
    // Values are registered one by one, so a kind added to Options needs its own line here to have
    // a name.
    TypeRegistry::Enum<nc::Options>("Tumbalo::NewClass::Options")
        .Value("Vowels", nc::Options::Vowels)
        .Value("Alphabet", nc::Options::Alphabet)
        .Value("Numbers", nc::Options::Numbers)
        .Value("Colors", nc::Options::Colors)
        .Value("Animals", nc::Options::Animals)
        .Value("Sizes", nc::Options::Sizes)
        .Value("Shapes", nc::Options::Shapes)
        .Value("Music", nc::Options::Music);
    TypeRegistry::Component<nc::PracticeSetupMiniGame>("Tumbalo::NewClass::PracticeSetupMiniGame");
    TypeRegistry::Component<nc::PracticeSetupMiniGameListener>(
        "Tumbalo::NewClass::PracticeSetupMiniGameListener");
}

}  // namespace game
