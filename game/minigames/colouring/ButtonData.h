#pragma once

#include <vector>

#include "engine/scene/Ref.h"

namespace engine {
class Sprite;
template <class T>
class TypeBuilder;
}  // namespace engine

class ColorData;

namespace Tumbalo::NewClass::ColorMiniGame {

// One palette button's picture and colour (per language: 0 Spanish, 1 English).
struct ButtonData {
    engine::Ref<engine::Sprite> butonImage;
    std::vector<engine::Ref<ColorData>> colorsData;

    static void Describe(engine::TypeBuilder<ButtonData>& t);
};

}  // namespace Tumbalo::NewClass::ColorMiniGame
