#pragma once

// Frames of a world drawn headless at 1920x1080 with the software renderer, timed against their
// floors in the same iteration: `plain`, the same draw list drawn whole with straightforward
// SDL calls (every item blended and scaled as it comes, as a program without this drawer would
// draw it), and `bandwidth`, copying as many pixels as the frame wrote.

#include <functional>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/Floors.h"

namespace engine {
class SdlVideo;
class World;
}  // namespace engine

namespace bench {

class FrameFloors {
public:
    // Offscreen images for `world`'s assets; gives `world` text measured as it is drawn.
    // Without `plain`, only the bandwidth floor is run: the plain drawing of a whole 1920x1080
    // frame between two frames leaves the next one to start with cold caches, which a game
    // drawing frame after frame does not.
    explicit FrameFloors(engine::World& world, bool plain = true);
    ~FrameFloors();
    bool Ok() const { return drawn && (plain || !withPlain); }

    // The frames before the measured ones, stepped and drawn as the game draws every frame, and
    // untimed but for the first drawing (the screen's pictures decoded, the whole canvas drawn),
    // reported apart as `first_ms`.
    void Warm(double seconds);
    // One frame: the world's step and its drawing, then the floors of the same frame.
    void Frame();
    // Counters per frame: the frame (`ms`, and `median_ms` of the frames), its drawing alone
    // (`draw_ms`), the floors and the ratios of the frame to them (`x_plain`, `x_bandwidth`),
    // the drawing's to the bandwidth floor (`draw_x_bandwidth`), the pixels written and the
    // regions drawn. The label says what the bandwidth floor counts.
    void Report(benchmark::State& state) const;
    engine::SdlVideo& Video() { return *drawn; }

private:
    engine::World& world;
    bool withPlain;
    std::unique_ptr<engine::SdlVideo> drawn, plain;
    BandwidthFloor bandwidth;
    Paired paired;
    double drawing = 0, pixels = 0, regions = 0, copying = 0, first = -1;  // first: none warmed
    std::vector<double> frameTimes;
};

}  // namespace bench
