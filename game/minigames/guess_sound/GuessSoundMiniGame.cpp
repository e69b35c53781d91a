/*
 * Builds a question in a fixed chain that OnEnable and the reset sequence both enter through
 * SetupGame: check the content, draw the object and start its title, fill the answer button, fill
 * the others, then send the normal size. The draws work on three parallel lists, Spanish records,
 * English records and layouts, which are refilled for each question and lose an entry whenever an
 * object is used. One index must therefore mean the same object in all three. Speech, reset and
 * win run as tasks that wait between their steps, so the methods that start them return early.
 */
#include "game/minigames/guess_sound/GuessSoundMiniGame.h"

#include <algorithm>
#include <utility>

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/content/SceneObjectData.h"
#include "game/content/SceneObjectDataArray.h"
#include "game/content/Vector3Data.h"
#include "game/core/Game.h"
#include "game/minigames/guess_sound/ButtonOption.h"

namespace Quirlo::NewClass::GuessSoundMiniGame {
namespace {

// Serves as an index into the per-language lists, 0 Spanish and 1 English. Each place that indexes
// with it relies on a range check, either its own or the one in CanSetUp.
int Language() {
    return static_cast<int>(Tumbalo::NewClass::Game::LanguageIndex());
}

// Erasing keeps the order of the remaining entries, which is what lets parallel lists stay
// aligned. The index must lie inside the list.
template <class T>
void RemoveAt(std::vector<T>& list, int index) {
    list.erase(list.begin() + index);
}

}  // namespace

void GuessSoundMiniGame::Fault(const char* field, std::string message) {
    faults.Report(*this, field, std::move(message));
}

// Each enabling asks a new question, not just the first.
void GuessSoundMiniGame::OnEnable() {
    SetupGame();
}

// The setup steps dereference buttons, lists and records without testing them, so what they rely
// on is checked here before anything is changed. It stops at the first fault and reports only that
// one.
bool GuessSoundMiniGame::CanSetUp() {
    const std::size_t b = buttons.size();
    if (b == 0) {
        Fault("buttons", "has no answer buttons; no question is asked");
        return false;
    }
    for (std::size_t i = 0; i < b; ++i) {
        const ButtonOption* button = buttons[i].Get();
        if (!button) {
            Fault("buttons", engine::Str("entry ", i, " of ", b,
                                         " is not an answer button; no question is asked"));
            return false;
        }
        // Fill assigns entries 0 and 1 in place and does not grow the vector, so both must already
        // exist.
        if (button->nameObjectAudioClip.size() < 2) {
            Fault("buttons",
                  engine::Str("button ", i, " holds ", button->nameObjectAudioClip.size(),
                              " name clips, needs 2 (Spanish, English); no question "
                              "is asked"));
            return false;
        }
    }
    const int language = Language();
    const auto* spanish = instrumentsArray.size() > 0 ? instrumentsArray[0].Get() : nullptr;
    const auto* english = instrumentsArray.size() > 1 ? instrumentsArray[1].Get() : nullptr;
    if (!spanish || !english || language < 0 ||
        language >= static_cast<int>(instrumentsArray.size())) {
        Fault("instrumentsArray",
              engine::Str("needs a Spanish and an English list (has ", instrumentsArray.size(),
                          " entries, language ", language, "); no question is asked"));
        return false;
    }
    const std::size_t n = spanish->SceneObjectsData().size();
    // Objects are not reused within a question, so there must be at least as many as buttons. With
    // 4 buttons and 4 objects, the answer takes one and the distractors are drawn from 3, then 2,
    // then 1.
    if (english->SceneObjectsData().size() != n || n < b) {
        Fault("instrumentsArray",
              engine::Str("needs two lists of equal length with at least one object per button (",
                          b, "), has ", n, " Spanish and ", english->SceneObjectsData().size(),
                          " English; no question is asked"));
        return false;
    }
    for (const auto* list : {spanish, english}) {
        const auto& objects = list->SceneObjectsData();
        // Finds the first empty reference; its distance from the start is the index given in the
        // report.
        const auto missing = std::find(objects.begin(), objects.end(), nullptr);
        if (missing != objects.end()) {
            Fault("instrumentsArray", engine::Str(list == spanish ? "Spanish" : "English",
                                                  " object ", missing - objects.begin(), " of ", n,
                                                  " is missing; no question is asked"));
            return false;
        }
    }
    // Layouts are matched to objects by index, so the counts must agree. An empty entry passes
    // here and is reported later by the button, which then keeps its layout.
    if (refTransforms.size() != n) {
        Fault("refTransforms", engine::Str("needs one layout per object (", n, "), has ",
                                           refTransforms.size(), "; no question is asked"));
        return false;
    }
    return true;
}

// The order matters: SetupTitle draws correctAnswer, SetupCorrectOption uses it and fills the
// working lists, and SetRandomObject draws from what is left. If the check fails nothing is
// changed, and after a reset the buttons are then not sent normalSize.
void GuessSoundMiniGame::SetupGame() {
    if (!CanSetUp()) return;
    SetupTitle();
    SetupCorrectOption();
    SetRandomObject();
    ScaleAll(normalSize);
}

void GuessSoundMiniGame::SetupTitle() {
    const auto& objects =
        instrumentsArray[static_cast<std::size_t>(Language())]->SceneObjectsData();
    // An index into the full lists. It is drawn from the current language's list but fits both,
    // since their lengths were found equal.
    correctAnswer = engine::Random::Range(0, static_cast<int>(objects.size()));
    // Must be set before the task starts, because PlayAudioTitle hands this clip to the source
    // once the title is over.
    correctOptionAudioClip = objects[static_cast<std::size_t>(correctAnswer)]->AudioObject();
    // Runs up to its first wait at once: the title starts before the buttons are filled.
    StartTask(PlayAudioTitle());
}

// Starts from fresh copies of the full lists, so correctAnswer is still a valid index into them.
// The button has to be filled before the entry is removed.
void GuessSoundMiniGame::SetupCorrectOption() {
    answersListSpanish = instrumentsArray[0]->SceneObjectsData();
    answersListEnglish = instrumentsArray[1]->SceneObjectsData();
    refTransformsList = refTransforms;
    // answerItem is a position among the buttons, while correctAnswer is a position among the
    // objects; the two are drawn independently.
    answerItem = engine::Random::Range(0, static_cast<int>(buttons.size()));
    ButtonOption& button = *buttons[static_cast<std::size_t>(answerItem)];
    button.SetIsCorrect(true);
    Fill(button, correctAnswer);
    // Keeps the answer from turning up again as a distractor. If object 2 of 5 is removed, the
    // former object 3 now sits at index 2.
    RemoveFromWorkingLists(correctAnswer);
}

// Draws an unused object for each button except the answer. incorrectAnswer indexes the shrunken
// lists, not instrumentsArray: with object 2 already removed, a draw of 2 means the original
// object 3.
void GuessSoundMiniGame::SetRandomObject() {
    for (count = 0; count < static_cast<int>(buttons.size()); ++count) {
        ButtonOption& button = *buttons[static_cast<std::size_t>(count)];
        if (count != answerItem) {
            incorrectAnswer = engine::Random::Range(0, static_cast<int>(answersListSpanish.size()));
            button.SetIsCorrect(false);
            Fill(button, incorrectAnswer);
            RemoveFromWorkingLists(incorrectAnswer);
        }
        // Done for the answer button too, outside the test above, so that its colour does not give
        // it away.
        if (engine::Image* picture = button.Image().Get()) picture->SetColor(blackColor);
    }
}

// The index refers to the working lists as they stand now, so call this before
// RemoveFromWorkingLists for the same object.
void GuessSoundMiniGame::Fill(ButtonOption& button, int index) {
    const auto at = static_cast<std::size_t>(index);
    // The Spanish record's picture is shown in both languages.
    if (engine::Image* picture = button.Image().Get())
        picture->SetSprite(answersListSpanish[at]->Image());
    // Takes the layout from the shrunken list, not from refTransforms, so it belongs to the same
    // object as the picture and names.
    button.GetShapeRefTransform(index, refTransformsList);
    button.nameObjectAudioClip[0] = answersListSpanish[at]->AudioName();
    button.nameObjectAudioClip[1] = answersListEnglish[at]->AudioName();
}

// All three lists must lose the same index together; otherwise later buttons would mix one
// object's picture with another's name or layout.
void GuessSoundMiniGame::RemoveFromWorkingLists(int index) {
    RemoveAt(refTransformsList, index);
    RemoveAt(answersListSpanish, index);
    RemoveAt(answersListEnglish, index);
}

// Can be called without CanSetUp having passed, so empty button entries are skipped here.
void GuessSoundMiniGame::ScaleAll(engine::Ref<Tumbalo::NewClass::Vector3Data> sizeData) {
    for (const auto& button : buttons)
        if (ButtonOption* b = button.Get()) b->CallSizeEvent(sizeData);
}

// Relies on the flags written by the last setup; the button marked correct is sent nothing and
// keeps its size.
void GuessSoundMiniGame::ScaleIncorrectOptions() {
    for (const auto& button : buttons)
        if (ButtonOption* b = button.Get(); b && !b->IsCorrect()) b->CallSizeEvent(zeroSize);
}

// Reads the language at the time of the call, so a replay follows a language change. A missing
// source is reported ahead of a missing clip.
void GuessSoundMiniGame::PlayTitleAudio() {
    engine::AudioSource* voice = voiceAudioSource.Get();
    const int language = Language();
    if (!voice || language < 0 || language >= static_cast<int>(titleAudioClips.size())) {
        Fault(voice ? "titleAudioClips" : "voiceAudioSource",
              voice ? engine::Str("has ", titleAudioClips.size(), " clips, needs one for language ",
                                  language, "; no title is said")
                    : std::string("no source to say the title; no title is said"));
        return;
    }
    voice->SetClip(titleAudioClips[static_cast<std::size_t>(language)]);
    voice->Play();
}

// Plays the clip chosen by the last SetupTitle, so it can be repeated without drawing a new
// question.
void GuessSoundMiniGame::PlayOptionAudio() {
    engine::AudioSource* sound = correctOptionAudioSource.Get();
    if (!sound) {
        Fault("correctOptionAudioSource", "no source to play the sound to guess; nothing plays");
        return;
    }
    sound->SetClip(correctOptionAudioClip);
    sound->Play();
}

void GuessSoundMiniGame::StopOptionAudio() {
    if (engine::AudioSource* sound = correctOptionAudioSource.Get()) sound->Stop();
}

// The voice source is looked up at each test. If it is missing or no title started, the wait ends
// and the sound to guess still plays.
engine::FrameTask GuessSoundMiniGame::PlayAudioTitle() {
    PlayTitleAudio();
    co_await engine::WaitWhile([this] {
        const engine::AudioSource* voice = voiceAudioSource.Get();
        return voice && voice->IsPlaying();
    });
    PlayOptionAudio();
}

void GuessSoundMiniGame::ResetGame() {
    StartTask(ResetGameC());
}

// The buttons are sent zeroSize before the pause and refilled after it, so the old pictures stay
// in place during that second.
engine::FrameTask GuessSoundMiniGame::ResetGameC() {
    ScaleAll(zeroSize);
    co_await engine::WaitForSeconds(kResetPause);
    SetupGame();
}

void GuessSoundMiniGame::WinGame() {
    StartTask(WinGameC());
}

// Ends with showWinScreenEvent; winEvent is separate and is raised through CallWinEvent.
engine::FrameTask GuessSoundMiniGame::WinGameC() {
    engine::Log::Debug("Win Game C");
    ScaleIncorrectOptions();
    co_await engine::WaitForSeconds(kWinPause);
    showWinScreenEvent.Invoke();
}

// The working lists, answerItem, correctAnswer and count are described beside the authored fields,
// but a successful SetupGame overwrites them.
void GuessSoundMiniGame::Describe(engine::TypeBuilder<GuessSoundMiniGame>& t) {
    using G = GuessSoundMiniGame;
    t.Field("buttons", &G::buttons)
        .Field("instrumentsArray", &G::instrumentsArray)
        .Field("answersListSpanish", &G::answersListSpanish)
        .Field("answersListEnglish", &G::answersListEnglish)
        .Field("answerItem", &G::answerItem)
        .Field("correctAnswer", &G::correctAnswer)
        .Field("incorrectAnswer", &G::incorrectAnswer)
        .Field("count", &G::count)
        .Field("voiceAudioSource", &G::voiceAudioSource)
        .Field("titleAudioClips", &G::titleAudioClips)
        .Field("correctOptionAudioSource", &G::correctOptionAudioSource)
        .Field("correctOptionAudioClip", &G::correctOptionAudioClip)
        .Field("refTransforms", &G::refTransforms)
        .Field("refTransformsList", &G::refTransformsList)
        .Field("blackColor", &G::blackColor)
        .Field("buttonPressedSoundEvent", &G::buttonPressedSoundEvent)
        .Field("correctSoundEvent", &G::correctSoundEvent)
        .Field("incorrectSoundEvent", &G::incorrectSoundEvent)
        .Field("showWinScreenEvent", &G::showWinScreenEvent)
        .Field("winEvent", &G::winEvent)
        .Field("zeroSize", &G::zeroSize)
        .Field("normalSize", &G::normalSize)
        .Operation("ResetGame", &G::ResetGame)
        .Operation("SetupGame", &G::SetupGame)
        .Operation("ScaleAll", &G::ScaleAll)
        .Operation("ScaleAllZero", &G::ScaleAllZero)
        .Operation("ScaleIncorrectOptions", &G::ScaleIncorrectOptions)
        .Operation("PlayTitleAudio", &G::PlayTitleAudio)
        .Operation("PlayOptionAudio", &G::PlayOptionAudio)
        .Operation("StopOptionAudio", &G::StopOptionAudio)
        .Operation("CallButtonPressedSoundEvent", &G::CallButtonPressedSoundEvent)
        .Operation("CallCorrectSoundEvent", &G::CallCorrectSoundEvent)
        .Operation("CallIncorrectSoundEvent", &G::CallIncorrectSoundEvent)
        .Operation("CallWinEvent", &G::CallWinEvent)
        .Operation("WinGame", &G::WinGame);
}

}  // namespace Quirlo::NewClass::GuessSoundMiniGame
