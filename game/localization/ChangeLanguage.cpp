/*
 * Switches the game between Spanish and English and keeps the button's picture on the language
 * that is not in use. OnEnable rebuilds the picture from the stored language, so a change made
 * elsewhere shows when the button is enabled again.
 */
#include "game/localization/ChangeLanguage.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/core/Game.h"
#include "game/core/GameEventLog.h"

namespace Tumbalo::NewClass {

void ChangeLanguage::OnEnable() {
    Show(Game::LanguageIndex() == Language::English ? spanishSprite : englishSprite);
}

void ChangeLanguage::Touched() {
    // With Spanish stored, the Spanish picture goes up and English is written: the picture now
    // offers the way back.
    if (Game::LanguageIndex() == Language::Spanish) {
        Show(spanishSprite);
        Game::SetLanguageIndex(Language::English);
    } else {
        Show(englishSprite);
        Game::SetLanguageIndex(Language::Spanish);
    }
    // Read after the switch, so the event carries the new language: a touch made in Spanish raises
    // "en".
    GetWorld().GetService<game::GameEventLog>().Raise(
        game::GameEventLog::kLanguageChanged,
        Game::LanguageIndex() == Language::English ? "en" : "es");
}

void ChangeLanguage::Show(const engine::Ref<engine::Sprite>& sprite) {
    // Without an image this warns and returns normally, so Touched still writes the language and
    // raises the event.
    if (engine::Image* image = imageButton.Get())
        image->SetSprite(sprite);
    else
        engine::Log::Warning("Tumbalo::NewClass::ChangeLanguage on '" + GetSceneObject().Path() +
                             "': imageButton is not assigned; only the language changes");
}

void ChangeLanguage::Describe(engine::TypeBuilder<ChangeLanguage>& t) {
    t.Field("imageButton", &ChangeLanguage::imageButton)
        .Field("spanishSprite", &ChangeLanguage::spanishSprite)
        .Field("englishSprite", &ChangeLanguage::englishSprite)
        .Operation("Touched", &ChangeLanguage::Touched);
}

}  // namespace Tumbalo::NewClass
