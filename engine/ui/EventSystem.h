#pragma once

#include "engine/scene/SceneComponent.h"

namespace engine {

template <class T>
class TypeBuilder;

// The object that lets the pointer reach the UI, with its settings. The UI service routes the
// pointer to canvases while no event system was ever created, or while at least one created
// event system is active and enabled: switching the last one off makes the UI deaf.
class EventSystem : public SceneComponent {
public:
    static constexpr float kDefaultDragThreshold = 10.0f;
    // Screen pixels the pointer must travel from the press before a drag begins.
    float dragThreshold = kDefaultDragThreshold;

    static void Describe(TypeBuilder<EventSystem>& t);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace engine
