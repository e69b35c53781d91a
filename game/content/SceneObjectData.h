#pragma once

#include <string>
#include <utility>

#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Ref.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::NewClass {

// A learnable thing: its picture, its word in the record's language, the voice
// clip that says the word and, for instruments and animals, the sound of the thing itself
// (empty for the rest).
class SceneObjectData : public engine::DataAsset {
public:
    const engine::Ref<engine::Sprite>& Image() const { return image; }
    void SetImage(engine::Ref<engine::Sprite> value) { image = std::move(value); }
    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    const engine::Ref<engine::AudioClip>& AudioName() const { return audioName; }
    void SetAudioName(engine::Ref<engine::AudioClip> value) { audioName = std::move(value); }
    const engine::Ref<engine::AudioClip>& AudioObject() const { return audioObject; }
    void SetAudioObject(engine::Ref<engine::AudioClip> value) { audioObject = std::move(value); }
    bool SquareImage() const { return squareImage; }
    void SetSquareImage(bool value) { squareImage = value; }

    static void Describe(engine::TypeBuilder<SceneObjectData>& t);

private:
    engine::Ref<engine::Sprite> image;
    std::string text;
    engine::Ref<engine::AudioClip> audioName;
    engine::Ref<engine::AudioClip> audioObject;
    bool squareImage = false;
};

}  // namespace Tumbalo::NewClass
