/*
 * Holds a colour as a list of per-language entries and announces it through an event.
 */
#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "game/minigames/colouring/ColorEvents.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Tumbalo::NewClass::ColorMiniGame {

// Something that hands its colour (per language) to the pick listeners.
class PickObject : public engine::SceneComponent {
public:
    // Order matters: PaintController matches regions by entry 0 of such a list and speaks the
    // entry at the language index.
    std::vector<engine::Ref<ColorData>> colorsData;
    PickEvent pickEvent;

    const std::vector<engine::Ref<ColorData>>& ColorsData() const { return colorsData; }
    void SetColorsData(std::vector<engine::Ref<ColorData>> value) { colorsData = std::move(value); }

    static void Describe(engine::TypeBuilder<PickObject>& t);

protected:
    // Protected, so C++ callers outside the class hierarchy cannot raise the pick directly.
    void CallPickEvent();
};

}  // namespace Tumbalo::NewClass::ColorMiniGame
