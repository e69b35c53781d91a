/*
 * Keeps one voice clip selected per language and hands it to an audio source on request.
 * ChangeLanguage only updates audioClip; SelectClip and PlaySelectedClip later pass that clip on,
 * both going through Source, which reports a missing audio source.
 */
#include "game/localization/TranslateMeSound.h"

#include <filesystem>

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tumbalo::NewClass {

// When the index has no entry, the previously selected clip stays in place.
void TranslateMeSound::ChangeLanguage(int languageIndex) {
    if (!HasEntry(audioArray.size(), languageIndex, "audioArray")) return;
    audioClip = audioArray[static_cast<std::size_t>(languageIndex)];
}

engine::AudioSource* TranslateMeSound::Source() const {
    engine::AudioSource* source = audioVoice.Get();
    if (!source) Warn("audioVoice is not assigned");
    return source;
}

void TranslateMeSound::SelectClip() {
    if (engine::AudioSource* source = Source()) source->SetClip(audioClip);
}

// The name is logged even if there is no source to play on. The clip is set before Play so that
// playback starts with the current language's clip.
void TranslateMeSound::PlaySelectedClip() {
    // The clip's name is its file name without the folder and extension ("abeja").
    if (engine::AudioClip* clip = audioClip.Get())
        engine::Log::Debug(std::filesystem::path(clip->Path()).stem().string());
    engine::AudioSource* source = Source();
    if (!source) return;
    source->SetClip(audioClip);
    source->Play();
}

void TranslateMeSound::Describe(engine::TypeBuilder<TranslateMeSound>& t) {
    using S = TranslateMeSound;
    t.Base<TranslateMe>()
        .Field("audioVoice", &S::audioVoice)
        .Field("audioClip", &S::audioClip)
        .Field("audioArray", &S::audioArray)
        .Operation("SelectClip", &S::SelectClip)
        .Operation("PlaySelectedClip", &S::PlaySelectedClip);
}

}  // namespace Tumbalo::NewClass
