/*
 * Registers a palette button's picture and its per-language colour list by name, so both can be
 * filled from data.
 */
#include "game/minigames/colouring/ButtonData.h"

#include "engine/assets/Sprite.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/content/ColorData.h"

namespace Tumbalo::NewClass::ColorMiniGame {

void ButtonData::Describe(engine::TypeBuilder<ButtonData>& t) {
    t.Field("butonImage", &ButtonData::butonImage).Field("colorsData", &ButtonData::colorsData);
}

}  // namespace Tumbalo::NewClass::ColorMiniGame
