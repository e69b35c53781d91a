/*
 * Runs one bubble game from reveal to win. Awake hands the bubbles their index, sizes and
 * positions; each enabling then resets the score and starts a task that shows the bubbles in turn
 * and fills them through UpdateObjects. A fill reads the content at the walk's two indices for the
 * current language, writes it into the bubble, and only then moves the walk on. IncreasePoints,
 * CheckBubbleScore and CheckWin carry the play forward, and CheckWin starts the win task once no
 * bubble is left running.
 */
#include "game/minigames/bubbles/BubbleController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/SceneObjectDataArrayX2.h"
#include "game/content/TitleDataArrayX2.h"
#include "game/core/Game.h"
#include "game/minigames/bubbles/BubbleObject.h"

namespace Quirlo::NewClass::BubbleMiniGame {
namespace {

// A missing part is passed over, so a bubble without a label or a picture can still be filled.
void Show(engine::SceneComponent* part, bool shown) {
    if (part) part->GetSceneObject().SetActive(shown);
}

// The entry of a per-language array for `language`, or nothing when the array has none.
template <class T>
T* ForLanguage(const std::vector<engine::Ref<T>>& perLanguage, int language) {
    // The array may hold fewer languages than the game knows: with 2 entries, language 2 gives
    // nothing and the caller reports it.
    if (language < 0 || language >= static_cast<int>(perLanguage.size())) return nullptr;
    return perLanguage[static_cast<std::size_t>(language)].Get();
}

int LastIndex(std::size_t size) {
    // Gives -1 for an empty list, so callers rule that out first: std::clamp needs a low bound
    // that is not above the high one.
    return static_cast<int>(size) - 1;
}

}  // namespace

void BubbleController::Awake() {
    InitializePositions();
}

void BubbleController::OnEnable() {
    ResetGame();
}

void BubbleController::Fault(const char* field, std::string message) {
    faults.Report(*this, field, std::move(message));
}

BubbleObject* BubbleController::BubbleAt(int index) const {
    // A bad index and an empty reference both come back as null, so callers need a single test.
    if (index < 0 || index >= BubbleCount()) return nullptr;
    return bubblesObjects[static_cast<std::size_t>(index)].Get();
}

BubbleObject* BubbleController::FilledBubble(int bubbleIndex) {
    BubbleObject* bubble = BubbleAt(bubbleIndex);
    if (!bubble)
        Fault("bubblesObjects", engine::Str("a fill needs a bubble at index ", bubbleIndex,
                                            " of the ", BubbleCount(), "; nothing is filled"));
    return bubble;
}

void BubbleController::InitializePositions() {
    const int n = BubbleCount();
    // With 5 bubbles, 5 starts and 4 ends this reports one fault, and bubble 4 gets its new start
    // but keeps its end.
    if (static_cast<int>(firstPositions.size()) < n || static_cast<int>(lastPositions.size()) < n)
        Fault("firstPositions",
              engine::Str("needs a start and an end position for each of the ", n, " bubbles, has ",
                          firstPositions.size(), " and ", lastPositions.size(),
                          "; the bubbles without one keep theirs"));
    for (int i = 0; i < n; ++i) {
        BubbleObject* bubble = BubbleAt(i);
        if (!bubble) {
            Fault("bubblesObjects", engine::Str("entry ", i, " of ", n,
                                                " is not a bubble; it takes no part in the game"));
            // The empty entry still uses up its index, so later bubbles stay matched with their
            // own positions.
            continue;
        }
        const auto at = static_cast<std::size_t>(i);
        bubble->SetIndex(i);
        bubble->SetFirstSize(firstSize);
        bubble->SetLastSize(lastSize);
        if (at < firstPositions.size()) bubble->SetFirstPosition(firstPositions[at]);
        if (at < lastPositions.size()) bubble->SetLastPosition(lastPositions[at]);
    }
}

void BubbleController::ResetGame() {
    // Listeners run while the old score and winGame are still in place; what they write to those
    // fields is overwritten below.
    resetEvent.Invoke();
    bubbleScore = 0;
    vowelIndex = 0;
    winGame = false;
    StartTask(EnableBubblesC());
}

engine::FrameTask BubbleController::EnableBubblesC() {
    if (bubblesObjects.empty()) co_return;
    for (int i = 0; i < BubbleCount(); ++i) {
        if (BubbleObject* bubble = BubbleAt(i)) {
            // Clears the marks of the last round, which CheckAllBubblesStopped reads, and hides
            // the bubbles, all before the first wait.
            bubble->SetBubbleStopped(false);
            bubble->GetSceneObject().SetActive(false);
        }
    }
    co_await engine::WaitForSeconds(kRevealStart);
    for (int i = 0; i < BubbleCount(); ++i) {
        // Bubble 0 turns active about 0.3 + 1.5 = 1.8 seconds after the start, and bubble 1
        // another 0.1 + 1.5 seconds later, at 3.4.
        co_await engine::WaitForSeconds(kRevealEach);
        if (BubbleObject* bubble = BubbleAt(i)) bubble->GetSceneObject().SetActive(true);
        co_await engine::WaitForSeconds(kShowAfterActivate);
        // Looked up afresh after each wait, since a bubble may be destroyed while the task sleeps.
        if (BubbleObject* bubble = BubbleAt(i)) bubble->CallBubbleShowEvent();
        // The fill also moves the walk on, so the reveal order decides which bubble gets which
        // item.
        UpdateObjects(i);
    }
}

void BubbleController::RefreshBubbleChangeLanguage() {
    // Refilling continues the walk from where it stands, so a bubble does not simply get its
    // former item in another language.
    for (int i = 0; i < BubbleCount(); ++i)
        UpdateObjects(i);
}

void BubbleController::IncreasePoints() {
    // Calls after the win do not count, so the score that CheckWin zeroed stays down until a
    // reset.
    if (!winGame) ++bubbleScore;
}

void BubbleController::CheckWin() {
    // The flag lets the win start once per round, however often this is called while the bubbles
    // stay stopped.
    if (winGame || !CheckAllBubblesStopped()) return;
    winGame = true;
    bubbleScore = 0;
    engine::Log::Debug("WIN");
    WinGame();
}

void BubbleController::WinGame() {
    // Does not test winGame itself; CheckWin holds that guard.
    StartTask(WinGameC());
}

engine::FrameTask BubbleController::WinGameC() {
    moveAstroToFirstPositionEvent.Invoke();
    int stopped = 0;
    for (; stopped < BubbleCount(); ++stopped) {
        if (BubbleObject* bubble = BubbleAt(stopped)) bubble->StopBubble();
        // Empty entries wait too, so with 5 bubbles the celebration comes about 5 x 0.2 + 1.2 =
        // 2.2 seconds after the start.
        co_await engine::WaitForSeconds(kWinEachStop);
    }
    co_await engine::WaitForSeconds(kWinAfterStops);
    // The counter lives in the coroutine frame, so the reference to it stays valid while the task
    // waits.
    co_await engine::WaitUntil([this, &stopped] { return stopped >= BubbleCount() - 1; });
    showCelebrationScreenEvent.Invoke();
}

// True for an empty list as well, since std::all_of finds nothing that fails.
bool BubbleController::CheckAllBubblesStopped() const {
    // A missing bubble can never be popped, so it cannot hold the game back.
    return std::all_of(bubblesObjects.begin(), bubblesObjects.end(),
                       [](const engine::Ref<BubbleObject>& b) { return !b || b->BubbleStopped(); });
}

void BubbleController::CheckBubbleScore(int index) {
    const int n = BubbleCount();
    engine::Log::Debug(engine::Str("BUBBLE LENGTH", n));
    BubbleObject* bubble = BubbleAt(index);
    if (!bubble) {
        Fault("bubblesObjects", engine::Str("CheckBubbleScore(", index, ") needs a bubble at ",
                                            "that index of the ", n, "; nothing retires"));
        return;
    }
    // The second argument is the score past which bubbles retire: with maxPointToWin 20 and 5
    // bubbles it is 15, which leaves one point for each bubble.
    bubble->CheckBubbleScore(bubbleScore, maxPointToWin - n);
}

void BubbleController::UpdateObjects(int bubbleIndex) {
    // Calls that arrive while the controller is hidden use up no items.
    if (!GetSceneObject().ActiveInHierarchy()) return;
    // Read again at each fill, so a language change between two reveals takes effect from the next
    // bubble on.
    languageIndex = static_cast<int>(Tumbalo::NewClass::Game::LanguageIndex());
    switch (gameMode) {
        case GameMode::Objects:
            // The order matters: the step wraps against the counts that the fill has just stored.
            if (UpdateObjectImage(bubbleIndex)) IncreaseObjectIndex();
            break;
        case GameMode::Syllabes:
            if (UpdateSyllabeObject(bubbleIndex)) IncreaseVowelIndex();
            break;
        default:
            Fault("gameMode", engine::Str("is ", static_cast<int>(gameMode),
                                          ", neither Syllabes (0) nor Objects (1); nothing is "
                                          "filled"));
            break;
    }
}

bool BubbleController::UpdateSyllabeObject(int bubbleIndex) {
    engine::Log::Debug(engine::Str("BUBBLE INDEX ", bubbleIndex));
    BubbleObject* filled = FilledBubble(bubbleIndex);
    if (!filled) return false;
    BubbleObject& bubble = *filled;
    const Tumbalo::NewClass::TitleDataArrayX2* content = ForLanguage(syllableArray, languageIndex);
    if (!content) {
        Fault("syllableArray", engine::Str("has no syllables for language ", languageIndex, " (",
                                           syllableArray.size(), " entries); nothing is filled"));
        return false;
    }
    const auto& groups = content->TitlesArrayX2();
    if (groups.empty()) {
        Fault("syllableArray", engine::Str("language ", languageIndex,
                                           " has no syllable groups; nothing is filled"));
        return false;
    }
    const int lastGroup = LastIndex(groups.size());
    // Another language may have fewer groups, so a stored index is pulled into range: 7 with 5
    // groups becomes 4, the last one.
    const int group = std::clamp(syllabeIndex, 0, lastGroup);
    const Tumbalo::NewClass::TitleDataArray* items = groups[static_cast<std::size_t>(group)].Get();
    if (!items || items->Titles().empty()) {
        Fault("syllableArray", engine::Str("language ", languageIndex, " group ", group, " of ",
                                           groups.size(), " is empty; nothing is filled"));
        return false;
    }
    const int lastItem = LastIndex(items->Titles().size());
    const int item = std::clamp(vowelIndex, 0, lastItem);
    const Tumbalo::NewClass::TitleData* title =
        items->Titles()[static_cast<std::size_t>(item)].Get();
    // Returning before anything is written leaves the bubble and the walk unchanged, so the next
    // fill tries the same item.
    if (!title) {
        Fault("syllableArray", engine::Str("language ", languageIndex, " group ", group, " item ",
                                           item, " is missing; nothing is filled"));
        return false;
    }
    // All checks have passed, so the walk is stored now. The counts are last indices, not lengths:
    // a group of 5 items stores 4.
    syllabeCount = lastGroup;
    syllabeIndex = group;
    vowelCount = lastItem;
    vowelIndex = item;
    // Both parts are switched, since an earlier fill may have been in the other mode.
    Show(bubble.ImageObject().Get(), false);
    Show(bubble.SyllabeObject().Get(), true);
    if (engine::Text* label = bubble.SyllabeObject().Get()) label->SetText(title->Text());
    bubble.SetAudioObject(title->Audio());
    return true;
}

// Takes the same steps as UpdateSyllabeObject, with letterIndex and objectIndex as the walk and a
// sprite in place of the text.
bool BubbleController::UpdateObjectImage(int bubbleIndex) {
    BubbleObject* filled = FilledBubble(bubbleIndex);
    if (!filled) return false;
    BubbleObject& bubble = *filled;
    const Tumbalo::NewClass::SceneObjectDataArrayX2* content =
        ForLanguage(objectsArray, languageIndex);
    if (!content) {
        Fault("objectsArray", engine::Str("has no pictures for language ", languageIndex, " (",
                                          objectsArray.size(), " entries); nothing is filled"));
        return false;
    }
    const auto& groups = content->SceneObjectsDataArrayX2();
    if (groups.empty()) {
        Fault("objectsArray",
              engine::Str("language ", languageIndex, " has no picture groups; nothing is filled"));
        return false;
    }
    const int lastGroup = LastIndex(groups.size());
    const int group = std::clamp(letterIndex, 0, lastGroup);
    const Tumbalo::NewClass::SceneObjectDataArray* items =
        groups[static_cast<std::size_t>(group)].Get();
    if (!items || items->SceneObjectsData().empty()) {
        Fault("objectsArray", engine::Str("language ", languageIndex, " group ", group, " of ",
                                          groups.size(), " is empty; nothing is filled"));
        return false;
    }
    const int lastItem = LastIndex(items->SceneObjectsData().size());
    const int item = std::clamp(objectIndex, 0, lastItem);
    const Tumbalo::NewClass::SceneObjectData* thing =
        items->SceneObjectsData()[static_cast<std::size_t>(item)].Get();
    if (!thing) {
        Fault("objectsArray", engine::Str("language ", languageIndex, " group ", group, " item ",
                                          item, " is missing; nothing is filled"));
        return false;
    }
    // These four values change together and only after the last check, so a failed fill cannot
    // leave an index from one group beside a count from another.
    letterCount = lastGroup;
    letterIndex = group;
    objectCount = lastItem;
    objectIndex = item;
    Show(bubble.ImageObject().Get(), true);
    Show(bubble.SyllabeObject().Get(), false);
    if (engine::Image* picture = bubble.ImageObject().Get()) picture->SetSprite(thing->Image());
    // The clip that names the picture, not the thing's own sound.
    bubble.SetAudioObject(thing->AudioName());
    return true;
}

// With vowelCount 4, index 4 becomes 5, which is past the last item, so the group moves on and the
// index returns to 0.
void BubbleController::IncreaseVowelIndex() {
    ++vowelIndex;
    if (vowelIndex > vowelCount) {
        IncreaseSyllabeIndex();
        vowelIndex = 0;
    }
}

void BubbleController::IncreaseSyllabeIndex() {
    // With syllabeCount 2 the groups run 0, 1, 2 and then 0 again.
    syllabeIndex = syllabeIndex + 1 > syllabeCount ? 0 : syllabeIndex + 1;
}

// A group with a single picture has objectCount 0, so each call goes straight on to the next
// letter group.
void BubbleController::IncreaseObjectIndex() {
    ++objectIndex;
    if (objectIndex > objectCount) {
        IncreaseLetterIndex();
        objectIndex = 0;
    }
}

void BubbleController::IncreaseLetterIndex() {
    // Wrapping to the first group gives the walk no end, so there may be more bubbles than items.
    letterIndex = letterIndex + 1 > letterCount ? 0 : letterIndex + 1;
}

void BubbleController::Describe(engine::TypeBuilder<BubbleController>& t) {
    using C = BubbleController;
    // Being a member, Describe can take the addresses of the private methods registered here.
    t.Field("bubblesObjects", &C::bubblesObjects)
        .Field("languageIndex", &C::languageIndex)
        .Field("gameMode", &C::gameMode)
        .Field("syllabeIndex", &C::syllabeIndex)
        .Field("vowelIndex", &C::vowelIndex)
        .Field("syllabeCount", &C::syllabeCount)
        .Field("vowelCount", &C::vowelCount)
        .Field("syllableArray", &C::syllableArray)
        .Field("letterIndex", &C::letterIndex)
        .Field("objectIndex", &C::objectIndex)
        .Field("letterCount", &C::letterCount)
        .Field("objectCount", &C::objectCount)
        .Field("objectsArray", &C::objectsArray)
        .Field("firstPositions", &C::firstPositions)
        .Field("lastPositions", &C::lastPositions)
        .Field("firstSize", &C::firstSize)
        .Field("lastSize", &C::lastSize)
        .Field("audioEvent", &C::audioEvent)
        .Field("moveAstroToFirstPositionEvent", &C::moveAstroToFirstPositionEvent)
        .Field("showCelebrationScreenEvent", &C::showCelebrationScreenEvent)
        .Field("winGame", &C::winGame)
        .Field("bubbleScore", &C::bubbleScore)
        .Field("maxPointToWin", &C::maxPointToWin)
        .Field("resetEvent", &C::resetEvent)
        .Operation("ResetGame", &C::ResetGame)
        .Operation("RefreshBubbleChangeLanguage", &C::RefreshBubbleChangeLanguage)
        .Operation("IncreasePoints", &C::IncreasePoints)
        .Operation("CheckWin", &C::CheckWin)
        .Operation("WinGame", &C::WinGame)
        .Operation("CheckAllBubblesStopped", &C::CheckAllBubblesStopped)
        .Operation("CheckBubbleScore", &C::CheckBubbleScore)
        .Operation("UpdateObjects", &C::UpdateObjects)
        .Operation("CallAudioEvent", &C::CallAudioEvent)
        .Operation("InitializePositions", &C::InitializePositions)
        .Operation("UpdateSyllabeObject", &C::UpdateSyllabeObject)
        .Operation("UpdateObjectImage", &C::UpdateObjectImage)
        .Operation("IncreaseVowelIndex", &C::IncreaseVowelIndex)
        .Operation("IncreaseSyllabeIndex", &C::IncreaseSyllabeIndex)
        .Operation("IncreaseLetterIndex", &C::IncreaseLetterIndex)
        .Operation("IncreaseObjectIndex", &C::IncreaseObjectIndex);
}

}  // namespace Quirlo::NewClass::BubbleMiniGame
