#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "engine/tasks/FrameTask.h"
#include "game/core/DataFaults.h"

namespace engine {
class AudioClip;
class AudioSource;
class RectTransform;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::NewClass {
class SceneObjectData;
class SceneObjectDataArray;
class Vector3Data;
}  // namespace Tumbalo::NewClass

namespace Quirlo::NewClass::GuessSoundMiniGame {

class ButtonOption;

// One guess-the-sound question at a time: picks the object to guess, puts it on a random
// button and different distractors on the others (pictures from the Spanish list, shown as
// black silhouettes, both name clips on each button), says the title and then plays the
// object's sound once the title has stopped. Win and reset are sequences scene data starts.
class GuessSoundMiniGame : public engine::SceneComponent {
public:
    static constexpr float kResetPause = 1.0f;
    static constexpr float kWinPause = 1.0f;

    std::vector<engine::Ref<ButtonOption>> buttons;
    // Entry 0 Spanish, 1 English: the same objects in the same order.
    std::vector<engine::Ref<Tumbalo::NewClass::SceneObjectDataArray>> instrumentsArray;
    std::vector<engine::Ref<Tumbalo::NewClass::SceneObjectData>> answersListSpanish;
    std::vector<engine::Ref<Tumbalo::NewClass::SceneObjectData>> answersListEnglish;
    int answerItem = 0;
    int correctAnswer = 0;
    int incorrectAnswer = 0;
    int count = 0;
    engine::Ref<engine::AudioSource> voiceAudioSource;
    std::vector<engine::Ref<engine::AudioClip>> titleAudioClips;
    engine::Ref<engine::AudioSource> correctOptionAudioSource;
    engine::Ref<engine::AudioClip> correctOptionAudioClip;
    std::vector<engine::Ref<engine::RectTransform>> refTransforms;
    std::vector<engine::Ref<engine::RectTransform>> refTransformsList;
    engine::Color blackColor = engine::Color::Black();
    engine::ConfigurableEvent<> buttonPressedSoundEvent;
    engine::ConfigurableEvent<> correctSoundEvent;
    engine::ConfigurableEvent<> incorrectSoundEvent;
    engine::ConfigurableEvent<> showWinScreenEvent;
    engine::ConfigurableEvent<> winEvent;
    engine::Ref<Tumbalo::NewClass::Vector3Data> zeroSize;
    engine::Ref<Tumbalo::NewClass::Vector3Data> normalSize;

    // Hides every button, then a new question a second later.
    void ResetGame();
    void ScaleAll(engine::Ref<Tumbalo::NewClass::Vector3Data> sizeData);
    void ScaleAllZero() { ScaleAll(zeroSize); }
    void ScaleIncorrectOptions();
    void PlayTitleAudio();
    void PlayOptionAudio();
    void StopOptionAudio();
    void CallButtonPressedSoundEvent() { buttonPressedSoundEvent.Invoke(); }
    void CallCorrectSoundEvent() { correctSoundEvent.Invoke(); }
    void CallIncorrectSoundEvent() { incorrectSoundEvent.Invoke(); }
    void CallWinEvent() { winEvent.Invoke(); }
    // Shrinks the wrong buttons, then raises showWinScreenEvent a second later.
    void WinGame();

    static void Describe(engine::TypeBuilder<GuessSoundMiniGame>& t);

protected:
    void OnEnable() override;

private:
    void SetupGame();
    void SetupTitle();
    void SetupCorrectOption();
    void SetRandomObject();
    // Whether the buttons and the content can make a question; reports what is missing.
    bool CanSetUp();
    void Fill(ButtonOption& button, int index);
    void RemoveFromWorkingLists(int index);
    engine::FrameTask PlayAudioTitle();
    engine::FrameTask ResetGameC();
    engine::FrameTask WinGameC();
    void Fault(const char* field, std::string message);

    game::DataFaults faults;
};

}  // namespace Quirlo::NewClass::GuessSoundMiniGame
