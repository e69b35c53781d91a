// The entry point of one coverage-guided fuzzer; TUMBALO_FUZZ_TARGET names its target.
//
// The environment may give the folder for the inputs the loaders read as files
// (TUMBALO_FUZZ_SCRATCH: each process takes a folder of its own inside it) and a folder for the
// seeds a target makes itself (TUMBALO_FUZZ_SEEDS).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "tests/fuzz/FuzzTargets.h"
#include "tests/fuzz/FuzzWorld.h"
#include "tests/fuzz/JsonMutator.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

test::fuzz::Target target = nullptr;
bool json = false;
std::filesystem::path scratch;

void RemoveScratch() {
    std::error_code error;
    std::filesystem::remove_all(scratch, error);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    target = test::fuzz::FindTarget(TUMBALO_FUZZ_TARGET);
    json = target != test::fuzz::RichTextTarget && target != test::fuzz::ImageTarget &&
           target != test::fuzz::ClipTarget;
    if (!target) {
        std::fprintf(stderr, "no fuzz target '%s'\n", TUMBALO_FUZZ_TARGET);
        std::exit(2);
    }
    const char* base = std::getenv("TUMBALO_FUZZ_SCRATCH");
    const auto parent = base ? std::filesystem::path(base) : std::filesystem::temp_directory_path();
    std::filesystem::create_directories(parent);
    std::string folder = (parent / "tumbalo-fuzz-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        std::perror(folder.c_str());
        std::exit(2);
    }
    scratch = folder;
    std::atexit(RemoveScratch);
    test::fuzz::Prepare(scratch);
    test::fuzz::SoftwareRenderer();
    if (const char* seeds = std::getenv("TUMBALO_FUZZ_SEEDS");
        seeds && target == test::fuzz::CatalogTarget)
        test::fuzz::WriteCatalogSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    target(data, size);
    return 0;
}

// For JSON, half the mutations know JSON; the others are libFuzzer's own, byte by byte.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned seed) {
    if (json && seed % 2 == 0)
        if (const std::size_t mutated = test::fuzz::MutateJson(data, size, maxSize, seed / 2))
            return mutated;
    return LLVMFuzzerMutate(data, size, maxSize);
}
