#pragma once
// The fuzz targets: each feeds one input to a loader of the game the way the game reads it, and
// must neither crash, hang nor exhaust memory on any bytes. The coverage-guided fuzzers
// (make fuzz) and the replay of the kept findings in the test suite call the same functions.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace test::fuzz {

using Target = void (*)(const std::uint8_t* data, std::size_t size);

// A scene file, then the same text as a template instantiated twice.
void SceneTarget(const std::uint8_t* data, std::size_t size);
// A data asset file, loaded through the asset store.
void DataAssetTarget(const std::uint8_t* data, std::size_t size);
// The scene list; its first scene is loaded and run, as a run starts.
void SceneListTarget(const std::uint8_t* data, std::size_t size);
// An --input script, replayed into the shipped game.
void InputScriptTarget(const std::uint8_t* data, std::size_t size);
// A label's rich text: parsed, laid out and drawn with the game's font.
void RichTextTarget(const std::uint8_t* data, std::size_t size);
// One file of the content catalog ("colours.json\n" and its text) in place of that file of a
// small, complete catalog, read and checked as the baker does.
void CatalogTarget(const std::uint8_t* data, std::size_t size);
// The small catalog's own files as inputs of the catalog target, into `folder`.
void WriteCatalogSeeds(const std::filesystem::path& folder);
// A sprite's PNG through the asset store, then decoded as the backend draws it.
void ImageTarget(const std::uint8_t* data, std::size_t size);
// A clip's OGG or WAV through the asset store.
void ClipTarget(const std::uint8_t* data, std::size_t size);

// The target of a name ("scene", "data_asset", ...; the names of the findings folders), or
// nothing.
Target FindTarget(std::string_view name);

// Before the first input: registers every type, quiets the log and takes `scratch` (made and
// owned by the caller) for the inputs the loaders read as files.
void Prepare(std::filesystem::path scratch);

}  // namespace test::fuzz
