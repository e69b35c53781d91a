#pragma once

#include <string>

#include "engine/base/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "game/core/DataFaults.h"

namespace engine {
class AudioClip;
class AudioSource;
class RectTransform;
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::NewClass::Learn::Alphabet {

// One syllable of the letter on show: its text, and its voice when pressed.
class SyllablesButton : public engine::SceneComponent {
public:
    engine::Ref<engine::Text> syllableText;
    engine::Ref<engine::AudioSource> audioVoice;
    // Set by SetupButton.
    engine::Ref<engine::AudioClip> syllableAudioClip;
    // Its own rectangle, taken when created.
    engine::Ref<engine::RectTransform> rectTransform;

    void SetupButton(std::string text, engine::Ref<engine::AudioClip> audio);
    // Says the syllable, replacing what the source played.
    void PlaySound();
    // The rectangle's size: width, height.
    void SetSize(engine::Vector2 size);

    static void Describe(engine::TypeBuilder<SyllablesButton>& t);

protected:
    void Awake() override;

private:
    game::DataFaults faults;
};

}  // namespace Tumbalo::NewClass::Learn::Alphabet
