/*
 * Keeps the flag on the button opposite to the quiz's language. OnEnable sets it from the Game's
 * current language, and Touched flips both and has the Game refresh its labels.
 */
#include "game/legacy/ChangeLanguage.h"

#include "engine/assets/Sprite.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "game/legacy/ClickSound.h"
#include "game/legacy/Game.h"

namespace Tumbalo::OldClass {

void ChangeLanguage::OnEnable() {
    Game* game = Game::instance.Get();
    engine::Image* image = imageButton.Get();
    if (!game || !image) return;
    image->SetSprite(game->language == Language::English ? spanishSprite : englishSprite);
}

void ChangeLanguage::Touched() {
    PlayClick(audioSource.Get());
    Game* game = Game::instance.Get();
    if (!game) return;
    engine::Image* image = imageButton.Get();
    // With Spanish in use, the touch moves to English and the flag becomes Spanish, the next one
    // on offer. A missing image does not stop the switch.
    if (game->language == Language::Spanish) {
        if (image) image->SetSprite(spanishSprite);
        game->language = Language::English;
    } else {
        if (image) image->SetSprite(englishSprite);
        game->language = Language::Spanish;
    }
    // Comes after the new language is stored, so the labels are refreshed with it already in
    // place.
    game->ChangeLanguage();
}

void ChangeLanguage::Describe(engine::TypeBuilder<ChangeLanguage>& t) {
    t.Field("imageButton", &ChangeLanguage::imageButton)
        .Field("spanishSprite", &ChangeLanguage::spanishSprite)
        .Field("englishSprite", &ChangeLanguage::englishSprite)
        .Field("audioSource", &ChangeLanguage::audioSource)
        .Operation("Touched", &ChangeLanguage::Touched);
}

}  // namespace Tumbalo::OldClass
