#pragma once

#include "engine/scene/DataAsset.h"
#include "game/core/Language.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Tumbalo::NewClass {

// The game's one piece of shared state: the current language. Lives in memory for the run only;
// its authored value is the language used when the device speaks neither Spanish nor English.
class GameData : public engine::DataAsset {
public:
    // A value outside the enumeration (bad data) reads as Spanish, so that nobody indexes a
    // per-language array past its two entries.
    Language LanguageIndex() const;
    // Values outside the enumeration are refused.
    void SetLanguageIndex(Language value);

    static void Describe(engine::TypeBuilder<GameData>& t);

private:
    Language languageIndex = Language::Spanish;
};

}  // namespace Tumbalo::NewClass
