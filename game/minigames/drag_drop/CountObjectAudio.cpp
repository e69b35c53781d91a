/*
 * Looks up the recorded word for the current count and plays it. The lookup goes from language
 * index to title list, then from counter to title, and a failed step is reported and ends the call
 * without starting a clip. Playing does not advance the counter; IncreaseCount does, so a caller
 * that wants the word at position 0 plays before it increases.
 */
#include "game/minigames/drag_drop/CountObjectAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/content/TitleDataArray.h"
#include "game/core/Game.h"

namespace Tumbalo::NewClass::DragAndDropMiniGames {

void CountObjectAudio::PlayVoiceCounter() {
    const int language = static_cast<int>(Game::LanguageIndex());
    engine::AudioSource* source = audioSource.Get();
    if (!source) {
        faults.Report(*this, "audioSource is not assigned, so the count is not spoken");
        return;
    }
    // The size test comes first, so a short array is not indexed past its end.
    if (language >= static_cast<int>(numbersAudioArray.size()) || !numbersAudioArray[language]) {
        faults.Report(*this, engine::Str("numbersAudioArray needs a list for language ", language,
                                         " but has ", numbersAudioArray.size(),
                                         " entries; the count is not spoken"));
        return;
    }
    const auto& titles = numbersAudioArray[language]->Titles();
    // The counter is a public field, and limit is not tied to the list's length: with limit 10 and
    // 5 titles, position 5 ends here.
    if (counter < 0 || counter >= static_cast<int>(titles.size()) || !titles[counter]) {
        faults.Report(*this, engine::Str("numbersAudioArray[", language, "] needs a word for ",
                                         "count position ", counter, " but has ", titles.size(),
                                         " titles; the count is not spoken"));
        return;
    }
    source->SetClip(titles[counter]->Audio());
    source->Play();
}

void CountObjectAudio::Describe(engine::TypeBuilder<CountObjectAudio>& t) {
    using C = CountObjectAudio;
    t.Field("limit", &C::limit)
        .Field("counter", &C::counter)
        .Field("numbersAudioArray", &C::numbersAudioArray)
        .Field("audioSource", &C::audioSource)
        .Operation("ResetCounter", &C::ResetCounter)
        .Operation("IncreaseCount", &C::IncreaseCount)
        .Operation("PlayVoiceCounter", &C::PlayVoiceCounter);
}

}  // namespace Tumbalo::NewClass::DragAndDropMiniGames
