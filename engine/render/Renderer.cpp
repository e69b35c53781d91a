/*
 * Rebuilds the draw list in the world's Render phase: preparations run first, then the sources
 * append in layer order, and the finished list is compared with the last one and swapped in as
 * current.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/WorldDrawSource.h"

namespace engine {

Renderer::Renderer(World& world) : world(world) {
    // The hook captures this renderer, so the destructor has to take it off the world.
    hook = world.AddPhaseHook(FramePhase::Render, [this] { Build(); });
    AddSource(kWorldLayer, [&world](DrawList& list) { AppendWorldItems(world, list); });
}

Renderer::~Renderer() {
    world.RemovePhaseHook(hook);
}

void Renderer::AddPreparation(std::function<void()> step) {
    preparations.push_back(std::move(step));
}

void Renderer::AddSource(int layer, std::function<void(DrawList&)> source) {
    sources.push_back({layer, std::move(source)});
    // Stable, so sources on the same layer keep the order they were added in.
    std::stable_sort(sources.begin(), sources.end(),
                     [](const Source& a, const Source& b) { return a.layer < b.layer; });
}

void Renderer::Build() {
    for (std::size_t i = 0; i < preparations.size(); ++i)
        preparations[i]();
    // Built in the list from two frames ago, whose room for items is already there.
    next.items.clear();
    next.clearColor = DrawList{}.clearColor;
    if (const Camera* camera = Camera::Main(world)) next.clearColor = camera->backgroundColor;
    for (std::size_t i = 0; i < sources.size(); ++i)
        sources[i].append(next);
    // Compared before the swap, while `current` still holds the previous list.
    changed = !(next == current);
    std::swap(current, next);
}

}  // namespace engine
