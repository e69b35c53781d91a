/*
 * Keeps one Game in a static reference and serves the current language from its GameData. Awake
 * fills the reference, so the static accessors find data only after the first Game has awoken;
 * until then they fall back or warn.
 */
#include "game/core/Game.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"

namespace Tumbalo::NewClass {
namespace {

// The warning tells a missing Game from a Game without data; `use` is the property name put in
// front of it.
GameData* CurrentData(const char* use) {
    Game* game = Game::instance.Get();
    GameData* data = game ? game->gameData.Get() : nullptr;
    if (!data)
        engine::Log::Warning(std::string(use) + (game ? ": the Game has no gameData assigned"
                                                      : ": no Game has been created yet"));
    return data;
}

}  // namespace

engine::Ref<Game> Game::instance;

void Game::Awake() {
    InitializeSingleton();
}

void Game::InitializeSingleton() {
    if (!instance) {
        instance = this;
        GetWorld().DontDestroyOnLoad(GetSceneObject());
        return;
    }
    engine::Log::Debug("Destruir");
    GetWorld().Destroy(GetSceneObject());
}

GameData* Game::GetGameData() {
    Game* game = instance.Get();
    return game ? game->gameData.Get() : nullptr;
}

// A null `data` is stored as it is, and later language reads then give Spanish with a warning.
void Game::SetGameData(GameData* data) {
    if (Game* game = instance.Get())
        game->gameData = data;
    else
        engine::Log::Warning("Game.GameData: no Game has been created yet");
}

Language Game::LanguageIndex() {
    GameData* data = CurrentData("Game.LanguageIndex");
    return data ? data->LanguageIndex() : Language::Spanish;
}

void Game::SetLanguageIndex(Language language) {
    if (GameData* data = CurrentData("Game.LanguageIndex")) data->SetLanguageIndex(language);
}

void Game::AssignGameData(engine::Ref<GameData> data) {
    SetGameData(data.Get());
}
void Game::AssignLanguageIndex(Language language) {
    SetLanguageIndex(language);
}

void Game::Describe(engine::TypeBuilder<Game>& t) {
    // The field belongs to this instance, while both properties ignore the instance and act on the
    // singleton.
    t.Field("gameData", &Game::gameData)
        .Property(
            "GameData", [](Game&) { return engine::Ref<GameData>(GetGameData()); },
            &Game::AssignGameData)
        .Property(
            "LanguageIndex", [](Game&) { return LanguageIndex(); }, &Game::AssignLanguageIndex);
}

}  // namespace Tumbalo::NewClass
