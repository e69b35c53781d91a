/*
 * Puts one input through a fresh world twice: as a scene that is loaded and stepped for one frame,
 * then as the text of a template given to the reader's check.
 */
#include "tests/fuzz/LoaderFuzz.h"

#include <string_view>

#include "engine/assets/AssetStore.h"
#include "engine/assets/SceneManager.h"
#include "engine/assets/SceneReader.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "game/GameTypes.h"
#include "tests/support/TestTypes.h"

namespace test {

void FuzzLoaders(const std::uint8_t* data, std::size_t size) {
    // The initializer of a static local runs once per process, so later inputs skip the
    // registration.
    static const bool registered = [] {
        game::RegisterGameTypes();
        RegisterTestTypes();
        engine::Log::SetEnabled(false);
        return true;
    }();
    (void)registered;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::World world;
    world.Assets().SetSearchPaths({TUMBALO_TESTS_DIR "/engine/assets/fixtures"});
    world.Scenes().LoadSceneFromText("Fuzz", text, "fuzz.json");
    world.Step(1.0f / 60.0f);
    engine::SceneReader::CheckText(world, text, "fuzz-template.json", world.GetDiagnostics());
}

}  // namespace test
