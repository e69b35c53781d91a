#pragma once

#include <cstdint>

namespace engine {

// The clocks of one world. Scaled time follows `timeScale`; unscaled ("real") time does not.
// Read by components and frame tasks; only the world's frame loop advances it.
struct Time {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    float timeScale = 1.0f;
    std::int64_t frameCount = 0;
    // Longest step a live run takes in one frame: a stall does not make a long wait pass at once.
    float maximumDeltaTime = 0.1f;
};

}  // namespace engine
