#pragma once

#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "engine/tasks/FrameTask.h"

namespace engine {
class AudioClip;
class Image;
class Text;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Quirlo::NewClass::BubbleMiniGame {

// One bubble: what it shows now (a syllable or a picture, and the clip that says it), where it
// flies and how big it grows, whether it may be popped and whether it has retired. It runs the
// pop (explode, report, hide, refill, come back or leave); its flight, scale, sounds and burst
// are components bound to its events, and the controller is reached through its listener.
class BubbleObject : public engine::SceneComponent {
public:
    class TransformEvent : public engine::ConfigurableEvent<engine::Ref<engine::Transform>> {};
    class AudioEvent : public engine::ConfigurableEvent<engine::Ref<engine::AudioClip>> {};
    class IntEvent : public engine::ConfigurableEvent<int> {};

    static constexpr float kHideAfterPop = 2.1f;
    static constexpr float kRetireAfterHide = 0.2f;
    static constexpr float kShowAfterRetireCheck = 0.2f;

    engine::Ref<engine::Text> syllabeObject;
    engine::Ref<engine::Image> imageObject;
    engine::Ref<engine::AudioClip> audioObject;
    int index = 0;
    engine::Ref<engine::Transform> firstPosition;
    engine::Ref<engine::Transform> lastPosition;
    engine::Ref<engine::Transform> firstSize;
    engine::Ref<engine::Transform> lastSize;
    bool canExplode = false;
    bool bubbleStopped = false;
    engine::ConfigurableEvent<> initializeEvent;
    TransformEvent firstPositionEvent;
    TransformEvent moveBubbleEvent;
    engine::ConfigurableEvent<> pauseMoveBubbleEvent;
    TransformEvent firstSizeEvent;
    TransformEvent scaleAnimationBubbleEvent;
    engine::ConfigurableEvent<> pauseScaleBubbleEvent;
    AudioEvent audioEvent;
    IntEvent indexEvent;
    IntEvent checkScoreEvent;
    engine::ConfigurableEvent<> checkWinEvent;
    engine::ConfigurableEvent<> bubbleExplodeEvent;
    engine::ConfigurableEvent<> bubbleHideEvent;
    engine::ConfigurableEvent<> bubbleShowEvent;

    const engine::Ref<engine::Text>& SyllabeObject() const { return syllabeObject; }
    void SetSyllabeObject(engine::Ref<engine::Text> value) { syllabeObject = value; }
    const engine::Ref<engine::Image>& ImageObject() const { return imageObject; }
    void SetImageObject(engine::Ref<engine::Image> value) { imageObject = value; }
    const engine::Ref<engine::AudioClip>& AudioObject() const { return audioObject; }
    void SetAudioObject(engine::Ref<engine::AudioClip> value) { audioObject = value; }
    int Index() const { return index; }
    void SetIndex(int value) { index = value; }
    const engine::Ref<engine::Transform>& FirstPosition() const { return firstPosition; }
    void SetFirstPosition(engine::Ref<engine::Transform> value) { firstPosition = value; }
    const engine::Ref<engine::Transform>& LastPosition() const { return lastPosition; }
    void SetLastPosition(engine::Ref<engine::Transform> value) { lastPosition = value; }
    const engine::Ref<engine::Transform>& FirstSize() const { return firstSize; }
    void SetFirstSize(engine::Ref<engine::Transform> value) { firstSize = value; }
    const engine::Ref<engine::Transform>& LastSize() const { return lastSize; }
    void SetLastSize(engine::Ref<engine::Transform> value) { lastSize = value; }
    bool CanExplode() const { return canExplode; }
    void SetCanExplode(bool value) { canExplode = value; }
    bool BubbleStopped() const { return bubbleStopped; }
    void SetBubbleStopped(bool value) { bubbleStopped = value; }

    // Starts the pop if the bubble may be popped now; a second tap during a pop is ignored.
    void BubbleExplode();
    // Marks the bubble retired when the score has passed the threshold; never clears the mark.
    void CheckBubbleScore(int bubbleScore, int maxBubbleScore);
    // Takes the bubble off the screen: not poppable, flight and scale paused, deactivated.
    void StopBubble();
    // Fades the picture and the label together, linearly.
    void FadeImageObjects(float value, float time);

    void CallInitializeEvent();
    void CallFirstPositionEvent();
    void CallMoveBubbleEvent();
    void CallFirstSizeEvent();
    void CallScaleAnimationBubbleEvent();
    void CallAudioEvent();
    void CallIndexEvent();
    void CallCheckScoreEvent();
    void CallCheckWinEvent();
    void CallBubbleExplodeEvent();
    void CallBubbleHideEvent();
    void CallBubbleShowEvent();

    static void Describe(engine::TypeBuilder<BubbleObject>& t);

protected:
    void OnDisable() override;

private:
    engine::FrameTask BubbleExplodeC();
    void PauseAnimations();
};

}  // namespace Quirlo::NewClass::BubbleMiniGame
