/*
 * Makes a palette button react to presses and gives it a label and voice in the current language.
 * Awake subscribes twice to the object's CallbackSimple, for the pick and for the position event,
 * and reads no colours. The palette's own setup fills the colours and calls SetupButton, so the
 * two Awake calls may run in either order.
 */
#include "game/minigames/colouring/ButtonColorObject.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/core/Game.h"
#include "game/events/CallbackSimple.h"

namespace Tumbalo::NewClass::ColorMiniGame {

void ButtonColorObject::Awake() {
    auto* callback = GetComponent<CallbackSimple>();
    if (!callback) {
        faults.Report(*this, engine::Str("a palette button needs a CallbackSimple on its "
                                         "object; pressing it picks nothing"));
        return;
    }
    // Both listeners belong to the same press: the first announces the colours, the second leads
    // to ButtoManager::SetPositionSelectButton through positionEvent.
    callback->SecondEvent().AddListener(*this, [this] { CallPickEvent(); });
    callback->SecondEvent().AddListener(*this, [this] { CallPositionEvent(); });
}

const ColorData* ButtonColorObject::ColourIn(int language, const char* operation) const {
    // The sign is tested before the cast to std::size_t, which would turn -1 into a huge index.
    // With two entries, languages 0 and 1 are valid and 2 yields null, as does an unset entry.
    const ColorData* colour = language >= 0 && language < static_cast<int>(colorsData.size())
                                  ? colorsData[static_cast<std::size_t>(language)].Get()
                                  : nullptr;
    if (!colour)
        faults.Report(*this,
                      engine::Str(operation, " needs colour ", language, " and colorsData has ",
                                  colorsData.size(), " set entries; nothing changes"));
    return colour;
}

void ButtonColorObject::SetupButton() {
    const ColorData* colour = ColourIn(static_cast<int>(Game::LanguageIndex()), "SetupButton");
    if (!colour) return;
    if (engine::Text* label = buttonText.Get()) label->SetText(colour->Text());
    if (engine::AudioSource* source = audioSource.Get()) source->SetClip(colour->Audio());
}

void ButtonColorObject::CallAudio() {
    const ColorData* colour = ColourIn(static_cast<int>(Game::LanguageIndex()), "CallAudio");
    engine::AudioSource* source = audioSource.Get();
    if (!colour || !source) return;
    // The clip is set again before playing because the language may have changed since SetupButton
    // chose one.
    source->SetClip(colour->Audio());
    source->Play();
}

void ButtonColorObject::CallPositionEvent() {
    positionEvent.Invoke();
}

void ButtonColorObject::Describe(engine::TypeBuilder<ButtonColorObject>& t) {
    using B = ButtonColorObject;
    t.Base<PickObject>()
        .Field("buttonText", &B::buttonText)
        .Field("audioSource", &B::audioSource)
        .Field("positionEvent", &B::positionEvent)
        .Property("ButtonText", &B::ButtonText, &B::SetButtonText)
        .Operation("SetupButton", &B::SetupButton)
        .Operation("CallAudio", &B::CallAudio)
        .Operation("CallPositionEvent", &B::CallPositionEvent);
}

}  // namespace Tumbalo::NewClass::ColorMiniGame
