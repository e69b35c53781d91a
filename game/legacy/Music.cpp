/*
 * Flips the quiz's music on a tap and keeps the button's picture in step. The setting lives in
 * Game::music, shared by the whole class, so OnEnable can redraw the button from it at any time.
 */
#include "game/legacy/Music.h"

#include "engine/assets/Sprite.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "game/legacy/ClickSound.h"
#include "game/legacy/Game.h"

namespace Tumbalo::OldClass {

void Music::OnEnable() {
    if (engine::Image* image = imageButton.Get())
        image->SetSprite(Game::music ? musicEnable : musicDisable);
}

void Music::Touched() {
    engine::Log::Debug(std::string("Game.music") + (Game::music ? "True" : "False"));
    PlayClick(audioSource.Get());
    Game* game = Game::instance.Get();
    // This is the quiz's own source, not the button's audioSource that plays the click. Without a
    // quiz the tune stays null, yet the flag and picture still change.
    engine::AudioSource* tune = game ? game->audioSource.Get() : nullptr;
    engine::Image* image = imageButton.Get();
    if (Game::music) {
        if (tune) tune->SetMute(true);
        if (image) image->SetSprite(musicDisable);
        // The flag changes before the event, so listeners already read the new value.
        Game::music = false;
        disable.Invoke();
    } else {
        if (tune) tune->SetMute(false);
        if (image) image->SetSprite(musicEnable);
        Game::music = true;
        enable.Invoke();
    }
}

void Music::Describe(engine::TypeBuilder<Music>& t) {
    t.Field("imageButton", &Music::imageButton)
        .Field("musicEnable", &Music::musicEnable)
        .Field("musicDisable", &Music::musicDisable)
        .Field("audioSource", &Music::audioSource)
        .Field("enable", &Music::enable)
        .Field("disable", &Music::disable)
        .Operation("Touched", &Music::Touched);
}

}  // namespace Tumbalo::OldClass
