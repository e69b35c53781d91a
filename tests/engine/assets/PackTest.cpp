/*
 * Checks the pack format by writing packs in memory, reading them back and damaging them, then
 * checks how the asset store serves files from them. The format tests run SomeFiles through
 * Packed, which calls the writer, and Open, which hands the bytes to the reader. The damage cases
 * change single fields of those bytes at offsets taken from the format header, so they depend on
 * the sorted order of the entries. The store tests write real files into a test folder and depend
 * on the order of the search paths, because the first place that has a path serves it.
 */
#include <fstream>
#include <iterator>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Pack.h"
#include "engine/assets/PackFormat.h"
#include "engine/assets/PackWriter.h"
#include "engine/assets/Sprite.h"
#include "tests/support/TestFolder.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using Bytes = std::vector<unsigned char>;

// The bytes carry no terminating zero: "eight" becomes five bytes. A literal with a zero inside
// would be cut there.
Bytes Of(std::string_view text) {
    return {text.begin(), text.end()};
}

// A file that cannot be opened gives no bytes and no failure here; it shows only in what the
// caller does with them.
Bytes ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Listed out of order on purpose, with one file of no bytes. In the pack they are sorted by path:
// "a.txt" is entry 0, "empty" 1, "scenes/a.json" 2 and "scenes/b.json" 3, the numbers the damage
// cases use.
std::vector<engine::PackInput> SomeFiles() {
    return {{"scenes/b.json", Of("{\"objects\": []}")},
            {"a.txt", Of("seven b")},
            {"empty", {}},
            {"scenes/a.json", Of("{}")}};
}

Bytes Packed(std::vector<engine::PackInput> files, std::uint64_t hash = 0) {
    std::ostringstream out;
    EXPECT_TRUE(engine::WritePack(std::move(files), hash, out));
    const std::string s = out.str();
    return {s.begin(), s.end()};
}

// The pointer and size go in together with the shared pointer that owns them, so the bytes can
// live on after this function returns and the caller's own may go.
std::unique_ptr<engine::Pack> Open(const Bytes& bytes, std::string& error) {
    auto copy = std::make_shared<Bytes>(bytes);
    return engine::Pack::FromBytes({copy->data(), copy->size(), copy}, error);
}

TEST(Pack, FindsEveryFileByPathAndIsTheSameForTheSameFiles) {
    std::string error;
    const Bytes bytes = Packed(SomeFiles(), 42);
    auto pack = Open(bytes, error);
    ASSERT_TRUE(pack) << error;
    EXPECT_EQ(pack->Count(), 4u);
    EXPECT_EQ(pack->SourceHash(), 42u);
    for (const auto& f : SomeFiles()) {
        const auto found = pack->Find(f.path);
        ASSERT_TRUE(found) << f.path;
        // "empty" has to be found with size 0, which is not the same as not being found.
        EXPECT_EQ(Bytes(found->data, found->data + found->size), f.bytes) << f.path;
    }
    // A folder is no entry, even though two paths begin with its name.
    EXPECT_FALSE(pack->Find("scenes"));
    EXPECT_FALSE(pack->Find("scenes/c.json"));
    EXPECT_FALSE(pack->Find(""));

    auto reversed = SomeFiles();
    std::reverse(reversed.begin(), reversed.end());
    // The order in which files are handed to the writer must not show in the result, down to the
    // last byte.
    EXPECT_EQ(Packed(reversed, 42), bytes);
    // A path given twice keeps the bytes given last.
    auto twice = SomeFiles();
    twice.push_back({"a.txt", Of("eight")});
    pack = Open(Packed(twice), error);
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->Count(), 4u);
    EXPECT_EQ(pack->Find("a.txt")->Text(), "eight");
}

struct DamageCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::function<void(Bytes&)> damage;
    // A part of the error text, enough to tell that the intended check refused the pack and not
    // another one.
    const char* says;
};

// GoogleTest finds this by the argument's type; without it a failing case would be printed as raw
// bytes.
void PrintTo(const DamageCase& c, std::ostream* out) {
    *out << c.name;
}

class DamagedPack : public ::testing::TestWithParam<DamageCase> {};

// Every entry is checked when the pack opens, so no lookup can read outside the file.
TEST_P(DamagedPack, IsRefusedWithTheReason) {
    Bytes bytes = Packed(SomeFiles());
    GetParam().damage(bytes);
    std::string error;
    EXPECT_FALSE(Open(bytes, error));
    EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
}

// Writes the lowest byte first: 1u << 20 becomes 0, 0, 16, 0. The four bytes must lie inside `b`,
// as nothing here checks that.
void Set32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(v >> (8 * i));
}

// Entries of a fixed size follow the header directly, so Entry(2, 16) is the header, two whole
// entries and 16 bytes more. The index is the place in sorted order, not in SomeFiles.
constexpr std::size_t Entry(std::size_t i, std::size_t field) {
    return engine::pack::kHeaderSize + i * engine::pack::kEntrySize + field;
}

// A count of 2^30 needs over 20 GB of index, as an entry holds at least 20 bytes; that size does
// not fit in 32 bits, so a check done in 32 bits could wrap and pass. The past-the-end case
// changes entry 1, the file of no bytes, which shows that even an empty file's place is checked.
// The swap moves index entries only, so each still points to its own name and data and just the
// order is wrong.
const DamageCase kDamages[] = {
    {"Empty", [](Bytes& b) { b.clear(); }, "not a pack"},
    {"NotAPack", [](Bytes& b) { b[0] = 'X'; }, "not a pack"},
    {"CutInItsIndex", [](Bytes& b) { b.resize(engine::pack::kHeaderSize + 10); }, "index"},
    {"CutInItsData", [](Bytes& b) { b.resize(b.size() - 9); }, "past the end"},
    {"AnotherVersion", [](Bytes& b) { Set32(b, engine::pack::kVersionAt, 7); }, "version 7"},
    {"MoreEntriesThanItHolds", [](Bytes& b) { Set32(b, engine::pack::kCountAt, 1u << 30); },
     "index"},
    {"ANameOutsideTheNames", [](Bytes& b) { Set32(b, Entry(2, 16), 1u << 20); }, "entry 2"},
    {"DataFarPastTheEnd", [](Bytes& b) { Set32(b, Entry(1, 4), 1); }, "past the end"},
    {"NamesOutOfOrder",
     [](Bytes& b) {
         // The first two entries swapped: "a.txt" after "empty".
         std::swap_ranges(b.begin() + Entry(0, 0), b.begin() + Entry(1, 0),
                          b.begin() + Entry(1, 0));
     },
     "out of order"},
};

INSTANTIATE_TEST_SUITE_P(Cases, DamagedPack, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Through the asset store ----------------------------------------------------------------

class PackedStoreTest : public ::testing::Test {
protected:
    std::filesystem::path folder = TestFolder();
    TestWorld t;

    // The stream closes on return, so the whole pack is on disk before a caller opens it. The name
    // is fixed: a second call in the same test replaces the first pack.
    std::filesystem::path WritePackFile(std::vector<engine::PackInput> files) {
        const auto file = folder / "test.pack";
        std::ofstream out(file, std::ios::binary);
        EXPECT_TRUE(engine::WritePack(std::move(files), 0, out));
        return file;
    }
    void WriteLoose(const std::string& path, std::string_view text) {
        std::filesystem::create_directories((folder / "assets" / path).parent_path());
        std::ofstream(folder / "assets" / path, std::ios::binary) << text;
    }
};

TEST_F(PackedStoreTest, AFileOfTheFolderBeforeThePackReplacesItsEntry) {
    const auto fixtures = FixturesDir() / "engine/assets/fixtures";
    const auto pack = WritePackFile({
        {"content/word.json", Of("baked")},
        {"scenes/baked.json", Of("{}")},
        {"pictures/red.png", ReadFile(fixtures / "pictures/red.png")},
        {"sounds/tone.ogg", ReadFile(fixtures / "sounds/tone_mono.ogg")},
    });
    WriteLoose("content/word.json", "hand-made");
    WriteLoose("scenes/own.json", "{}");
    // The order decides: the folder comes first, so its word.json hides the pack's.
    t.world.Assets().SetSearchPaths({folder / "assets", pack});
    engine::AssetStore& store = t.world.Assets();

    EXPECT_EQ(store.ReadText("content/word.json"), "hand-made");
    EXPECT_EQ(store.SourceFile("content/word.json"), folder / "assets/content/word.json");
    EXPECT_EQ(store.SourceFile("scenes/baked.json"), pack);
    EXPECT_TRUE(store.Exists("scenes/baked.json"));
    EXPECT_FALSE(store.Exists("scenes/none.json"));
    // That file does exist, one level above the assets folder; a path that climbs out of its
    // search folder must still not be found.
    EXPECT_FALSE(store.Exists("../test.pack"));
    // The list merges folder and pack, sorted by path.
    EXPECT_EQ(store.ListFiles("scenes", ".json"),
              (std::vector<std::string>{"scenes/baked.json", "scenes/own.json"}));

    // Media read from the pack as from a folder.
    const engine::Sprite* sprite = store.LoadSprite("pictures/red.png");
    ASSERT_TRUE(sprite);
    EXPECT_GT(sprite->width, 0);
    const engine::AudioClip* clip = store.LoadClip("sounds/tone.ogg");
    ASSERT_TRUE(clip);
    // The count matches tone_mono.ogg, whose bytes went into the pack under another name.
    EXPECT_EQ(clip->frames, 11025);
    EXPECT_TRUE(t.DiagnosticLines().empty());
}

TEST_F(PackedStoreTest, APackThatCannotBeReadIsNamedAndTheOtherFoldersStillServe) {
    WriteLoose("content/word.json", "hand-made");
    std::ofstream(folder / "cut.pack", std::ios::binary) << "TUMBPACK";
    // The bad pack stands first, so the search has to get past it to reach the folder.
    t.world.Assets().SetSearchPaths({folder / "cut.pack", folder / "assets"});
    EXPECT_EQ(t.world.Assets().ReadText("content/word.json"), "hand-made");
    const auto lines = t.DiagnosticLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("cut.pack"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("cannot read the pack: not a pack"), std::string::npos) << lines[0];
}

// The page's pack: downloaded whole, handed over as bytes under its file's name, and kept as it
// is even when a file of that name changes.
TEST_F(PackedStoreTest, APackInMemoryServesAfterTheFoldersAndIsNeverOpenedAgain) {
    WriteLoose("content/word.json", "hand-made");
    const auto name =
        WritePackFile({{"content/word.json", Of("baked")}, {"fonts/face.ttf", Of("glyphs")}});
    std::string error;
    auto pack = Open(ReadFile(name), error);
    ASSERT_TRUE(pack) << error;
    engine::AssetStore& store = t.world.Assets();
    store.SetSearchPaths({folder / "assets"});
    store.AddPack(name, std::move(pack));
    // A null pack is accepted and ignored, without the diagnostic that the last line would catch.
    store.AddPack(folder / "none.pack", nullptr);

    EXPECT_EQ(store.ReadText("content/word.json"), "hand-made");
    EXPECT_EQ(store.ReadText("fonts/face.ttf"), "glyphs");
    EXPECT_EQ(store.SourceFile("fonts/face.ttf"), name);
    EXPECT_FALSE(store.LooseFile("fonts/face.ttf"));
    EXPECT_EQ(store.ListFiles("fonts", ".ttf"), std::vector<std::string>{"fonts/face.ttf"});

    std::filesystem::remove(name);
    WritePackFile({{"fonts/other.ttf", Of("more")}});
    // Five seconds ahead, so the new file's time differs from the old one even where file times
    // are coarse.
    std::filesystem::last_write_time(
        name, std::filesystem::file_time_type::clock::now() + std::chrono::seconds(5));
    // Even after a Forget the store keeps to the bytes it was given: face.ttf, gone from the file
    // on disk, is still served, and other.ttf, which is only there, is not found.
    store.Forget("content/word.json");
    EXPECT_EQ(store.ReadText("fonts/face.ttf"), "glyphs");
    EXPECT_FALSE(store.Exists("fonts/other.ttf"));
    EXPECT_TRUE(t.DiagnosticLines().empty());
}

}  // namespace
}  // namespace test
