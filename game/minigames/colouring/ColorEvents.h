#pragma once

#include <vector>

#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/content/ColorData.h"

namespace Tumbalo::NewClass::ColorMiniGame {

// A picked colour: its records per language (0 Spanish, 1 English).
class PickEvent : public engine::ConfigurableEvent<std::vector<engine::Ref<ColorData>>> {};

// Declared with the palette; the palette button's own position event carries no argument.
class PositionEvent : public engine::ConfigurableEvent<engine::Ref<engine::Transform>> {};

}  // namespace Tumbalo::NewClass::ColorMiniGame
