#pragma once

#include <vector>

#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "engine/tasks/FrameTask.h"
#include "game/core/DataFaults.h"
#include "game/minigames/bubbles/GameMode.h"

namespace engine {
class Transform;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::NewClass {
class SceneObjectDataArrayX2;
class TitleDataArrayX2;
}  // namespace Tumbalo::NewClass

namespace Quirlo::NewClass::BubbleMiniGame {

class BubbleObject;

// Owns one bubble game: reveals the bubbles one after another, fills each with the next item of
// a sequential walk through syllable groups or picture groups of the current language, counts
// the pops, retires the bubbles hit once the score passes maxPointToWin minus the bubble count,
// and when every bubble has retired runs the win sequence.
class BubbleController : public engine::SceneComponent {
public:
    static constexpr float kRevealStart = 0.3f;
    static constexpr float kRevealEach = 1.5f;
    static constexpr float kShowAfterActivate = 0.1f;
    static constexpr float kWinEachStop = 0.2f;
    static constexpr float kWinAfterStops = 1.2f;

    std::vector<engine::Ref<BubbleObject>> bubblesObjects;
    int languageIndex = 0;
    GameMode gameMode = GameMode::Syllabes;
    int syllabeIndex = 0;
    int vowelIndex = 0;
    int syllabeCount = 0;
    int vowelCount = 0;
    std::vector<engine::Ref<Tumbalo::NewClass::TitleDataArrayX2>> syllableArray;
    int letterIndex = 0;
    int objectIndex = 0;
    int letterCount = 0;
    int objectCount = 0;
    std::vector<engine::Ref<Tumbalo::NewClass::SceneObjectDataArrayX2>> objectsArray;
    std::vector<engine::Ref<engine::Transform>> firstPositions;
    std::vector<engine::Ref<engine::Transform>> lastPositions;
    engine::Ref<engine::Transform> firstSize;
    engine::Ref<engine::Transform> lastSize;
    engine::ConfigurableEvent<> audioEvent;
    engine::ConfigurableEvent<> moveAstroToFirstPositionEvent;
    engine::ConfigurableEvent<> showCelebrationScreenEvent;
    bool winGame = false;
    int bubbleScore = 0;
    int maxPointToWin = 0;
    engine::ConfigurableEvent<> resetEvent;

    // A new game: score and won state cleared, the syllable position back to the start of its
    // group, and the reveal started. The walk's groups stay where they were.
    void ResetGame();
    // Refills every bubble in the current language (each fill also advances the walk).
    void RefreshBubbleChangeLanguage();
    void IncreasePoints();
    void CheckWin();
    void WinGame();
    bool CheckAllBubblesStopped() const;
    void CheckBubbleScore(int index);
    // Fills bubble `bubbleIndex` with the current item and advances the walk; nothing while
    // this controller's object is inactive.
    void UpdateObjects(int bubbleIndex);
    void CallAudioEvent() { audioEvent.Invoke(); }

    static void Describe(engine::TypeBuilder<BubbleController>& t);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void InitializePositions();
    // Each fill reports whether it could fill; the walk only advances after a fill.
    bool UpdateSyllabeObject(int bubbleIndex);
    bool UpdateObjectImage(int bubbleIndex);
    void IncreaseVowelIndex();
    void IncreaseSyllabeIndex();
    void IncreaseLetterIndex();
    void IncreaseObjectIndex();
    engine::FrameTask EnableBubblesC();
    engine::FrameTask WinGameC();
    int BubbleCount() const { return static_cast<int>(bubblesObjects.size()); }
    BubbleObject* BubbleAt(int index) const;
    // The bubble a fill writes into, or a report that there is none at that index.
    BubbleObject* FilledBubble(int bubbleIndex);
    void Fault(const char* field, std::string message);

    game::DataFaults faults;
};

}  // namespace Quirlo::NewClass::BubbleMiniGame
