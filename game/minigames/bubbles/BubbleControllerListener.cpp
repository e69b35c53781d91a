/*
 * Relays calls from scene objects to the one BubbleController of the world. Search looks the
 * controller up and stores it in bubbleController; each forwarding method then resolves that
 * reference anew and passes its argument on unchanged. No game state is kept here, so scores, wins
 * and resets are decided by the controller alone.
 */
#include "game/minigames/bubbles/BubbleControllerListener.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/minigames/bubbles/BubbleController.h"

namespace Quirlo::NewClass::BubbleMiniGame {

void BubbleControllerListener::Search() {
    // Overwrites the stored reference, so a further call binds the listener to whatever controller
    // the world search finds then.
    bubbleController = GetWorld().FindFirstObjectByType<BubbleController>();
}

void BubbleControllerListener::IncreasePoints() {
    // Resolved once into a local, so the pointer tested is the pointer called; the methods below
    // follow the same pattern.
    if (BubbleController* c = bubbleController.Get()) c->IncreasePoints();
}

void BubbleControllerListener::CallAudioEvent() {
    if (BubbleController* c = bubbleController.Get()) c->CallAudioEvent();
}

void BubbleControllerListener::UpdateObjects(int bubbleIndex) {
    if (BubbleController* c = bubbleController.Get()) c->UpdateObjects(bubbleIndex);
}

void BubbleControllerListener::CheckBubbleScore(int index) {
    if (BubbleController* c = bubbleController.Get()) c->CheckBubbleScore(index);
}

void BubbleControllerListener::CheckWin() {
    if (BubbleController* c = bubbleController.Get()) c->CheckWin();
}

void BubbleControllerListener::ResetGame() {
    if (BubbleController* c = bubbleController.Get()) c->ResetGame();
}

void BubbleControllerListener::RefreshBubbleChangeLanguage() {
    if (BubbleController* c = bubbleController.Get()) c->RefreshBubbleChangeLanguage();
}

void BubbleControllerListener::Describe(engine::TypeBuilder<BubbleControllerListener>& t) {
    using L = BubbleControllerListener;
    // The reference is registered as a field beside the operations, under the same names as the
    // C++ members.
    t.Field("bubbleController", &L::bubbleController)
        .Operation("Search", &L::Search)
        .Operation("IncreasePoints", &L::IncreasePoints)
        .Operation("CallAudioEvent", &L::CallAudioEvent)
        .Operation("UpdateObjects", &L::UpdateObjects)
        .Operation("CheckBubbleScore", &L::CheckBubbleScore)
        .Operation("CheckWin", &L::CheckWin)
        .Operation("ResetGame", &L::ResetGame)
        .Operation("RefreshBubbleChangeLanguage", &L::RefreshBubbleChangeLanguage);
}

}  // namespace Quirlo::NewClass::BubbleMiniGame
