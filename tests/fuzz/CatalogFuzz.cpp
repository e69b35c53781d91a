// The content catalog as the baker reads and checks it.
#include <array>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>

#include "Catalog.h"
#include "Coverage.h"
#include "Diagnostics.h"
#include "Sources.h"
#include "tests/fuzz/FuzzTargets.h"
#include "tests/fuzz/FuzzWorld.h"
#include "tests/tools/SmallCatalog.h"

namespace test::fuzz {
namespace {

// A small, complete catalog (it passes the check), written once into the scratch folder. An
// input replaces one of its files: its first line names the file, the rest is the text.
struct Base {
    tumbalo::baker::Sources sources;
    std::map<std::string, std::string, std::less<>> files;
};

const Base& TheBase() {
    static const Base base = [] {
        Base b;
        b.sources = tumbalo::baker::testing::SmallCatalog{}.Write(Scratch() / "catalog");
        for (const auto& entry : std::filesystem::directory_iterator(b.sources.catalogDir))
            if (entry.is_regular_file()) {
                std::ifstream in(entry.path(), std::ios::binary);
                b.files[entry.path().filename().string()].assign(std::istreambuf_iterator<char>(in),
                                                                 std::istreambuf_iterator<char>());
            }
        return b;
    }();
    return base;
}

void Write(const std::filesystem::path& file, std::string_view text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace

void CatalogTarget(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    if (newline == std::string_view::npos) return;
    const Base& base = TheBase();
    const auto file = base.files.find(input.substr(0, newline));
    if (file == base.files.end()) return;
    const auto path = base.sources.catalogDir / file->first;
    Write(path, input.substr(newline + 1));

    tumbalo::baker::Diagnostics diagnostics;
    const auto catalog = tumbalo::baker::LoadCatalog(base.sources.catalogDir, diagnostics);
    // The baker checks only a catalog that reads cleanly.
    if (diagnostics.Empty()) tumbalo::baker::CheckCoverage(catalog, base.sources, diagnostics);
    Write(path, file->second);
}

void WriteCatalogSeeds(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const auto& [name, text] : TheBase().files)
        Write(folder / ("small-" + name), name + "\n" + text);
}

}  // namespace test::fuzz
