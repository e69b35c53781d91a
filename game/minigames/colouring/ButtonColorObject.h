#pragma once

#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/Ref.h"
#include "game/core/DataFaults.h"
#include "game/minigames/colouring/PickObject.h"

namespace engine {
class AudioSource;
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::NewClass::ColorMiniGame {

// A palette button. A press (whatever raises the CallbackSimple on its object) hands its
// colours to the pick listeners, then asks the palette to mark it. Its label is written by a
// TranslateMeTextV2 that the palette fills with the colour's names.
class ButtonColorObject : public PickObject {
public:
    engine::Ref<engine::Text> buttonText;
    engine::Ref<engine::AudioSource> audioSource;
    engine::ConfigurableEvent<> positionEvent;

    const engine::Ref<engine::Text>& ButtonText() const { return buttonText; }
    void SetButtonText(engine::Ref<engine::Text> value) { buttonText = value; }
    // For code: an event list is not a value scene data can pass.
    engine::ConfigurableEvent<>& PositionEvent() { return positionEvent; }

    // The label and the voice in the current language (the voice is not played).
    void SetupButton();
    // Says the colour's name in the current language.
    void CallAudio();
    void CallPositionEvent();

    static void Describe(engine::TypeBuilder<ButtonColorObject>& t);

protected:
    void Awake() override;

private:
    // This button's colour in `language`, or nothing (one warning) when it has no such entry.
    const ColorData* ColourIn(int language, const char* operation) const;
    game::DataFaults faults;
};

}  // namespace Tumbalo::NewClass::ColorMiniGame
