#pragma once

#include "engine/base/Color.h"
#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
class SpriteRenderer;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::NewClass {

// A drawing part shown blank (`firstColor`) until it is coloured; colouring raises
// SetColorEvent, whose listeners (wired by AsignEvent) show the material's own colour and
// refuse further colouring until ResetSetColor. Colours go through the renderer's own override,
// so parts sharing one material show their colours independently. Derived regions replace the
// creation step.
class SetColor : public engine::SceneComponent {
public:
    engine::Color firstColor = engine::Color::White();
    engine::Color lastColor = engine::Color::White();
    bool canCallEvent = true;

    bool CanCallEvent() const { return canCallEvent; }
    void SetCanCallEvent(bool value) { canCallEvent = value; }
    engine::Color LastColor() const { return lastColor; }
    // Not SetLastColor: that name is the operation that shows the colour.
    void SetLastColorValue(engine::Color value) { lastColor = value; }

    // Setup again: the material's colour read anew, the part blank and colourable.
    void ResetSetColor();
    void CallSetColorEvent();
    // Adds a listener that raises `newEvent` (as it is now; the copy keeps its bound calls).
    // For code: scene data has no form for an event as a value.
    void AddNewEvent(engine::ConfigurableEvent<> newEvent);

    static void Describe(engine::TypeBuilder<SetColor>& t);

protected:
    engine::ConfigurableEvent<> SetColorEvent;

    // Setup, then colourable.
    void Awake() override;
    // Adds SetLastColor, then CanCallSetFalse, to SetColorEvent; every call adds them again.
    void AsignEvent();
    void SetLastColor();
    void CanCallSetFalse();

private:
    void Setup();
    void SetWhiteColor();
    void Show(engine::Color color);

    engine::Ref<engine::SpriteRenderer> spriteRenderer;
};

}  // namespace Tumbalo::NewClass
