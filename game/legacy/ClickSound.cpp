/*
 * Plays button clicks subject to the shared Game::sounds switch.
 */
#include "game/legacy/ClickSound.h"

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/legacy/Game.h"

namespace Tumbalo::OldClass {

float PlayClickAndTime(engine::AudioSource* click) {
    if (!Game::sounds) return 0.0f;
    if (!click) return 0.0f;
    const engine::AudioClip* clip = click->Clip().Get();
    click->Play();
    // A source without a clip gives a wait of 0, so the button acts without delay.
    return clip ? static_cast<float>(clip->Length()) : 0.0f;
}

void PlayClick(engine::AudioSource* click) {
    if (Game::sounds && click) click->Play();
}

}  // namespace Tumbalo::OldClass
