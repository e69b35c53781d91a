#pragma once

#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Tumbalo::NewClass {

// Announces the rectangle of a pressed menu button, so scene data can send a flying figure or an
// effect to it. The newest Ovni is the one screens reach (through OvniListener).
class Ovni : public engine::SceneComponent {
public:
    class TransfromEvent : public engine::ConfigurableEvent<engine::Ref<engine::RectTransform>> {};

    // The most recently created Ovni; a destroyed one reads as empty.
    static engine::Ref<Ovni> instance;

    TransfromEvent buttonPressedEvent;

    void CallButtonPresedEvent(engine::Ref<engine::RectTransform> rectTransform);

    static void Describe(engine::TypeBuilder<Ovni>& t);

protected:
    void Awake() override;
};

}  // namespace Tumbalo::NewClass
