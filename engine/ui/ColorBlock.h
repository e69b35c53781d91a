#pragma once

#include "engine/base/Color.h"

namespace engine {

template <class T>
class TypeBuilder;

// The colours a button's target graphic is tinted with in each of its states, a multiplier
// applied to all of them, and how long a change of tint takes (seconds of real time).
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;

    bool operator==(const ColorBlock&) const = default;

    static void Describe(TypeBuilder<ColorBlock>& t);
};

}  // namespace engine
