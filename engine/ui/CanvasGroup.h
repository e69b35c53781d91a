#pragma once

#include "engine/scene/SceneComponent.h"

namespace engine {

template <class T>
class TypeBuilder;

// Settings for everything under its object: `alpha` multiplies what is drawn; a group that is
// not `interactable` disables the buttons under it; one that does not `blocksRaycasts` lets the
// pointer through its graphics. Groups nest (alphas multiply, the flags must all allow), unless
// a group ignores the groups above it.
class CanvasGroup : public SceneComponent {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

    static void Describe(TypeBuilder<CanvasGroup>& t);
};

}  // namespace engine
