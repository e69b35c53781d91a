/*
 * Sets up a world with the process-wide state around it put back to a known start, loads scenes
 * into it and reads back objects, log lines and diagnostics as plain strings. The log, the random
 * source and the journal are shared by the whole process, so two TestWorlds alive at once would
 * disturb each other.
 */
#include "tests/support/TestWorld.h"

#include <stdexcept>

#include "engine/assets/AssetStore.h"
#include "engine/assets/SceneManager.h"
#include "engine/assets/SceneReader.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "game/GameTypes.h"
#include "tests/support/TestTypes.h"

namespace test {

std::filesystem::path FixturesDir() {
    return TUMBALO_TESTS_DIR;
}

TestWorld::TestWorld(std::vector<std::filesystem::path> assetFolders) {
    game::RegisterGameTypes();
    RegisterTestTypes();
    engine::Log::Reset();
    engine::Log::StartCapture();
    // A fixed seed, so random choices repeat from run to run.
    engine::Random::SetSeed(1);
    world.Assets().SetSearchPaths(std::move(assetFolders));
    // The journal outlives a world; without this, marks of an earlier test in the same process
    // would show up in the next.
    Journal().clear();
}

// The world member is destroyed after this body, so its teardown runs with the log already reset.
TestWorld::~TestWorld() {
    engine::Log::Reset();
}

engine::Scene& TestWorld::LoadScene(std::string_view json, std::string name) {
    return *world.Scenes().LoadSceneFromText(name, json, name + ".json");
}

engine::Scene* TestWorld::LoadListedScene(std::string_view name, const std::string& list) {
    world.Scenes().LoadSceneList(list);
    return world.Scenes().LoadSceneImmediately(name);
}

namespace {
// Depth first, an object before its children and a child's whole subtree before the next sibling.
engine::SceneObject* FindIn(engine::SceneObject& o, std::string_view name) {
    if (o.Name() == name) return &o;
    for (int i = 0; i < o.ChildCount(); ++i)
        if (engine::SceneObject* found = FindIn(o.Child(i), name)) return found;
    return nullptr;
}
}  // namespace

// When names repeat, the first in scene and root order wins. A missing name throws, so the result
// needs no null check.
engine::SceneObject& TestWorld::Find(std::string_view name) {
    for (engine::Scene* scene : world.LoadedScenes())
        for (int i = 0; i < scene->RootCount(); ++i)
            if (engine::SceneObject* found = FindIn(scene->Root(i), name)) return *found;
    throw std::runtime_error("no object named " + std::string(name));
}

std::vector<std::string> TestWorld::LogLines() const {
    std::vector<std::string> lines;
    for (const auto& e : engine::Log::Captured())
        lines.push_back(e.text);
    return lines;
}

std::vector<std::string> TestWorld::ReadProblems(std::string_view json) {
    // A list of its own, apart from the world's diagnostics that DiagnosticLines reads.
    engine::Diagnostics found;
    engine::SceneReader::CheckText(world, json, "Test.json", found);
    std::vector<std::string> lines;
    for (const auto& d : found.All())
        lines.push_back(d.ToString());
    return lines;
}

std::vector<std::string> TestWorld::DiagnosticLines() const {
    std::vector<std::string> lines;
    for (const auto& d : world.GetDiagnostics().All())
        lines.push_back(d.ToString());
    return lines;
}

}  // namespace test
