/*
 * Picks a clip by voice and language, then plays it on the game's voice source. Voice does both
 * steps; TarboVoice and VornaVoice only load their clip, so calling one of them directly makes no
 * sound by itself.
 */
#include "game/legacy/VoiceEvent.h"

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/legacy/Game.h"

namespace Tumbalo::OldClass {
namespace {

void SetVoice(const engine::Ref<engine::AudioClip>& spanish,
              const engine::Ref<engine::AudioClip>& english) {
    Game* game = Game::instance.Get();
    engine::AudioSource* voice = game ? game->voiceAudioSource.Get() : nullptr;
    // Any language other than Spanish gets the English clip.
    if (voice) voice->SetClip(game->language == Language::Spanish ? spanish : english);
}

}  // namespace

void VoiceEvent::Voice() {
    // Checked before a clip is chosen, so with sounds off the source also keeps its clip.
    if (!Game::sounds) return;
    Game* game = Game::instance.Get();
    if (!game) return;
    if (game->maleVoice) TarboVoice();
    if (game->femaleVoice) VornaVoice();
    // With neither voice flag set, this plays whatever clip the source already holds.
    if (engine::AudioSource* voice = game->voiceAudioSource.Get()) voice->Play();
}

void VoiceEvent::TarboVoice() {
    SetVoice(tarboVoiceEsp, tarboVoiceEng);
}

void VoiceEvent::VornaVoice() {
    SetVoice(vornaVoiceEsp, vornaVoiceEng);
}

void VoiceEvent::Describe(engine::TypeBuilder<VoiceEvent>& t) {
    t.Field("tarboVoiceEsp", &VoiceEvent::tarboVoiceEsp)
        .Field("tarboVoiceEng", &VoiceEvent::tarboVoiceEng)
        .Field("vornaVoiceEsp", &VoiceEvent::vornaVoiceEsp)
        .Field("vornaVoiceEng", &VoiceEvent::vornaVoiceEng)
        .Operation("Voice", &VoiceEvent::Voice)
        .Operation("TarboVoice", &VoiceEvent::TarboVoice)
        .Operation("VornaVoice", &VoiceEvent::VornaVoice);
}

}  // namespace Tumbalo::OldClass
