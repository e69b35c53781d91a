/*
 * Lets the localization tests record what a component is told and call reflected operations by
 * name, so a scene built from JSON can drive a test.
 */
#include "tests/game/localization/LocalizationFixture.h"

#include <typeindex>

#include "engine/reflect/TypeBuilder.h"
#include "tests/support/TestTypes.h"

namespace test {

void Told::ChangeLanguage(int languageIndex) {
    // Noted before the event is raised, so this entry precedes those of any component its bindings
    // tell in turn.
    Journal().push_back(tag + ":" + std::to_string(languageIndex));
    told.Invoke();
}

void Told::Describe(engine::TypeBuilder<Told>& t) {
    t.Base<TranslateMe>().Field("tag", &Told::tag).Field("told", &Told::told);
}

void RegisterLocalizationTestTypes() {
    engine::TypeRegistry::Component<Told>("Test::Told");
}

std::string GameObject(std::string_view language) {
    return std::string(R"({ "name": "Game", "components": [ { "type": "Tumbalo::NewClass::Game",
        "gameData": { "type": "Tumbalo::NewClass::GameData", "languageIndex": ")") +
           std::string(language) + R"(" } } ] })";
}

bool Call(engine::SceneComponent& component, std::string_view operation,
          std::vector<engine::Value> arguments) {
    // The lookup goes by dynamic type, then by name and argument count; an unregistered type or
    // unmatched operation yields false.
    const engine::TypeInfo* type = engine::TypeRegistry::Find(std::type_index(typeid(component)));
    const engine::OperationInfo* op =
        type ? type->FindOperation(operation, static_cast<int>(arguments.size())) : nullptr;
    return op && op->Invoke(component, arguments);
}

}  // namespace test
