/*
 * Works out a button's state from its own switch, the canvas groups around it and the pointer
 * flags, then turns that state into a tint that fades over time. UpdateTint is what moves the fade
 * on: it compares the colour the state asks for with the goal of the fade and starts a new fade
 * when they differ. CurrentTint only reads the fade, so it can be asked at any time.
 */
#include "engine/ui/Button.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentWalk.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiService.h"

namespace engine {

Graphic* Button::TargetGraphic() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return GetComponent<Image>();
}

bool Button::IsInteractable() const {
    if (!interactable) return false;
    // The walk starts at the button's own object, so a group on the same object counts as well as
    // those above.
    for (const SceneObject* o = &GetSceneObject(); o; o = o->Parent()) {
        bool allowed = true, stop = false;
        ForEachComponentOf<const CanvasGroup>(*o, [&](const CanvasGroup& g) {
            if (!g.Enabled()) return;
            allowed = allowed && g.interactable;
            stop = stop || g.ignoreParentGroups;
        });
        // Tested before `stop`: a group that ignores its parents still disables the button through
        // its own flag, and only the groups further up are skipped.
        if (!allowed) return false;
        if (stop) break;
    }
    return true;
}

// The order of the tests is the priority of the states. A selected button under the pointer shows
// Selected, not Highlighted, and a press whose pointer has slid off the button no longer shows
// Pressed.
SelectionState Button::CurrentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown && pointerInside) return SelectionState::Pressed;
    if (selected) return SelectionState::Selected;
    if (pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

engine::Color Button::StateTint(SelectionState state) const {
    if (transition != ButtonTransition::ColorTint) return {1, 1, 1, 1};
    engine::Color c = colors.normalColor;
    switch (state) {
        case SelectionState::Normal:
            break;
        case SelectionState::Highlighted:
            c = colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = colors.pressedColor;
            break;
        case SelectionState::Selected:
            c = colors.selectedColor;
            break;
        case SelectionState::Disabled:
            c = colors.disabledColor;
            break;
    }
    return c * colors.colorMultiplier;
}

engine::Color Button::CurrentTint(double realTime) const {
    if (!hasTint) return StateTint(CurrentState());
    // A length of 0 is answered here, before the division below. With a start of 10 and a length
    // of 0.1, time 10.05 gives t = 0.5, and from 10.1 on the goal itself is returned.
    if (fadeLength <= 0 || realTime >= fadeStart + fadeLength) return fadeTo;
    const float t = static_cast<float>((realTime - fadeStart) / fadeLength);
    return engine::Color::Lerp(fadeFrom, fadeTo, t < 0 ? 0 : t);
}

double Button::UpdateTint(double realTime) {
    const engine::Color target = StateTint(CurrentState());
    if (!hasTint) {
        // The first tint after enabling is immediate: nothing to fade from.
        fadeFrom = fadeTo = target;
        fadeLength = 0;
        hasTint = true;
    } else if (!(target == fadeTo)) {
        // Must come before the three assignments below, since CurrentTint reads the old fade. A
        // change in mid-fade thus goes on from the colour on show instead of jumping.
        fadeFrom = CurrentTint(realTime);
        fadeTo = target;
        fadeStart = realTime;
        fadeLength = colors.fadeDuration;
    }
    return fadeStart + fadeLength;
}

void Button::Click() {
    if (IsActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

void Button::OnEnable() {
    GetWorld().GetService<UiService>().AddButton(*this);
}

void Button::OnDisable() {
    // Forgetting the pointer flags keeps a press from surviving a disable, and clearing hasTint
    // makes the next tint immediate.
    pointerInside = pointerDown = selected = hasTint = false;
    if (UiService* ui = GetWorld().FindService<UiService>()) ui->RemoveButton(*this);
}

void Button::Describe(TypeBuilder<Button>& t) {
    t.OnePerObject();
    t.Field("interactable", &Button::interactable)
        .Field("transition", &Button::transition)
        .Field("targetGraphic", &Button::targetGraphic)
        .Field("colors", &Button::colors)
        .Field("onClick", &Button::onClick)
        .Property("Interactable", &Button::Interactable, &Button::SetInteractable)
        .Operation("SetInteractable", &Button::SetInteractable)
        .Operation("Click", &Button::Click);
}

}  // namespace engine
