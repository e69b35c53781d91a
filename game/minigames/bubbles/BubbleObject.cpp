/*
 * Runs a bubble's pop as a timed task and turns its stages into events that scene data can bind.
 * BubbleExplode uses canExplode as its gate and starts BubbleExplodeC, which reports the pop,
 * waits, hides the bubble, raises the win check and the index event, and then either retires the
 * bubble or shows it again. That choice rests on bubbleStopped, which CheckBubbleScore sets from
 * outside the task. The other Call methods raise one event each, passing a stored field where the
 * event takes an argument.
 */
#include "game/minigames/bubbles/BubbleObject.h"

#include "engine/assets/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/animation/Tweens.h"

namespace Quirlo::NewClass::BubbleMiniGame {
namespace {

void FadeGraphic(engine::TweenService& tweens, engine::Graphic* graphic, float value, float time) {
    if (!graphic) return;
    // The tween's callbacks can run after this function has returned, so each holds its own copy
    // of the Ref instead of a reference to a local.
    const engine::Ref<engine::Graphic> faded = graphic;
    tweens
        .FadeAlpha(
            *graphic, [faded] { return faded->Color(); },
            [faded](engine::Color c) { faded->SetColor(c); }, value, time)
        .SetEase(engine::Ease::Linear);
}

}  // namespace

void BubbleObject::BubbleExplode() {
    if (!canExplode) return;
    // Cleared before the task starts, so a second call in the same frame already stops at the
    // check above. Nothing in this class sets it back to true by itself: a bubble that returns can
    // be popped again only after something outside has set canExplode.
    canExplode = false;
    StartTask(BubbleExplodeC());
}

engine::FrameTask BubbleObject::BubbleExplodeC() {
    CallBubbleExplodeEvent();
    // Goes out at the start, 2.3 seconds before bubbleStopped is read (2.1 until the hide plus 0.2
    // more), which leaves a listener time to call CheckBubbleScore. Raised after that read, a mark
    // set because of this pop would take effect only at the next one.
    CallCheckScoreEvent();
    co_await engine::WaitForSeconds(kHideAfterPop);
    CallBubbleHideEvent();
    CallCheckWinEvent();
    // Raised after the hide event, so a listener that refills the bubble by its index does not
    // change one that has not yet been told to hide.
    CallIndexEvent();
    co_await engine::WaitForSeconds(kRetireAfterHide);
    // Deactivating the bubble ends this task: a retired bubble does not come back.
    if (bubbleStopped) StopBubble();
    // Only a bubble that stays in play gets past this wait; its show event comes 2.5 seconds after
    // the pop (2.1 + 0.2 + 0.2).
    co_await engine::WaitForSeconds(kShowAfterRetireCheck);
    CallBubbleShowEvent();
}

void BubbleObject::CheckBubbleScore(int bubbleScore, int maxBubbleScore) {
    engine::Log::Debug(engine::Str("SCORE TO STOPPBUBBLE", maxBubbleScore));
    // Strictly greater: with a maximum of 5, a score of 5 keeps the bubble in play and 6 marks it.
    // Only the flag changes here; the bubble leaves when a pop task reaches its retire check.
    if (bubbleScore > maxBubbleScore) bubbleStopped = true;
}

void BubbleObject::StopBubble() {
    canExplode = false;
    // Raised while the bubble is still active. OnDisable raises the same two events, so listeners
    // bound to them must accept being told to pause more than once.
    PauseAnimations();
    GetSceneObject().SetActive(false);
}

void BubbleObject::OnDisable() {
    PauseAnimations();
}

void BubbleObject::PauseAnimations() {
    pauseMoveBubbleEvent.Invoke();
    pauseScaleBubbleEvent.Invoke();
}

void BubbleObject::FadeImageObjects(float value, float time) {
    engine::TweenService& tweens = game::Tweens(*this);
    // Either reference may be empty, since FadeGraphic skips a null graphic; a bubble with only a
    // label or only a picture still fades.
    FadeGraphic(tweens, imageObject.Get(), value, time);
    FadeGraphic(tweens, syllabeObject.Get(), value, time);
}

void BubbleObject::CallInitializeEvent() {
    initializeEvent.Invoke();
}

void BubbleObject::CallFirstPositionEvent() {
    // Hands over the Transform reference, not a copied position, so the listener chooses what to
    // read from it. The move and size events below work the same way.
    firstPositionEvent.Invoke(firstPosition);
}

void BubbleObject::CallMoveBubbleEvent() {
    moveBubbleEvent.Invoke(lastPosition);
}

void BubbleObject::CallFirstSizeEvent() {
    firstSizeEvent.Invoke(firstSize);
}

void BubbleObject::CallScaleAnimationBubbleEvent() {
    scaleAnimationBubbleEvent.Invoke(lastSize);
}

void BubbleObject::CallAudioEvent() {
    audioEvent.Invoke(audioObject);
}

void BubbleObject::CallIndexEvent() {
    indexEvent.Invoke(index);
}

void BubbleObject::CallCheckScoreEvent() {
    // Sends the index because the bubble keeps no score of its own; CheckBubbleScore receives the
    // score and its maximum as arguments.
    checkScoreEvent.Invoke(index);
}

void BubbleObject::CallCheckWinEvent() {
    checkWinEvent.Invoke();
}

void BubbleObject::CallBubbleExplodeEvent() {
    bubbleExplodeEvent.Invoke();
}

void BubbleObject::CallBubbleHideEvent() {
    bubbleHideEvent.Invoke();
}

void BubbleObject::CallBubbleShowEvent() {
    bubbleShowEvent.Invoke();
}

void BubbleObject::Describe(engine::TypeBuilder<BubbleObject>& t) {
    using B = BubbleObject;
    t.Field("syllabeObject", &B::syllabeObject)
        .Field("imageObject", &B::imageObject)
        .Field("audioObject", &B::audioObject)
        .Field("index", &B::index)
        .Field("firstPosition", &B::firstPosition)
        .Field("lastPosition", &B::lastPosition)
        .Field("firstSize", &B::firstSize)
        .Field("lastSize", &B::lastSize)
        .Field("canExplode", &B::canExplode)
        .Field("bubbleStopped", &B::bubbleStopped)
        .Field("initializeEvent", &B::initializeEvent)
        .Field("firstPositionEvent", &B::firstPositionEvent)
        .Field("moveBubbleEvent", &B::moveBubbleEvent)
        .Field("pauseMoveBubbleEvent", &B::pauseMoveBubbleEvent)
        .Field("firstSizeEvent", &B::firstSizeEvent)
        .Field("scaleAnimationBubbleEvent", &B::scaleAnimationBubbleEvent)
        .Field("pauseScaleBubbleEvent", &B::pauseScaleBubbleEvent)
        .Field("audioEvent", &B::audioEvent)
        .Field("indexEvent", &B::indexEvent)
        .Field("checkScoreEvent", &B::checkScoreEvent)
        .Field("checkWinEvent", &B::checkWinEvent)
        .Field("bubbleExplodeEvent", &B::bubbleExplodeEvent)
        .Field("bubbleHideEvent", &B::bubbleHideEvent)
        .Field("bubbleShowEvent", &B::bubbleShowEvent)
        .Property("SyllabeObject", &B::SyllabeObject, &B::SetSyllabeObject)
        .Property("ImageObject", &B::ImageObject, &B::SetImageObject)
        .Property("AudioObject", &B::AudioObject, &B::SetAudioObject)
        .Property("Index", &B::Index, &B::SetIndex)
        .Property("FirstPosition", &B::FirstPosition, &B::SetFirstPosition)
        .Property("LastPosition", &B::LastPosition, &B::SetLastPosition)
        .Property("FirstSize", &B::FirstSize, &B::SetFirstSize)
        .Property("LastSize", &B::LastSize, &B::SetLastSize)
        .Property("CanExplode", &B::CanExplode, &B::SetCanExplode)
        .Property("BubbleStopped", &B::BubbleStopped, &B::SetBubbleStopped)
        .Operation("BubbleExplode", &B::BubbleExplode)
        .Operation("CheckBubbleScore", &B::CheckBubbleScore)
        .Operation("StopBubble", &B::StopBubble)
        .Operation("FadeImageObjects", &B::FadeImageObjects)
        .Operation("CallInitializeEvent", &B::CallInitializeEvent)
        .Operation("CallFirstPositionEvent", &B::CallFirstPositionEvent)
        .Operation("CallMoveBubbleEvent", &B::CallMoveBubbleEvent)
        .Operation("CallFirstSizeEvent", &B::CallFirstSizeEvent)
        .Operation("CallScaleAnimationBubbleEvent", &B::CallScaleAnimationBubbleEvent)
        .Operation("CallAudioEvent", &B::CallAudioEvent)
        .Operation("CallIndexEvent", &B::CallIndexEvent)
        .Operation("CallCheckScoreEvent", &B::CallCheckScoreEvent)
        .Operation("CallCheckWinEvent", &B::CallCheckWinEvent)
        .Operation("CallBubbleExplodeEvent", &B::CallBubbleExplodeEvent)
        .Operation("CallBubbleHideEvent", &B::CallBubbleHideEvent)
        .Operation("CallBubbleShowEvent", &B::CallBubbleShowEvent);
}

}  // namespace Quirlo::NewClass::BubbleMiniGame
