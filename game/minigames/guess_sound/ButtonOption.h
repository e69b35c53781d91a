#pragma once

#include <vector>

#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "engine/tasks/FrameTask.h"
#include "game/core/DataFaults.h"

namespace engine {
class AudioClip;
class Image;
class RectTransform;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::NewClass {
class Vector3Data;
}  // namespace Tumbalo::NewClass

namespace Quirlo::NewClass::GuessSoundMiniGame {

// One answer button of the guess-the-sound game. The game writes which object it shows, its
// two name clips and whether it is the answer; the button turns a tap into the right or wrong
// answer event, says its object's name in the current language, asks to be resized, and shows
// its silhouette in true colours for a moment.
class ButtonOption : public engine::SceneComponent {
public:
    class AudioClipEvent : public engine::ConfigurableEvent<engine::Ref<engine::AudioClip>> {};
    class SizeEvent
        : public engine::ConfigurableEvent<engine::Ref<Tumbalo::NewClass::Vector3Data>> {};

    static constexpr float kFlash = 1.0f;

    bool isCorrect = false;
    engine::ConfigurableEvent<> correctAnswerEvent;
    engine::ConfigurableEvent<> incorrectAnswerEvent;
    // Index 0 Spanish, 1 English; two entries from scene data, overwritten at each question.
    std::vector<engine::Ref<engine::AudioClip>> nameObjectAudioClip;
    AudioClipEvent objectNameAudioEvent;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::RectTransform> buttonObject;
    SizeEvent sizeEvent;
    // Made once when created; every flash waits on it.
    engine::WaitForSeconds waitForSeconds{kFlash};

    bool IsCorrect() const { return isCorrect; }
    void SetIsCorrect(bool value) { isCorrect = value; }
    const engine::Ref<engine::Image>& Image() const { return image; }
    void SetImage(engine::Ref<engine::Image> value) { image = value; }
    const std::vector<engine::Ref<engine::AudioClip>>& NameObjectAudioClip() const {
        return nameObjectAudioClip;
    }
    void SetNameObjectAudioClip(std::vector<engine::Ref<engine::AudioClip>> value) {
        nameObjectAudioClip = std::move(value);
    }

    void CallAnswerEvents();
    void CallObjectNameAudioEvent();
    void CallSizeEvent(engine::Ref<Tumbalo::NewClass::Vector3Data> sizeData);
    // White (the picture's own colours) for a second, then black again.
    void ResetColor();
    // Lays the picture's rectangle out like refTransforms[index]: local position, local scale
    // and size.
    void GetShapeRefTransform(int index,
                              const std::vector<engine::Ref<engine::RectTransform>>& refTransforms);

    static void Describe(engine::TypeBuilder<ButtonOption>& t);

protected:
    void Awake() override;

private:
    engine::FrameTask ResetColorC();
    void SetPictureColor(bool white);

    game::DataFaults faults;
};

}  // namespace Quirlo::NewClass::GuessSoundMiniGame
