#pragma once

#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
class Image;
class Sprite;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::NewClass {

// A two-state button (music on/off, ...). Its state is its picture: on exactly while the image
// shows enableSprite, so the authored picture is the start state.
class OptionButton : public engine::SceneComponent {
public:
    engine::Ref<engine::Image> imageButton;
    engine::Ref<engine::Sprite> enableSprite;
    engine::Ref<engine::Sprite> disableSprite;
    engine::ConfigurableEvent<> enable;
    engine::ConfigurableEvent<> disable;

    // On: shows disableSprite, then raises disable. Otherwise (any other picture, none too):
    // shows enableSprite, then raises enable.
    void Touched();

    static void Describe(engine::TypeBuilder<OptionButton>& t);
};

}  // namespace Tumbalo::NewClass
