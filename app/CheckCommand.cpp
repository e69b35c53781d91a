#include "app/CheckCommand.h"

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/assets/SceneManager.h"
#include "engine/assets/SceneReader.h"
#include "engine/scene/World.h"
#include "game/menus/StoreListing.h"

namespace app {

int RunCheck(engine::World& world, std::ostream& out) {
    engine::Diagnostics& diagnostics = world.GetDiagnostics();
    // Every scene list is read as a list, not a scene. A list other than the game's (the demos')
    // names the scenes of its own folder, which are checked against it; everything else against
    // the game's.
    std::vector<std::string> lists, files;
    for (const char* folder : {"scenes", "templates"})
        for (const std::string& file : world.Assets().ListFiles(folder, ".json"))
            (file.ends_with("/index.json") && file != "scenes/index.json" ? lists : files)
                .push_back(file);
    auto folderOf = [](const std::string& list) { return list.substr(0, list.rfind('/') + 1); };
    auto listOf = [&](const std::string& file) {
        for (const std::string& list : lists)
            if (file.starts_with(folderOf(list))) return list;
        return std::string("scenes/index.json");
    };
    world.Scenes().LoadSceneList();
    for (const std::string& file : files)
        if (file != "scenes/index.json" && listOf(file) == "scenes/index.json")
            engine::SceneReader::Check(world, file, diagnostics);
    for (const std::string& list : lists) {
        world.Scenes().LoadSceneList(list);
        for (const std::string& file : files)
            if (listOf(file) == list) engine::SceneReader::Check(world, file, diagnostics);
    }
    world.Scenes().LoadSceneList();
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
