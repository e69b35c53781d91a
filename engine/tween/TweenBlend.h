#pragma once

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"

namespace engine {

// A tween's value `p` of the way from `a` to `b` after `passes` incremental loops (each loop
// adds the whole way again), for the value types both the generic drivers and the lanes take.
inline float Blend(float a, float b, float p, int passes) {
    return a + (b - a) * (p + static_cast<float>(passes));
}
inline Vector2 Blend(Vector2 a, Vector2 b, float p, int passes) {
    return a + (b - a) * (p + static_cast<float>(passes));
}
inline Vector3 Blend(Vector3 a, Vector3 b, float p, int passes) {
    return a + (b - a) * (p + static_cast<float>(passes));
}
inline Color Blend(Color a, Color b, float p, int passes) {
    const float s = p + static_cast<float>(passes);
    return {a.r + (b.r - a.r) * s, a.g + (b.g - a.g) * s, a.b + (b.b - a.b) * s,
            a.a + (b.a - a.a) * s};
}

}  // namespace engine
