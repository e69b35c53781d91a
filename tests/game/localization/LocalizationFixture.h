#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/events/ConfigurableEvent.h"
#include "engine/reflect/Value.h"
#include "game/localization/TranslateMe.h"

namespace test {

// A translatable component that notes each language it is told in the journal as "tag:k",
// then raises `told`, so scene data can act in the middle of an apply.
class Told : public Tumbalo::NewClass::TranslateMe {
public:
    std::string tag;
    engine::ConfigurableEvent<> told;

    void ChangeLanguage(int languageIndex) override;

    static void Describe(engine::TypeBuilder<Told>& t);
};

void RegisterLocalizationTestTypes();

// The object of the application singleton, its data asset written inline: the first object of
// every fixture scene that reads the language.
std::string GameObject(std::string_view language);

// Calls a registered operation (private ones too) by its scene-data name, as a binding would.
bool Call(engine::SceneComponent& component, std::string_view operation,
          std::vector<engine::Value> arguments = {});

}  // namespace test
