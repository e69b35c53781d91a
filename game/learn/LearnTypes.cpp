/*
 * Ties each learn and alphabet component to the full name by which scene data refers to it.
 */
#include "game/learn/LearnTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/learn/AlphabetManager.h"
#include "game/learn/AlphabetManagerListener.h"
#include "game/learn/ButtonOption.h"
#include "game/learn/LearnManager.h"
#include "game/learn/LearnManagerListener.h"
#include "game/learn/SyllablesButton.h"

namespace game {

// The names are string literals, independent of the C++ identifiers: renaming or moving a class
// leaves its string as it was, and a changed string no longer matches scene data written with the
// old one.
void RegisterLearnTypes() {
    using engine::TypeRegistry;
    namespace learn = Tumbalo::NewClass::Learn;
    // The guess-the-sound game has a ButtonOption of its own: always the full name in scene data.
    TypeRegistry::Component<learn::ButtonOption>("Tumbalo::NewClass::Learn::ButtonOption");
    TypeRegistry::Component<learn::LearnManager>("Tumbalo::NewClass::Learn::LearnManager");
    TypeRegistry::Component<learn::LearnManagerListener>(
        "Tumbalo::NewClass::Learn::LearnManagerListener");

    namespace alphabet = Tumbalo::NewClass::Learn::Alphabet;
    // The alphabet components live one namespace deeper, and their names carry that extra
    // `Alphabet` part.
    TypeRegistry::Component<alphabet::AlphabetManager>(
        "Tumbalo::NewClass::Learn::Alphabet::AlphabetManager");
    TypeRegistry::Component<alphabet::AlphabetManagerListener>(
        "Tumbalo::NewClass::Learn::Alphabet::AlphabetManagerListener");
    TypeRegistry::Component<alphabet::SyllablesButton>(
        "Tumbalo::NewClass::Learn::Alphabet::SyllablesButton");
}

}  // namespace game
