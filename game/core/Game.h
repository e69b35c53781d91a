#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "game/core/GameData.h"
#include "game/core/Language.h"

namespace Tumbalo::NewClass {

// The application singleton. The first Game of the run keeps its object across scene changes;
// every later one destroys its own object at once. Its GameData holds the current language,
// which every component reads through Game::LanguageIndex() at the moment it acts.
class Game : public engine::SceneComponent {
public:
    // The live singleton: empty until the first Game is created.
    static engine::Ref<Game> instance;

    engine::Ref<GameData> gameData;

    // The data asset of the singleton (property "GameData"). Named Get/Set because a member
    // function called GameData would hide the type inside this class.
    static GameData* GetGameData();
    static void SetGameData(GameData* data);
    // The current language (property "LanguageIndex"). Without a Game holding a GameData the
    // read gives Spanish and the write is dropped, each with a warning.
    static Language LanguageIndex();
    static void SetLanguageIndex(Language language);

    static void Describe(engine::TypeBuilder<Game>& t);

protected:
    void Awake() override;

private:
    void InitializeSingleton();
    // Setters of the static properties for scene data, which sets properties on an instance.
    void AssignGameData(engine::Ref<GameData> data);
    void AssignLanguageIndex(Language language);
};

}  // namespace Tumbalo::NewClass
