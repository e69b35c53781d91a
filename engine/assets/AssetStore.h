#pragma once

// Everything loaded from the assets folders: sprites, clips, fonts, data assets and templates,
// each loaded once and owned here for the run; plus the load state of asset references.
//
//   Files        SetSearchPaths, Exists, Read, ReadText, ListFiles, SourceFile
//   Assets       Load<T>, LoadDataAsset, LoadTemplate, AllLoaded, SetFileUseListener, Forget
//   References   LoadReferenceAsync, HasLoad, ReleaseLoad, InstantiateAsync, ReleaseInstance

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetData.h"
#include "engine/assets/MediaInfo.h"
#include "engine/scene/Asset.h"
#include "engine/scene/AssetReference.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/WorldLoader.h"

namespace engine {

class AudioClip;
class DataAsset;
class Diagnostics;
class Font;
class Pack;
class SceneObject;
class Sprite;
class Template;
class World;

class AssetStore final : public WorldLoader {
public:
    explicit AssetStore(World& world);
    ~AssetStore() override;
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;

    // Where asset paths are looked up, in order: folders and packed files (a pack that cannot
    // be read is reported and left out). The first that has the path wins, so a file in the
    // hand-edited assets folder replaces a baked one of the same path.
    void SetSearchPaths(std::vector<std::filesystem::path> paths);
    // A pack already in memory (one the page downloaded whole), searched after the paths set
    // so far; `name` stands for its file in diagnostics. It is never opened again.
    void AddPack(std::filesystem::path name, std::unique_ptr<Pack> pack);
    bool Exists(std::string_view assetPath) const;
    // The file's bytes (a view into a pack, or read from its folder); nothing when absent.
    std::optional<AssetData> Read(std::string_view assetPath) const;
    std::optional<std::string> ReadText(std::string_view assetPath) const;
    // Asset paths of the files under a folder of every search path ("scenes", "templates").
    std::vector<std::string> ListFiles(std::string_view folder, std::string_view extension) const;
    // The file on disk that holds the asset: its own file in a folder, or the pack.
    std::optional<std::filesystem::path> SourceFile(std::string_view assetPath) const;
    // The asset's own file, when a folder holds it (not a pack): for code that hands files on.
    std::optional<std::filesystem::path> LooseFile(std::string_view assetPath) const;

    // Media assets by path; nothing when the file does not exist. Loaded once, kept for the run.
    Sprite* LoadSprite(std::string_view assetPath);
    AudioClip* LoadClip(std::string_view assetPath);
    Font* LoadFont(std::string_view assetPath);
    Asset* LoadMedia(AssetKind kind, std::string_view assetPath);
    // A data asset file; its problems are reported to `diagnostics` (the world's by default).
    DataAsset* LoadDataAsset(std::string_view assetPath, Diagnostics* diagnostics = nullptr);
    // Keeps an asset made elsewhere (an inline data asset of a scene file) under a key; a key
    // already in use gets a number, so no asset kept before is replaced (something may still
    // hold it).
    DataAsset* Adopt(std::string key, std::unique_ptr<DataAsset> asset);
    // A number for each reading of a scene or template file, so keys can name the instance.
    std::uint64_t NextInstanceNumber() { return ++instances; }
    DataAsset* FindDataAsset(std::string_view key) const;
    // A template file, parsed once. Its problems are reported when first loaded.
    Template* LoadTemplate(std::string_view assetPath, Diagnostics* diagnostics = nullptr);
    std::vector<Object*> AllLoaded() const;
    // A file that turned out unusable where it is used (a picture that cannot be decoded, a
    // font that cannot be opened): one diagnostic naming it, however often it is met.
    void ReportUnusable(std::string_view assetPath, std::string message) const;
    // Told the asset path each time a template or data asset file is asked for, kept or read:
    // what the scenes being built and shown stand on.
    void SetFileUseListener(std::function<void(std::string_view assetPath)> listener) {
        fileUseListener = std::move(listener);
    }
    // Forgets the template or data asset read from this path, so the next use reads the file
    // again (a pack rewritten since it was opened is opened again). What was made from it stays
    // valid: the old asset is kept for the run.
    void Forget(std::string_view assetPath);

    // ---- Asset references (per path) ------------------------------------------------------
    // Starts loading the reference's template; completes on a later frame with the template
    // (or with nothing when it cannot be loaded). A reference that holds a load returns it.
    AsyncOperation LoadReferenceAsync(const AssetReference& reference);
    bool HasLoad(const AssetReference& reference) const;
    void ReleaseLoad(const AssetReference& reference);
    // Creates one instance of the template on a later frame, at the top of the active scene
    // (or under `parent`); completes with the new object, or with nothing.
    AsyncOperation InstantiateAsync(const AssetReference& reference, SceneObject* parent = nullptr);
    // Destroys an instance made by InstantiateAsync and counts it off its template.
    void ReleaseInstance(SceneObject& instance);
    int InstanceCount(const AssetReference& reference) const;

    // Frame step 9: finish the loads and instance creations that are due.
    void ProcessDue() override;
    bool HasPending() const override { return !pending.empty(); }

private:
    struct ReferenceState {
        AsyncOperation load;
        int instances = 0;
    };
    struct Pending {
        bool instantiate = false;
        std::string path;
        Ref<SceneObject> parent;
        bool hasParent = false;
        AsyncOperation operation;
        std::int64_t dueFrame = 0;
    };

    struct Root {
        std::filesystem::path path;
        std::unique_ptr<Pack> pack;  // nothing: a folder
        std::filesystem::file_time_type packTime{};
        bool inMemory = false;
    };
    void ReopenChangedPacks();
    const Root* Find(std::string_view assetPath) const;

    World& world;
    std::vector<Root> roots;
    std::unique_ptr<MediaInfoReader> media;
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> loaded;
    std::vector<std::unique_ptr<Asset>> forgotten;
    std::function<void(std::string_view)> fileUseListener;
    int readoptions = 0;  // keys that were in use when adopted
    std::uint64_t instances = 0;
    std::map<std::string, ReferenceState, std::less<>> references;
    std::vector<Pending> pending;
};

}  // namespace engine
