// The scene and template loader, the data assets and the scene list.
#include <string_view>

#include "engine/assets/AssetStore.h"
#include "engine/assets/SceneManager.h"
#include "engine/assets/SceneReader.h"
#include "tests/fuzz/FuzzTargets.h"
#include "tests/fuzz/FuzzWorld.h"

namespace test::fuzz {
namespace {

constexpr const char* kTwoInstances = R"({ "objects": [
    { "template": "templates/fuzz.json" }, { "template": "templates/fuzz.json", "name": "Second" }
] })";

}  // namespace

// Uses the same bytes as a scene, as a template that is checked, and as a template file that a
// valid scene instantiates twice.
void SceneTarget(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    {
        // The inner block ends this world before the template file is written and the second world
        // is made.
        FuzzWorld fuzz;
        fuzz.world.Scenes().LoadSceneFromText("Fuzz", text, "scenes/fuzz.json");
        fuzz.Run();
        engine::SceneReader::CheckText(fuzz.world, text, "templates/fuzz.json",
                                       fuzz.world.GetDiagnostics());
    }
    // Two instances: each has its own ids and inline assets.
    WriteScratch("templates/fuzz.json", data, size);
    FuzzWorld fuzz;
    // The scene text is fixed and valid here; the fuzzed bytes come in only through the template
    // file it names.
    fuzz.world.Scenes().LoadSceneFromText("Instances", kTwoInstances, "scenes/instances.json");
    fuzz.Run();
}

void DataAssetTarget(const std::uint8_t* data, std::size_t size) {
    // The asset is loaded by its path, so the bytes have to be on disk first.
    WriteScratch("content/fuzz.json", data, size);
    FuzzWorld fuzz;
    fuzz.world.Assets().LoadDataAsset("content/fuzz.json");
}

void SceneListTarget(const std::uint8_t* data, std::size_t size) {
    WriteScratch("scenes/index.json", data, size);
    FuzzWorld fuzz;
    // Most broken lists end here or at the empty check, which `front()` relies on.
    if (!fuzz.world.Scenes().LoadSceneList()) return;
    const auto& list = fuzz.world.Scenes().SceneList();
    if (list.empty()) return;
    fuzz.world.Scenes().LoadSceneImmediately(list.front().name);
    fuzz.Run();
}

}  // namespace test::fuzz
