#pragma once

#include <gtest/gtest.h>

#include "engine/base/Vector3.h"

namespace test {

// Each component checked on its own, so a failure names the axis that is off.
inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace test
