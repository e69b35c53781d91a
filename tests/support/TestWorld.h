#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/World.h"

namespace test {

// A headless world for tests: types registered, the log captured, the random source seeded,
// frames stepped with a fixed deltaTime.
class TestWorld {
public:
    static constexpr float kStep = 1.0f / 60.0f;

    explicit TestWorld(std::vector<std::filesystem::path> assetFolders = {});
    ~TestWorld();

    engine::World world;

    // Loads a scene from JSON text in single mode (replacing what is loaded).
    engine::Scene& LoadScene(std::string_view json, std::string name = "Test");
    // Loads `name` from a scene list of the asset folders (the game's map unless told).
    engine::Scene* LoadListedScene(std::string_view name,
                                   const std::string& list = "scenes/index.json");

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world.Step(kStep);
    }
    // Steps whole frames until `seconds` of game time have passed.
    void Advance(double seconds) { world.StepSeconds(seconds, kStep); }

    engine::SceneObject& Find(std::string_view name);
    std::vector<std::string> LogLines() const;
    std::vector<std::string> DiagnosticLines() const;
    // What the scene reader finds wrong in a scene text, read without loading it: apart from
    // what the components report once they act.
    std::vector<std::string> ReadProblems(std::string_view json);
    double Now() const { return world.GetTime().time; }
};

// The folder of the test fixtures (tests/ in the source tree).
std::filesystem::path FixturesDir();

}  // namespace test
