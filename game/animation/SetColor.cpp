/*
 * Switches a part between its blank colour and its material's colour by overriding the colour on
 * the renderer. Setup finds the renderer, reads the material's colour and shows the blank one;
 * CallSetColorEvent then raises the event while canCallEvent is true. Raising it changes no colour
 * by itself: that is left to the listeners, such as the two AsignEvent adds.
 */
#include "game/animation/SetColor.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Tumbalo::NewClass {

void SetColor::Awake() {
    Setup();
    canCallEvent = true;
}

void SetColor::ResetSetColor() {
    Setup();
    canCallEvent = true;
}

// Without a renderer `lastColor` keeps its value and nothing is shown.
void SetColor::Setup() {
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
    // Read from the material, not from the override that Show sets, so a Setup after colouring
    // does not take the shown colour for lastColor.
    if (const engine::SpriteRenderer* renderer = spriteRenderer.Get())
        lastColor = renderer->MaterialColor();
    SetWhiteColor();
}

void SetColor::CallSetColorEvent() {
    // The flag is tested once, before the event is raised, so CanCallSetFalse running as a
    // listener blocks the next call, not this one.
    if (canCallEvent) SetColorEvent.Invoke();
}

void SetColor::AddNewEvent(engine::ConfigurableEvent<> newEvent) {
    SetColorEvent.AddListener(*this, [newEvent] { newEvent.Invoke(); });
}

void SetColor::AsignEvent() {
    SetColorEvent.AddListener(*this, [this] { SetLastColor(); });
    SetColorEvent.AddListener(*this, [this] { CanCallSetFalse(); });
}

void SetColor::SetLastColor() {
    Show(lastColor);
}

void SetColor::CanCallSetFalse() {
    canCallEvent = false;
}

void SetColor::SetWhiteColor() {
    Show(firstColor);
}

// The shared material is left alone: only this renderer's override changes.
void SetColor::Show(engine::Color color) {
    if (engine::SpriteRenderer* renderer = spriteRenderer.Get()) renderer->SetColorOverride(color);
}

void SetColor::Describe(engine::TypeBuilder<SetColor>& t) {
    using S = SetColor;
    t.Field("firstColor", &S::firstColor)
        .Field("lastColor", &S::lastColor)
        .Field("SetColorEvent", &S::SetColorEvent)
        .Field("canCallEvent", &S::canCallEvent)
        .Property("CanCallEvent", &S::CanCallEvent, &S::SetCanCallEvent)
        .Property("LastColor", &S::LastColor, &S::SetLastColorValue)
        .Operation("ResetSetColor", &S::ResetSetColor)
        .Operation("CallSetColorEvent", &S::CallSetColorEvent)
        .Operation("AsignEvent", &S::AsignEvent)
        .Operation("SetLastColor", &S::SetLastColor)
        .Operation("CanCallSetFalse", &S::CanCallSetFalse)
        .Operation("SetWhiteColor", &S::SetWhiteColor);
}

}  // namespace Tumbalo::NewClass
