#pragma once

#include "engine/base/Color.h"
#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "engine/ui/ColorBlock.h"

namespace engine {

class Graphic;
template <class T>
class TypeBuilder;

enum class ButtonTransition : int { None, ColorTint };
enum class SelectionState : int { Normal, Highlighted, Pressed, Selected, Disabled };

// A pressable UI element. The event system tells it where the pointer is; it tints its target
// graphic (its own Image unless another is set) with the colour of its state, fading over
// `colors.fadeDuration` seconds of real time, and raises `onClick` when a press and its release
// both land on it while it is interactable.
class Button : public SceneComponent {
public:
    bool interactable = true;
    ButtonTransition transition = ButtonTransition::ColorTint;
    Ref<Graphic> targetGraphic;
    ColorBlock colors;
    ConfigurableEvent<> onClick;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    // A copy to change and give back: `auto block = b.Colors(); ...; b.SetColors(block);`
    const ColorBlock& Colors() const { return colors; }
    void SetColors(const ColorBlock& value) { colors = value; }
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Ref<Graphic> value) { targetGraphic = value; }

    // Interactable itself and allowed by every canvas group above it.
    bool IsInteractable() const;
    SelectionState CurrentState() const;
    // The colour its state asks for (white without a tint transition).
    engine::Color StateTint(SelectionState state) const;
    // The tint given to the target at `realTime`, part way through a fade if one is running.
    engine::Color CurrentTint(double realTime) const;
    // Raises onClick as a tap would: only while active, enabled and interactable.
    void Click();

    static void Describe(TypeBuilder<Button>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiService;
    // Starts a fade when the state's colour changed; returns when the fade ends.
    double UpdateTint(double realTime);

    bool pointerInside = false;
    bool pointerDown = false;
    bool selected = false;
    bool hasTint = false;
    engine::Color fadeFrom;
    engine::Color fadeTo;
    double fadeStart = 0;
    float fadeLength = 0;
};

}  // namespace engine
