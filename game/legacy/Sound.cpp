/*
 * Flips the quiz's sound effects on a tap and shows the result on the button. The setting is the
 * shared flag Game::sounds, which SceneObjects and the quiz's voice check before playing.
 */
#include "game/legacy/Sound.h"

#include "engine/assets/Sprite.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "game/legacy/Game.h"

namespace Tumbalo::OldClass {

void Sound::OnEnable() {
    if (engine::Image* image = imageButton.Get())
        image->SetSprite(Game::sounds ? soundEnable : soundDisable);
}

void Sound::Touched() {
    engine::Log::Debug(std::string("Game.sounds") + (Game::sounds ? "True" : "False"));
    engine::Image* image = imageButton.Get();
    if (Game::sounds) {
        if (image) image->SetSprite(soundDisable);
        // No click is played on this path, so switching off is silent. The flag falls before the
        // event, so listeners read the new value.
        Game::sounds = false;
        disable.Invoke();
    } else {
        if (image) image->SetSprite(soundEnable);
        Game::sounds = true;
        // The click is heard only when sounds come back on, as a first sign that they work.
        if (engine::AudioSource* click = audioSource.Get()) click->Play();
        enable.Invoke();
    }
}

void Sound::Describe(engine::TypeBuilder<Sound>& t) {
    t.Field("imageButton", &Sound::imageButton)
        .Field("soundEnable", &Sound::soundEnable)
        .Field("soundDisable", &Sound::soundDisable)
        .Field("audioSource", &Sound::audioSource)
        .Field("enable", &Sound::enable)
        .Field("disable", &Sound::disable)
        .Operation("Touched", &Sound::Touched);
}

}  // namespace Tumbalo::OldClass
