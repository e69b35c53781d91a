/*
 * Finds asset files in an ordered list of folders and packs, and keeps what is loaded from them in
 * one map keyed by kind and path. Lookups go through Find, where the first root that has the path
 * wins, and Read turns the result into bytes. The store owns the loaded objects and hands out
 * plain pointers, so Forget moves replaced assets aside instead of destroying them. Asynchronous
 * requests are queued and carried out by ProcessDue, which has to be called as frames pass for
 * them to complete.
 */
#include "engine/assets/AssetStore.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/assets/AudioClip.h"
#include "engine/assets/Font.h"
#include "engine/assets/Pack.h"
#include "engine/assets/SceneReader.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Text.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Asset paths come from data: they stay relative and inside the search folders.
bool IsSafeAssetPath(std::string_view assetPath) {
    // An absolute path joined to a root with "/" would replace the root, so a leading slash is
    // refused.
    if (assetPath.empty() || assetPath.front() == '/' ||
        assetPath.find('\\') != std::string_view::npos)
        return false;
    // Whole path parts are compared: "a/../b" is refused while "a..b/c" passes.
    const std::filesystem::path p(assetPath);
    return std::none_of(p.begin(), p.end(), [](const auto& part) { return part == ".."; });
}

// A data asset file that could not be read, so that it is reported once.
constexpr std::string_view kFailedPrefix = "failed:";

// The prefixes are indexed by the enum's value, so their order must follow AssetKind. They let one
// path be loaded as several kinds without a clash, as in "sprite:ui/a" and "data:ui/a".
std::string Key(AssetKind kind, std::string_view assetPath) {
    static const char* kPrefix[] = {"sprite:", "clip:", "font:", "data:", "template:"};
    return kPrefix[static_cast<int>(kind)] + std::string(assetPath);
}

}  // namespace

// The store is created on first use.
AssetStore& World::Assets() {
    if (!assets) assets = std::make_unique<AssetStore>(*this);
    return static_cast<AssetStore&>(*assets);
}

// Asking for the list does not create a store: a world that never used one gives an empty list.
std::vector<Object*> World::LoadedAssets() const {
    return assets ? static_cast<const AssetStore&>(*assets).AllLoaded() : std::vector<Object*>{};
}

AssetStore::AssetStore(World& world)
    : world(world), media(std::make_unique<BasicMediaInfoReader>()) {}

AssetStore::~AssetStore() = default;

// The order given is the search order. A regular file is opened as a pack, and whatever else is
// named counts as a folder, even if it does not exist yet. Roots added through AddPack are dropped
// too, while assets already loaded stay.
void AssetStore::SetSearchPaths(std::vector<std::filesystem::path> paths) {
    roots.clear();
    for (auto& path : paths) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error)) {
            roots.push_back({std::move(path), nullptr});
            continue;
        }
        std::string why;
        auto pack = Pack::Open(path, why);
        if (!pack) {
            world.GetDiagnostics().Add(
                {path.string(), "", "", "", Str("cannot read the pack: ", why)});
            continue;
        }
        // Kept so that ReopenChangedPacks can tell when the file has been written again.
        const auto time = std::filesystem::last_write_time(path, error);
        roots.push_back({std::move(path), std::move(pack), time});
    }
}

// The pack goes behind the roots already present, so they win for a path both have. It is marked
// as in memory because its name need not be a file that could be reopened.
void AssetStore::AddPack(std::filesystem::path name, std::unique_ptr<Pack> pack) {
    if (pack) roots.push_back({std::move(name), std::move(pack), {}, true});
}

void AssetStore::ReopenChangedPacks() {
    for (Root& root : roots) {
        if (!root.pack || root.inMemory) continue;
        std::error_code error;
        const auto time = std::filesystem::last_write_time(root.path, error);
        // Compared for difference, not for being newer, so putting back an older pack file also
        // counts as a change.
        if (error || time == root.packTime) continue;
        std::string why;
        // If opening fails, as it may while the file is still being written, the old pack stays in
        // use with its old time, and the next call tries again.
        if (auto pack = Pack::Open(root.path, why)) {
            root.pack = std::move(pack);
            root.packTime = time;
        }
    }
}

const AssetStore::Root* AssetStore::Find(std::string_view assetPath) const {
    if (!IsSafeAssetPath(assetPath)) return nullptr;
    for (const Root& root : roots) {
        if (root.pack) {
            // A pack without the path does not end the search; the next root is tried.
            if (root.pack->Find(assetPath)) return &root;
            continue;
        }
        std::error_code error;
        if (std::filesystem::is_regular_file(root.path / std::filesystem::path(assetPath), error))
            return &root;
    }
    return nullptr;
}

bool AssetStore::Exists(std::string_view assetPath) const {
    return Find(assetPath) != nullptr;
}

std::optional<AssetData> AssetStore::Read(std::string_view assetPath) const {
    const Root* root = Find(assetPath);
    if (!root) return std::nullopt;
    if (root->pack) return root->pack->Find(assetPath);
    std::ifstream in(root->path / std::filesystem::path(assetPath), std::ios::binary);
    if (!in) return std::nullopt;
    // A loose file is read whole into a shared vector, which is also the owner in the result. The
    // data pointer stays valid for as long as some copy of the result is held.
    auto bytes = std::make_shared<std::vector<unsigned char>>(std::istreambuf_iterator<char>(in),
                                                              std::istreambuf_iterator<char>());
    return AssetData{bytes->data(), bytes->size(), bytes};
}

std::optional<std::string> AssetStore::ReadText(std::string_view assetPath) const {
    const auto data = Read(assetPath);
    if (!data) return std::nullopt;
    return std::string(data->Text());
}

std::optional<std::filesystem::path> AssetStore::SourceFile(std::string_view assetPath) const {
    const Root* root = Find(assetPath);
    if (!root) return std::nullopt;
    // For a file inside a pack this is the path of the pack itself, or the name given to AddPack;
    // LooseFile returns nothing in that case.
    return root->pack ? root->path : root->path / std::filesystem::path(assetPath);
}

std::optional<std::filesystem::path> AssetStore::LooseFile(std::string_view assetPath) const {
    const Root* root = Find(assetPath);
    if (!root || root->pack) return std::nullopt;
    return root->path / std::filesystem::path(assetPath);
}

std::vector<std::string> AssetStore::ListFiles(std::string_view folder,
                                               std::string_view extension) const {
    // The set sorts the names and lists a file once when several roots have it.
    std::set<std::string> found;
    // The slash keeps "ui" from matching "uikit/a.json" in a pack.
    const std::string prefix = Str(folder, '/');
    for (const Root& root : roots) {
        if (root.pack) {
            for (std::size_t i = 0; i < root.pack->Count(); ++i) {
                const std::string_view name = root.pack->Name(i);
                if (name.starts_with(prefix) && name.ends_with(extension)) found.emplace(name);
            }
            continue;
        }
        std::error_code error;
        const auto base = root.path / std::filesystem::path(folder);
        if (!std::filesystem::is_directory(base, error)) continue;
        for (auto it = std::filesystem::recursive_directory_iterator(base, error);
             it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            if (error) break;
            // The extension must include its dot, since that is how the path reports it.
            if (it->is_regular_file() && it->path().extension() == extension)
                found.insert(std::filesystem::relative(it->path(), root.path).generic_string());
        }
    }
    return {found.begin(), found.end()};
}

// Loads a sprite, clip or font once and returns the same object from then on. A missing file is
// not remembered, so it is found if it appears later.
Asset* AssetStore::LoadMedia(AssetKind kind, std::string_view assetPath) {
    const std::string key = Key(kind, assetPath);
    if (auto it = loaded.find(key); it != loaded.end()) return it->second.get();
    if (!Exists(assetPath)) return nullptr;
    std::unique_ptr<Asset> asset;
    switch (kind) {
        case AssetKind::Sprite: {
            auto sprite = std::make_unique<Sprite>();
            // If the bytes cannot be read, the sprite is still made and cached, with the values it
            // was constructed with.
            if (const auto bytes = Read(assetPath)) media->ReadSprite(bytes->Bytes(), *sprite);
            asset = std::move(sprite);
            break;
        }
        case AssetKind::AudioClip: {
            auto clip = std::make_unique<AudioClip>();
            if (const auto bytes = Read(assetPath)) media->ReadClip(bytes->Bytes(), *clip);
            asset = std::move(clip);
            break;
        }
        // Only the path is recorded for a font; its file is not read here.
        case AssetKind::Font:
            asset = std::make_unique<Font>();
            break;
        // Data assets and templates have loaders of their own and are not handled here.
        default:
            return nullptr;
    }
    asset->path = std::string(assetPath);
    Asset* result = asset.get();
    loaded.emplace(key, std::move(asset));
    return result;
}

Sprite* AssetStore::LoadSprite(std::string_view assetPath) {
    return static_cast<Sprite*>(LoadMedia(AssetKind::Sprite, assetPath));
}

AudioClip* AssetStore::LoadClip(std::string_view assetPath) {
    return static_cast<AudioClip*>(LoadMedia(AssetKind::AudioClip, assetPath));
}

Font* AssetStore::LoadFont(std::string_view assetPath) {
    return static_cast<Font*>(LoadMedia(AssetKind::Font, assetPath));
}

DataAsset* AssetStore::Adopt(std::string key, std::unique_ptr<DataAsset> asset) {
    // Never replaces: the asset kept first may still be held by a live object (a copy that
    // survives scene changes), and nothing tells the store when no one does.
    if (FindDataAsset(key)) {
        // The counter is shared by all keys and only grows: if it stands at 4, a taken "a" becomes
        // "a~5", and the next taken "b" becomes "b~6".
        const std::string base = key;
        do {
            key = Str(base, "~", ++readoptions);
        } while (FindDataAsset(key));
    }
    DataAsset* result = asset.get();
    // The path is the final key, so FindDataAsset finds a renamed asset by its own path.
    asset->path = key;
    loaded.emplace(Key(AssetKind::DataAsset, key), std::move(asset));
    return result;
}

DataAsset* AssetStore::FindDataAsset(std::string_view key) const {
    auto it = loaded.find(Key(AssetKind::DataAsset, key));
    return it == loaded.end() ? nullptr : static_cast<DataAsset*>(it->second.get());
}

DataAsset* AssetStore::LoadDataAsset(std::string_view assetPath, Diagnostics* diagnostics) {
    if (DataAsset* found = FindDataAsset(assetPath)) {
        // The listener is told about cached assets too, so it learns of a use even when nothing is
        // read.
        if (fileUseListener) fileUseListener(assetPath);
        return found;
    }
    // An earlier failure is not tried again until Forget removes its mark. A file that does not
    // exist leaves no mark, so it can still be picked up later.
    if (loaded.contains(Str(kFailedPrefix, assetPath)) || !Exists(assetPath)) return nullptr;
    if (fileUseListener) fileUseListener(assetPath);
    DataAsset* asset = SceneReader::LoadDataAsset(
        world, assetPath, diagnostics ? *diagnostics : world.GetDiagnostics());
    if (!asset) loaded.emplace(Str(kFailedPrefix, assetPath), nullptr);  // reported once
    return asset;
}

// Returns the cached template or parses the file. The result may be a template that failed to
// parse, so callers must check its valid flag, as ProcessDue does.
Template* AssetStore::LoadTemplate(std::string_view assetPath, Diagnostics* diagnostics) {
    const std::string key = Key(AssetKind::Template, assetPath);
    if (auto it = loaded.find(key); it != loaded.end()) {
        if (fileUseListener) fileUseListener(assetPath);
        return static_cast<Template*>(it->second.get());
    }
    if (!Exists(assetPath)) return nullptr;
    if (fileUseListener) fileUseListener(assetPath);
    auto t = std::make_unique<Template>();
    // Set before parsing, because the parser is given no other path to read from.
    t->path = std::string(assetPath);
    SceneReader::ParseTemplate(world, *t, diagnostics ? *diagnostics : world.GetDiagnostics());
    Template* result = t.get();
    // Stored whether or not it is valid, so a broken file is parsed, and its errors reported, once
    // until it is forgotten.
    loaded.emplace(key, std::move(t));
    return result;
}

// Makes the next load of a data asset or template read the file anew. Sprites, clips and fonts
// under the same path stay loaded.
void AssetStore::Forget(std::string_view assetPath) {
    // Done first, so that the next load reads from the new pack and not from the old one.
    ReopenChangedPacks();
    for (const std::string& key :
         {Key(AssetKind::DataAsset, assetPath), Key(AssetKind::Template, assetPath),
          Str(kFailedPrefix, assetPath)}) {
        auto it = loaded.find(key);
        if (it == loaded.end()) continue;
        // The old object is kept alive, since pointers to it may still be in use. A failure mark
        // has no object and is simply erased.
        if (it->second) forgotten.push_back(std::move(it->second));
        loaded.erase(it);
    }
}

std::vector<Object*> AssetStore::AllLoaded() const {
    std::vector<Object*> all;
    // Failure marks are entries without an asset and are left out, as are assets that have been
    // forgotten.
    for (const auto& [key, asset] : loaded)
        if (asset) all.push_back(asset.get());
    return all;
}

void AssetStore::ReportUnusable(std::string_view assetPath, std::string message) const {
    world.GetDiagnostics().AddOnce({std::string(assetPath), "", "", "", std::move(message)});
}

// ---- Asset references -------------------------------------------------------------------------

AsyncOperation AssetStore::LoadReferenceAsync(const AssetReference& reference) {
    ReferenceState& state = references[reference.path];
    // Repeated requests share one operation, finished or not, until ReleaseLoad clears it.
    if (state.load.IsValid()) return state.load;
    state.load = AsyncOperation::Create();
    // Due one frame later: a request made in frame 10 completes in frame 11 at the earliest, which
    // gives the caller time to attach to the operation even if the template is already loaded.
    pending.push_back(
        {false, reference.path, {}, false, state.load, world.GetTime().frameCount + 1});
    return state.load;
}

bool AssetStore::HasLoad(const AssetReference& reference) const {
    auto it = references.find(reference.path);
    return it != references.end() && it->second.load.IsValid();
}

void AssetStore::ReleaseLoad(const AssetReference& reference) {
    auto it = references.find(reference.path);
    // Only the handle is dropped. A queued load still completes, the template stays cached and the
    // instance count is kept; the next request starts a new operation.
    if (it != references.end()) it->second.load = {};
}

AsyncOperation AssetStore::InstantiateAsync(const AssetReference& reference, SceneObject* parent) {
    AsyncOperation op = AsyncOperation::Create();
    // Whether a parent was given is stored beside the Ref, because an empty Ref alone could mean
    // either no parent or one destroyed since.
    pending.push_back({true, reference.path, Ref<SceneObject>(parent), parent != nullptr, op,
                       world.GetTime().frameCount + 1});
    return op;
}

void AssetStore::ReleaseInstance(SceneObject& instance) {
    if (!instance.SourceTemplate().empty()) {
        auto it = references.find(instance.SourceTemplate());
        // The count stops at zero, and the object is destroyed below whether or not it was
        // counted.
        if (it != references.end() && it->second.instances > 0) --it->second.instances;
    }
    world.Destroy(instance);
}

int AssetStore::InstanceCount(const AssetReference& reference) const {
    auto it = references.find(reference.path);
    return it == references.end() ? 0 : it->second.instances;
}

void AssetStore::ProcessDue() {
    if (pending.empty()) return;
    const std::int64_t frame = world.GetTime().frameCount;
    std::vector<Pending> due;
    // Due requests are taken out of the queue before they run, so completing one may queue new
    // requests without disturbing the loop below. Those wait for a later frame.
    std::erase_if(pending, [&](Pending& p) {
        if (p.dueFrame > frame) return false;
        due.push_back(std::move(p));
        return true;
    });
    for (Pending& p : due) {
        // An empty path or a template that is missing or invalid ends in a failed operation, so
        // the waiting caller still gets an answer.
        Template* source = p.path.empty() ? nullptr : LoadTemplate(p.path);
        const bool usable = source && source->valid;
        if (!p.instantiate) {
            p.operation.Complete(usable, usable ? source : nullptr);
            continue;
        }
        SceneObject* parent = p.parent.Get();
        // A parent destroyed while the request waited makes it fail, instead of placing the
        // instance at the top of a scene.
        if (!usable || (p.hasParent && !parent)) {
            p.operation.Complete(false);
            continue;
        }
        SceneObject* instance =
            SceneReader::Instantiate(world, *source, world.SceneFor(parent), parent);
        if (instance) {
            // Source and count are set before the operation completes, so code that reacts to it
            // can already call ReleaseInstance with the right effect.
            instance->SetSourceTemplate(p.path);
            ++references[p.path].instances;
        }
        p.operation.Complete(instance != nullptr, instance);
    }
}

}  // namespace engine
