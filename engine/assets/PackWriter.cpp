/*
 * Lays out a pack as a head built whole in memory (fixed fields, one entry per file, the paths,
 * zero padding) and then the files' bytes streamed behind it. File offsets are worked out while
 * the head is filled, before the files are written, so the writing loop must pad just as the
 * offsets were rounded. A failed write does not stop the work; the state of the stream at the end
 * is the result.
 */
#include "engine/assets/PackWriter.h"

#include <algorithm>
#include <cstring>

#include "engine/assets/PackFormat.h"

namespace engine {
namespace {

// Lowest byte first whatever the machine's own order: 0x0102 in 4 bytes becomes 02 01 00 00. The
// caller keeps the range inside `out`.
void Put(std::vector<unsigned char>& out, std::size_t at, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(value >> (8 * i));
}

// Rounds up, and leaves a multiple as it is: with an alignment of 16, 20 would give 32 and 32 stay
// 32.
std::uint64_t Aligned(std::uint64_t at) {
    return (at + pack::kAlignment - 1) / pack::kAlignment * pack::kAlignment;
}

}  // namespace

bool WritePack(std::vector<PackInput> files, std::uint64_t sourceHash, std::ostream& out) {
    // Sorted by path; of a path given twice, the last one given stays.
    std::stable_sort(files.begin(), files.end(),
                     [](const PackInput& a, const PackInput& b) { return a.path < b.path; });
    std::vector<PackInput> unique;
    for (auto& f : files) {
        if (!unique.empty() && unique.back().path == f.path)
            unique.back() = std::move(f);
        else
            unique.push_back(std::move(f));
    }

    const std::uint64_t count = unique.size();
    const std::uint64_t namesAt = pack::kHeaderSize + count * pack::kEntrySize;
    std::uint64_t namesSize = 0;
    for (const auto& f : unique)
        namesSize += f.path.size();
    std::uint64_t dataAt = Aligned(namesAt + namesSize);

    // Reaches up to the first file's offset, so the zero fill is also the padding after the paths.
    std::vector<unsigned char> head(static_cast<std::size_t>(dataAt), 0);
    std::memcpy(head.data(), pack::kMagic, sizeof pack::kMagic);
    Put(head, pack::kVersionAt, pack::kVersion, 4);
    Put(head, pack::kCountAt, count, 4);
    Put(head, pack::kNamesAt, namesAt, 8);
    Put(head, pack::kNamesSizeAt, namesSize, 8);
    Put(head, pack::kDataAt, dataAt, 8);
    Put(head, pack::kSourceHashAt, sourceHash, 8);
    // `nameAt` counts from the start of the paths, `at` from the start of the pack.
    std::uint64_t nameAt = 0, at = dataAt;
    for (std::size_t i = 0; i < unique.size(); ++i) {
        const PackInput& f = unique[i];
        const std::size_t entry = pack::kHeaderSize + i * pack::kEntrySize;
        Put(head, entry, at, 8);
        Put(head, entry + 8, f.bytes.size(), 8);
        Put(head, entry + 16, nameAt, 4);
        Put(head, entry + 20, f.path.size(), 4);
        std::memcpy(head.data() + namesAt + nameAt, f.path.data(), f.path.size());
        nameAt += f.path.size();
        at = Aligned(at + f.bytes.size());
    }
    out.write(reinterpret_cast<const char*>(head.data()),
              static_cast<std::streamsize>(head.size()));
    static constexpr char kZeros[pack::kAlignment] = {};
    for (const PackInput& f : unique) {
        out.write(reinterpret_cast<const char*>(f.bytes.data()),
                  static_cast<std::streamsize>(f.bytes.size()));
        // The size alone gives the right padding because the first file starts on a multiple of
        // the alignment.
        const std::size_t pad = static_cast<std::size_t>(Aligned(f.bytes.size()) - f.bytes.size());
        out.write(kZeros, static_cast<std::streamsize>(pad));
    }
    return static_cast<bool>(out);
}

}  // namespace engine
