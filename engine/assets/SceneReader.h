#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DataAsset;
class Diagnostics;
class Scene;
class SceneObject;
class Template;
class World;

struct SceneListEntry {
    std::string name;
    std::string file;  // asset path of the scene file, e.g. "scenes/main_menu.json"
};

// Reads the JSON of scenes, templates and data assets into objects (comments allowed).
//
// Every problem becomes one diagnostic naming file, object path, component and field; what
// cannot be built is skipped and the rest goes on. Objects are created (Awake, OnEnable) only
// once the whole file has been built and its references resolved.
class SceneReader {
public:
    // The scene list (scenes/index.json): its entries in order, each problem a diagnostic (an
    // entry with a missing file is kept, so that loading it names the file). Nothing when the
    // list is missing or is not a list at all.
    static std::optional<std::vector<SceneListEntry>> ReadSceneList(World& world,
                                                                    std::string_view assetPath,
                                                                    Diagnostics& diagnostics);
    // Builds a scene file's objects into `scene` and creates them. False when the file is
    // missing or not JSON at all.
    static bool LoadSceneFile(World& world, Scene& scene, std::string_view assetPath);
    static bool LoadSceneText(World& world, Scene& scene, std::string_view json,
                              std::string_view fileName);
    // One instance of a loaded template, at the top of `scene` or under `parent`.
    static SceneObject* Instantiate(World& world, const Template& source, Scene& scene,
                                    SceneObject* parent);
    // Parses a template file into `target` (the asset store keeps it).
    static void ParseTemplate(World& world, Template& target, Diagnostics& diagnostics);
    // Loads a data asset file and everything it refers to, kept by the asset store.
    static DataAsset* LoadDataAsset(World& world, std::string_view assetPath,
                                    Diagnostics& diagnostics);
    // Builds a scene or template file completely without creating anything, reporting every
    // problem: the check command. Returns the number of diagnostics it added.
    static std::size_t Check(World& world, std::string_view assetPath, Diagnostics& diagnostics);
    static std::size_t CheckText(World& world, std::string_view json, std::string_view fileName,
                                 Diagnostics& diagnostics);
};

}  // namespace engine
