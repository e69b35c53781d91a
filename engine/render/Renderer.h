#pragma once

#include <functional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/World.h"

namespace engine {

// Builds the frame's draw list in the render step: each draw source appends its items in order
// of `layer` (world sprites first, overlay canvases after), after the hooks that must run first
// (layout rebuilds). A backend reads Current() after the step. The world's sprites and particles
// are its own source at kWorldLayer (WorldDrawSource.h).
class Renderer final : public WorldService {
public:
    // Layers of the draw sources.
    static constexpr int kWorldLayer = 0;
    static constexpr int kOverlayLayer = 1000;

    explicit Renderer(World& world);
    ~Renderer() override;

    // Runs at the start of every render step, before any source (UI layout).
    void AddPreparation(std::function<void()> step);
    void AddSource(int layer, std::function<void(DrawList&)> source);

    const DrawList& Current() const { return current; }
    // True when the last render step produced a list different from the one before it.
    bool Changed() const { return changed; }
    // Builds the list now (tests and tools that need it outside the frame loop).
    void Build();

private:
    struct Source {
        int layer;
        std::function<void(DrawList&)> append;
    };

    World& world;
    int hook = 0;
    std::vector<std::function<void()>> preparations;
    std::vector<Source> sources;
    DrawList current, next;
    bool changed = true;
};

}  // namespace engine
