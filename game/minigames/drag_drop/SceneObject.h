#pragma once

#include <utility>
#include <vector>

#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "game/core/DataFaults.h"

namespace engine {
class AudioClip;
class AudioSource;
class SpriteRenderer;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::NewClass::DragAndDropMiniGames {

// An object the child drags in the counting game (not the quiz's answer tile): its picture, its
// voices, the start place the game deals it and its current target, and the events that bring
// it in, shrink it and send it to its target.
class SceneObject : public engine::SceneComponent {
public:
    class TransformEvent : public engine::ConfigurableEvent<engine::Ref<engine::Transform>> {};

    engine::Ref<engine::SpriteRenderer> image;
    // Index 0 Spanish, 1 English; the game overwrites both in its one-animal-per-kind mode.
    std::vector<engine::Ref<engine::AudioClip>> audioClipsDrag;
    std::vector<engine::Ref<engine::AudioClip>> audioClips;
    engine::Ref<engine::AudioSource> voiceAudioSource;
    engine::Ref<engine::AudioSource> voiceAudioSourceDrag;
    engine::Ref<engine::Transform> initialPosition;
    engine::Ref<engine::Transform> target;
    engine::ConfigurableEvent<> InitializeEvent;
    engine::ConfigurableEvent<> ScaleZeroEvent;
    TransformEvent MoveToTargetEvent;

    const engine::Ref<engine::SpriteRenderer>& Image() const { return image; }
    void SetImage(engine::Ref<engine::SpriteRenderer> value) { image = value; }
    const std::vector<engine::Ref<engine::AudioClip>>& AudioClipsDrag() const {
        return audioClipsDrag;
    }
    void SetAudioClipsDrag(std::vector<engine::Ref<engine::AudioClip>> value) {
        audioClipsDrag = std::move(value);
    }
    const engine::Ref<engine::Transform>& InitialPosition() const { return initialPosition; }
    void SetInitialPositionTransform(engine::Ref<engine::Transform> value) {
        initialPosition = value;
    }
    const engine::Ref<engine::Transform>& Target() const { return target; }
    void SetTarget(engine::Ref<engine::Transform> value) { target = value; }

    void ResetObject() { InitializeEvent.Invoke(); }
    void CallScaleZeroEvent() { ScaleZeroEvent.Invoke(); }
    // Puts the object at the world position of its start place.
    void SetInitialPosition();
    void CallMoveToTargetEvent();
    void PlaySoundVoice();
    // Nothing when there are no drag clips.
    void PlaySoundVoiceDrag();

    static void Describe(engine::TypeBuilder<SceneObject>& t);

private:
    void PlayFor(const std::vector<engine::Ref<engine::AudioClip>>& clips,
                 const engine::Ref<engine::AudioSource>& source, const char* clipsField,
                 const char* sourceField);

    game::DataFaults faults;
};

}  // namespace Tumbalo::NewClass::DragAndDropMiniGames
