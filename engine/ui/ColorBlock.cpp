/*
 * Lists the colour block's fields for the type system, which lets Button register its `colors` as
 * a single field. As a plain struct it needs no OnePerObject rule.
 */
#include "engine/ui/ColorBlock.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void ColorBlock::Describe(TypeBuilder<ColorBlock>& t) {
    t.Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("selectedColor", &ColorBlock::selectedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier)
        .Field("fadeDuration", &ColorBlock::fadeDuration);
}

}  // namespace engine
