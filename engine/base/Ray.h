/*
 * Pairs an origin with a unit direction, so GetPoint's distance is in the origin's own units.
 */
#pragma once

#include "engine/base/Vector3.h"

namespace engine {

template <class T>
class TypeBuilder;

struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};  // unit length

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    static void Describe(TypeBuilder<Ray>& t);
};

}  // namespace engine
