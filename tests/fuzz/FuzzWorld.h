#pragma once
// What the targets share: their folders and a fresh world per input.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/scene/World.h"

struct SDL_Renderer;

namespace test::fuzz {

const std::filesystem::path& Scratch();

// Writes an input into the scratch folder at `relative` (an asset path), replacing what was
// there.
void WriteScratch(std::string_view relative, const std::uint8_t* data, std::size_t size);

// The asset folders in the game's order: the scratch folder first (it holds the input), the
// shipped assets, the baked pack when there is one, then the engine's test fixtures.
std::vector<std::filesystem::path> SearchPaths();

// A renderer drawing into a small picture in memory, made once; nothing when SDL cannot make one.
SDL_Renderer* SoftwareRenderer();

// A world as the game makes one, for one input, its random source seeded so that an input does
// the same each time it is run.
class FuzzWorld {
public:
    FuzzWorld();
    engine::World world;
    // A few frames, long and short, so starts, updates, timers and due loads all run.
    void Run();
};

}  // namespace test::fuzz
