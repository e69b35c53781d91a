/*
 * Binds a thing's picture, word, two sounds and squareImage flag to names, each as a field and as
 * a property.
 */
#include "game/content/SceneObjectData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tumbalo::NewClass {

void SceneObjectData::Describe(engine::TypeBuilder<SceneObjectData>& t) {
    // The two names of a pair differ in their first letter, as in image and Image: the first goes
    // straight to the private member, the second through its getter and setter.
    t.Field("image", &SceneObjectData::image)
        .Property("Image", &SceneObjectData::Image, &SceneObjectData::SetImage)
        .Field("text", &SceneObjectData::text)
        .Property("Text", &SceneObjectData::Text, &SceneObjectData::SetText)
        .Field("audioName", &SceneObjectData::audioName)
        .Property("AudioName", &SceneObjectData::AudioName, &SceneObjectData::SetAudioName)
        .Field("audioObject", &SceneObjectData::audioObject)
        .Property("AudioObject", &SceneObjectData::AudioObject, &SceneObjectData::SetAudioObject)
        .Field("squareImage", &SceneObjectData::squareImage)
        .Property("SquareImage", &SceneObjectData::SquareImage, &SceneObjectData::SetSquareImage);
}

}  // namespace Tumbalo::NewClass
