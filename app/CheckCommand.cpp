#include "app/CheckCommand.h"

#include <ostream>
#include <set>

#include "engine/assets/AssetStore.h"
#include "engine/assets/SceneManager.h"
#include "engine/assets/SceneReader.h"
#include "engine/scene/World.h"
#include "game/menus/StoreListing.h"

namespace app {

int RunCheck(engine::World& world, std::ostream& out) {
    engine::Diagnostics& diagnostics = world.GetDiagnostics();
    world.Scenes().LoadSceneList();
    for (const char* folder : {"scenes", "templates"}) {
        for (const std::string& file : world.Assets().ListFiles(folder, ".json")) {
            // Every scene list (the game's, the demos') is a list, not a scene.
            if (file.ends_with("/index.json")) {
                if (file != "scenes/index.json")
                    engine::SceneReader::ReadSceneList(world, file, diagnostics);
                continue;
            }
            engine::SceneReader::Check(world, file, diagnostics);
        }
    }
    // Settings are data assets; the listing address must also be one the rating link may open.
    for (const std::string& file : world.Assets().ListFiles("settings", ".json"))
        world.Assets().LoadDataAsset(file, &diagnostics);
    Tumbalo::NewClass::StoreListing::Address(world);
    // A template used many times reports the same problem once.
    std::set<std::string> seen;
    int problems = 0;
    for (const auto& d : diagnostics.All()) {
        const std::string line = d.ToString();
        if (!seen.insert(line).second) continue;
        out << line << '\n';
        ++problems;
    }
    return problems;
}

}  // namespace app
