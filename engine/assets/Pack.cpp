/*
 * Opens a packed assets file and answers lookups by path with views straight into its bytes,
 * copying nothing out. Open gets the bytes from MapFile and hands them to FromBytes, which gives
 * out a Pack only once Check has passed the whole index. Find and Name test no bounds themselves:
 * they rely on that one check and on the bytes staying unchanged afterwards.
 */
#include "engine/assets/Pack.h"

#include <bit>
#include <cstring>
#include <fstream>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/assets/PackFormat.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "the pack is read in place");

// Copies the bytes out rather than casting the pointer, so a number may sit at any alignment;
// nothing is swapped, hence the little-endian assertion above.
template <class T>
T Read(const unsigned char* p) {
    T value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

struct Mapping {
    // MAP_FAILED, not null, marks "nothing mapped", so the destructor skips munmap when mmap
    // failed.
    void* address = MAP_FAILED;
    std::size_t size = 0;
    ~Mapping() {
        if (address != MAP_FAILED) munmap(address, size);
    }
};

// The whole file mapped; read into memory where it cannot be mapped.
std::optional<AssetData> MapFile(const std::filesystem::path& file, std::string& error) {
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = Str("cannot open it: ", std::strerror(errno));
        return std::nullopt;
    }
    struct stat info {};
    // mmap refuses a length of zero, so an empty file has to stop here.
    if (fstat(fd, &info) != 0 || info.st_size <= 0) {
        close(fd);
        error = "it is empty";
        return std::nullopt;
    }
    auto mapping = std::make_shared<Mapping>();
    mapping->size = static_cast<std::size_t>(info.st_size);
    mapping->address = mmap(nullptr, mapping->size, PROT_READ, MAP_PRIVATE, fd, 0);
    // A mapping outlives its descriptor, so the file can be closed whether or not mmap worked.
    close(fd);
    if (mapping->address != MAP_FAILED)
        return AssetData{static_cast<const unsigned char*>(mapping->address), mapping->size,
                         mapping};
    std::ifstream in(file, std::ios::binary);
    auto copy = std::make_shared<std::vector<unsigned char>>(mapping->size);
    // Asks for the size fstat gave; a file that has shrunk since then fails here instead of
    // yielding a partly filled buffer.
    if (!in.read(reinterpret_cast<char*>(copy->data()),
                 static_cast<std::streamsize>(copy->size()))) {
        error = "cannot read it";
        return std::nullopt;
    }
    return AssetData{copy->data(), copy->size(), copy};
}

}  // namespace

std::unique_ptr<Pack> Pack::Open(const std::filesystem::path& file, std::string& error) {
    auto bytes = MapFile(file, error);
    if (!bytes) return nullptr;
    auto pack = FromBytes(std::move(*bytes), error);
    // Only a pack opened from disk gets a path; one made by FromBytes alone has an empty File().
    if (pack) pack->file = file;
    return pack;
}

std::unique_ptr<Pack> Pack::FromBytes(AssetData bytes, std::string& error) {
    std::unique_ptr<Pack> pack(new Pack());
    pack->bytes = std::move(bytes);
    if (!pack->Check(error)) return nullptr;
    return pack;
}

bool Pack::Check(std::string& error) {
    const std::uint64_t size = bytes.size;
    const unsigned char* p = bytes.data;
    if (size < pack::kHeaderSize || std::memcmp(p, pack::kMagic, sizeof pack::kMagic) != 0) {
        error = "not a pack (no pack header)";
        return false;
    }
    if (const auto version = Read<std::uint32_t>(p + pack::kVersionAt); version != pack::kVersion) {
        error = Str("pack version ", version, ", this build reads version ", pack::kVersion);
        return false;
    }
    count = Read<std::uint32_t>(p + pack::kCountAt);
    namesAt = Read<std::uint64_t>(p + pack::kNamesAt);
    const auto namesSize = Read<std::uint64_t>(p + pack::kNamesSizeAt);
    sourceHash = Read<std::uint64_t>(p + pack::kSourceHashAt);
    // Worked out in 64 bits, so a huge count cannot wrap round to a small end. Two entries end at
    // 48 + 2 × 24 = 96.
    const std::uint64_t entriesEnd = pack::kHeaderSize + std::uint64_t{count} * pack::kEntrySize;
    // The order matters: namesAt > size is ruled out first, so size - namesAt cannot go below
    // zero, and no sum is formed that could overflow.
    if (entriesEnd > size || namesAt < entriesEnd || namesAt > size || namesSize > size - namesAt) {
        error = Str("its index runs past its end (", count, " entries in ", size, " bytes)");
        return false;
    }
    std::string_view previous;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t offset = EntryField64(i, 0), length = EntryField64(i, 8);
        const std::uint32_t nameAt = EntryField32(i, 16), nameSize = EntryField32(i, 20);
        // Must come before Name(i) is used. With 10 bytes of names, an entry at 8 of size 3 is
        // refused, as only 2 are left.
        if (nameAt > namesSize || nameSize > namesSize - nameAt || nameSize == 0) {
            error = Str("entry ", i, ": its name lies outside the names");
            return false;
        }
        // An empty file passes, even at offset == size.
        if (offset > size || length > size - offset) {
            error = Str("entry ", i, " ('", Name(i), "'): its data runs past the end");
            return false;
        }
        const std::string_view name = Name(i);
        // Strictly rising names are what Find's binary search needs; an equal neighbour is refused
        // as a duplicate.
        if (i > 0 && !(previous < name)) {
            error = Str("entry ", i, " ('", name, "'): names out of order or twice");
            return false;
        }
        previous = name;
    }
    return true;
}

// `at` is the byte offset inside the entry: 0 data offset, 8 data size, 16 name offset, 20 name
// size. The index must be below count.
std::uint64_t Pack::EntryField64(std::size_t index, std::size_t at) const {
    return Read<std::uint64_t>(bytes.data + pack::kHeaderSize + index * pack::kEntrySize + at);
}

std::uint32_t Pack::EntryField32(std::size_t index, std::size_t at) const {
    return Read<std::uint32_t>(bytes.data + pack::kHeaderSize + index * pack::kEntrySize + at);
}

// The name offset counts from namesAt, not from the start of the pack. The view holds no owner, so
// it must not outlive the bytes.
std::string_view Pack::Name(std::size_t index) const {
    return {reinterpret_cast<const char*>(bytes.data + namesAt + EntryField32(index, 16)),
            EntryField32(index, 20)};
}

std::optional<AssetData> Pack::Find(std::string_view assetPath) const {
    // The match, if there is one, lies in [low, high). Among a, b, c, looking for c tries b, moves
    // low to 2 and hits; a missing path ends with low == high.
    std::size_t low = 0, high = count;
    while (low < high) {
        const std::size_t mid = low + (high - low) / 2;
        const std::string_view name = Name(mid);
        if (name < assetPath) {
            low = mid + 1;
        } else if (assetPath < name) {
            high = mid;
        } else {
            // Passes the owner along with the view, so the bytes can stay alive after the Pack is
            // gone.
            return AssetData{bytes.data + EntryField64(mid, 0),
                             static_cast<std::size_t>(EntryField64(mid, 8)), bytes.owner};
        }
    }
    return std::nullopt;
}

}  // namespace engine
