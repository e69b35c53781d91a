// The spoken title: the kind's sentence in the language, then the asked item; in English the
// colour and size questions end with the word "object". Each part waits for the one before.

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Text.h"
#include "game/legacy/Game.h"

namespace Tumbalo::OldClass {

void Game::AudioTittle() {
    StopTitleVoice();
    titleVoice = StartTask(TitleVoice());
}

// A title said over another, or the last words of a question already replaced, would ask for
// two things at once.
void Game::StopTitleVoice() {
    if (!IsTaskRunning(titleVoice)) return;
    StopTask(titleVoice);
    if (engine::AudioSource* voice = voiceAudioSource.Get()) voice->Stop();
}

void Game::Speak(const engine::Ref<engine::AudioClip>& clip) {
    if (!sounds) return;
    engine::AudioSource* voice = voiceAudioSource.Get();
    if (!voice) return;
    if (clip) voice->SetClip(clip);
    voice->Play();
}

engine::FrameTask Game::TitleVoice() {
    const bool es = language == Language::Spanish;
    engine::Ref<engine::AudioClip> sentence;
    bool thenObject = false;
    switch (miniGames) {
        case MiniGames::Vowels:
            sentence = es ? femaleVoiceEspMessageVowel : femaleVoiceEngMessageVowel;
            break;
        case MiniGames::Numbers:
            sentence = es ? femaleVoiceEspMessageNumber : femaleVoiceEngMessageNumber;
            break;
        case MiniGames::Colors:
            sentence = es ? femaleVoiceEspMessageColor : femaleVoiceEngMessageColor;
            thenObject = !es;
            break;
        case MiniGames::Sizes:
            sentence = es ? femaleVoiceEspMessageSize : femaleVoiceEngMessageSize;
            thenObject = !es;
            break;
        case MiniGames::Shapes:
            sentence = es ? femaleVoiceEspMessageShapes : femaleVoiceEngMessageShapes;
            break;
    }
    // What this title gave the voice: when another voice takes the source over (the menu's
    // instruction after going back, a tile's word), the title has been cut off and ends.
    engine::Ref<engine::AudioClip> given;
    const auto holds = [this, &given] {
        const engine::AudioSource* voice = voiceAudioSource.Get();
        return voice && voice->Clip() == given;
    };
    const auto saying = [this, &holds] {
        const engine::AudioSource* voice = voiceAudioSource.Get();
        return voice && voice->IsPlaying() && holds();
    };
    const auto say = [this, &given](const engine::Ref<engine::AudioClip>& clip) {
        Speak(clip);
        if (const engine::AudioSource* voice = voiceAudioSource.Get()) given = voice->Clip();
    };
    say(sentence);
    co_await engine::WaitWhile(saying);
    if (!holds()) co_return;
    if (correctAnswer >= 0 && static_cast<std::size_t>(correctAnswer) < audioList.size()) {
        say(audioList[static_cast<std::size_t>(correctAnswer)]);
    } else {
        Report(engine::Str("the asked item is not said: audioList has ", audioList.size(),
                           " words and the asked item is number ", correctAnswer));
    }
    if (!thenObject) co_return;
    co_await engine::WaitWhile(saying);
    if (!holds()) co_return;
    say(objectAudio);
}

}  // namespace Tumbalo::OldClass
