/*
 * Runs a round of the counting game from reset to win. ResetSequence shrinks the objects, resets
 * the counters, deals start places and loads pictures; CheckCounter then takes each drop and
 * either raises WinEvent or counts the drop, and a full count deals and loads again. The flag
 * winGame joins the two paths: the sequence waits for it to clear before dealing. The steps that
 * touch objects fetch them through DraggableObjects, so one bad entry in sceneObjects stops the
 * whole step.
 */
#include "game/minigames/drag_drop/SetupDragDropMiniGame.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/content/SceneObjectDataArray.h"
#include "game/content/SceneObjectDataArrayX2.h"
#include "game/minigames/drag_drop/ACounter.h"
#include "game/minigames/drag_drop/SceneObject.h"

namespace Tumbalo::NewClass::DragAndDropMiniGames {

void SetupDragDropMiniGame::Awake() {
    // Counters assigned in scene data win; the search runs for an empty list, and a list holding
    // just empty references is not refilled.
    if (counterCountroller.empty())
        for (ACounter* c : GetWorld().FindObjectsByType<ACounter>())
            counterCountroller.emplace_back(c);
}

void SetupDragDropMiniGame::OnEnable() {
    ResetGame();
}

void SetupDragDropMiniGame::ResetGame() {
    StartTask(ResetSequence());
}

engine::FrameTask SetupDragDropMiniGame::ResetSequence() {
    ScaleObjectsZero();
    co_await engine::WaitForSeconds(kShrinkPause);
    for (const engine::Ref<ACounter>& c : counterCountroller) {
        if (ACounter* counter = c.Get()) counter->ResetCounter();
        // Recomputed after each reset, so the value that counts is the last: with two complete
        // counters it turns false as soon as the first one resets to incomplete.
        winGame = CheckAllCounterComplete();
    }
    if (HasLiveCounter()) {
        // Passes when the reset left a counter incomplete; otherwise the deal waits until winGame
        // is cleared, for instance by a later CheckCounter.
        co_await engine::WaitUntil([this] { return !winGame; });
    } else {
        // Nothing would ever clear a won game's flag, and the screen would wait for ever.
        faults.Report(*this,
                      engine::Str("a game needs at least one counter but none of its ",
                                  counterCountroller.size(), " is there; every drop is a win"));
    }
    countObject = 0;
    SetupInitialPositionObjects();
    LoadImage();
}

bool SetupDragDropMiniGame::HasLiveCounter() const {
    return std::any_of(counterCountroller.begin(), counterCountroller.end(),
                       [](const engine::Ref<ACounter>& c) { return static_cast<bool>(c); });
}

bool SetupDragDropMiniGame::CheckAllCounterComplete() const {
    // A counter that is gone counts as complete, so it cannot block the win.
    return std::all_of(counterCountroller.begin(), counterCountroller.end(),
                       [](const engine::Ref<ACounter>& c) { return !c || c->Complete(); });
}

void SetupDragDropMiniGame::CheckCounter() {
    winGame = CheckAllCounterComplete();
    if (winGame) {
        WinEvent.Invoke();
        // The winning drop is left out of the count, so it does not deal the objects again.
        return;
    }
    CountObject();
}

void SetupDragDropMiniGame::CountObject() {
    // With 3 objects the count goes 0, 1, 2 and the third drop deals again. The signed cast keeps
    // an empty list at -1, where an unsigned size minus 1 would wrap to a huge number.
    if (countObject >= static_cast<std::int64_t>(sceneObjects.size()) - 1) {
        countObject = 0;
        SetupInitialPositionObjects();
        LoadImage();
    } else {
        ++countObject;
    }
}

std::vector<SceneObject*> SetupDragDropMiniGame::DraggableObjects(const char* step) {
    std::vector<SceneObject*> objects;
    for (std::size_t i = 0; i < sceneObjects.size(); ++i) {
        engine::Transform* t = sceneObjects[i].Get();
        SceneObject* o = t ? t->GetSceneObject().GetComponent<SceneObject>() : nullptr;
        if (!o) {
            faults.Report(
                *this, engine::Str("sceneObjects[", i, "] of ", sceneObjects.size(),
                                   t ? " carries no draggable SceneObject" : " is missing", ", so ",
                                   step, " does nothing"));
            // An empty result rather than a partial one, so no step works on half of the objects.
            return {};
        }
        objects.push_back(o);
    }
    return objects;
}

void SetupDragDropMiniGame::ScaleObjectsZero() {
    for (SceneObject* o : DraggableObjects("the shrink")) {
        engine::SceneObject& object = o->GetSceneObject();
        // ScaleZeroEvent is raised while the object is inactive; afterwards the object is switched
        // on, even if it was off before.
        object.SetActive(false);
        o->CallScaleZeroEvent();
        object.SetActive(true);
    }
}

void SetupDragDropMiniGame::SetupInitialPositionObjects() {
    const std::vector<SceneObject*> objects = DraggableObjects("dealing the start places");
    if (objects.empty()) return;
    // The places are checked before the first object changes, so a gap leaves the previous deal
    // whole.
    for (std::size_t i = 0; i < initialsPosition.size(); ++i) {
        if (initialsPosition[i]) continue;
        faults.Report(*this, engine::Str("initialsPosition[", i, "] of ", initialsPosition.size(),
                                         " is missing, so no start places are dealt"));
        return;
    }
    // Allowed: the objects past the places keep their places and are not brought in.
    if (objects.size() > initialsPosition.size())
        faults.Report(
            *this,
            engine::Str("every object needs its own start place but there are ", objects.size(),
                        " objects and ", initialsPosition.size(), " places; the last ",
                        objects.size() - initialsPosition.size(), " keep their places"));
    // Dealt from a copy, because the draw below removes entries and initialsPosition has to serve
    // the next deal.
    initialsPositionList = initialsPosition;
    for (SceneObject* o : objects) {
        if (initialsPositionList.empty()) continue;
        randomPosition = engine::Random::Range(0, static_cast<int>(initialsPositionList.size()));
        const engine::Ref<engine::Transform> place = initialsPositionList[randomPosition];
        o->SetEnabled(true);
        o->SetInitialPositionTransform(place);
        // The start place is also the target, so MoveToTargetEvent carries the place where the
        // object was dealt.
        o->SetTarget(place);
        // The object may be gone after the delay, so the task holds a reference and tests it.
        StartTask([object = engine::Ref<SceneObject>(o)]() -> engine::FrameTask {
            co_await engine::WaitForSeconds(kComeInDelay);
            if (SceneObject* s = object.Get()) s->ResetObject();
        });
        // Taken out so that a later object cannot draw it: of the places A, B, C, drawing index 1
        // takes B and leaves A and C for the next.
        initialsPositionList.erase(initialsPositionList.begin() + randomPosition);
    }
}

void SetupDragDropMiniGame::LoadImage() {
    // The objects are fetched inside the cases that load something, so None and Different do not
    // report bad entries in sceneObjects.
    switch (loadImageOptions) {
        case LoadImageOptions::SameImage:
            if (auto objects = DraggableObjects("loading the picture"); !objects.empty())
                LoadSameImage(objects);
            break;
        case LoadImageOptions::SetColor:
            if (auto objects = DraggableObjects("loading the colours"); !objects.empty())
                LoadColors(objects);
            break;
        case LoadImageOptions::SetupOneObject:
            if (auto objects = DraggableObjects("loading the animals"); !objects.empty())
                LoadOneAnimalPerKind(objects);
            break;
        case LoadImageOptions::None:
        case LoadImageOptions::Different:
            break;  // the authored pictures stay
    }
}

void SetupDragDropMiniGame::Describe(engine::TypeBuilder<SetupDragDropMiniGame>& t) {
    using G = SetupDragDropMiniGame;
    // The steps are exposed singly as well, so scene data can run one without the whole reset;
    // CheckAllCounterComplete just tests and leaves winGame alone.
    t.Field("winGame", &G::winGame)
        .Field("WinEvent", &G::WinEvent)
        .Field("menuOptions", &G::menuOptions)
        .Field("loadImageOptions", &G::loadImageOptions)
        .Field("countObject", &G::countObject)
        .Field("counterCountroller", &G::counterCountroller)
        .Field("initialsPosition", &G::initialsPosition)
        .Field("initialsPositionList", &G::initialsPositionList)
        .Field("sceneObjects", &G::sceneObjects)
        .Field("selectedColor", &G::selectedColor)
        .Field("colorArray", &G::colorArray)
        .Field("colorList", &G::colorList)
        .Field("sizesObjectsArray", &G::sizesObjectsArray)
        .Field("farmAnimalsArray", &G::farmAnimalsArray)
        .Field("domesticAnimalsArray", &G::domesticAnimalsArray)
        .Field("wildAnimalsArray", &G::wildAnimalsArray)
        .Field("answerListOfList", &G::answerListOfList)
        .Field("answersList", &G::answersList)
        .Field("image", &G::image)
        .Field("selectedObject", &G::selectedObject)
        .Field("randomPosition", &G::randomPosition)
        .Property("MenuOptions", &G::MenuOptions, &G::SetMenuOptions)
        .Operation("ResetGame", &G::ResetGame)
        .Operation("CheckCounter", &G::CheckCounter)
        .Operation("CheckAllCounterComplete", &G::CheckAllCounterComplete)
        .Operation("CountObject", &G::CountObject)
        .Operation("ScaleObjectsZero", &G::ScaleObjectsZero)
        .Operation("SetupInitialPositionObjects", &G::SetupInitialPositionObjects)
        .Operation("LoadImage", &G::LoadImage);
}

}  // namespace Tumbalo::NewClass::DragAndDropMiniGames
