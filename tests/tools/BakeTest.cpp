/*
 * Bakes a small catalog into a temporary folder and examines the pack that comes out: its bytes,
 * what a second bake redoes, what assets/ overrides, what gets removed and what the records refer
 * to. Each test changes the in-memory SmallCatalog first, then BakeInto writes it out as sources
 * and runs the baker on them. Baking twice into the same root makes the second run a rebake over
 * the first pack, while separate roots give independent bakes.
 */
#include <fstream>
#include <map>
#include <regex>

#include <gtest/gtest.h>

#include "Bake.h"
#include "SmallCatalog.h"

namespace tumbalo::baker {
namespace {

namespace fs = std::filesystem;
using testing::json;
using testing::SmallCatalog;

// Maps each file's path relative to `dir` to its bytes, so trees under different roots can be
// compared by key. Folders themselves are skipped, and a missing `dir` throws from the iterator.
std::map<std::string, std::string> ReadTree(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) {
            // Binary mode keeps the bytes as they are on disk, which matters for clips and
            // pictures.
            std::ifstream in(e.path(), std::ios::binary);
            files[fs::relative(e.path(), dir).string()] =
                std::string(std::istreambuf_iterator<char>(in), {});
        }
    return files;
}

// A file that cannot be opened reads as an empty string, not as an error.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class BakeTest : public ::testing::Test {
protected:
    void SetUp() override { root = testing::NewTempDir("bake"); }
    // Runs after a failed assertion too, so no pack is left over for the next test.
    void TearDown() override { fs::remove_all(root); }

    // Writes the catalog as it stands at the moment of the call, so changes to `small` must come
    // before it. What an earlier call left under `at` is there for this one to find.
    BakeReport BakeInto(const SmallCatalog& small, const fs::path& at) {
        Sources src = small.Write(at);
        BakeOptions options;
        options.progress = false;
        // Several jobs, so the test for equal bytes also covers work that may finish in a
        // different order.
        options.jobs = 4;
        return Bake(src, options);
    }

    fs::path root;
};

// Two bakes into separate roots, so neither can reuse the other's output. Equal sizes plus each
// path of the first found in the second mean the two sets of paths are the same.
TEST_F(BakeTest, TheSameCatalogGivesTheSameBytes) {
    SmallCatalog small;
    const BakeReport a = BakeInto(small, root / "a"), b = BakeInto(small, root / "b");
    ASSERT_TRUE(a.Ok()) << ::testing::PrintToString(a.diag.Errors());
    ASSERT_TRUE(b.Ok());
    const auto treeA = ReadTree(root / "a" / "pack"), treeB = ReadTree(root / "b" / "pack");
    ASSERT_EQ(treeA.size(), treeB.size());
    for (const auto& [path, bytes] : treeA) {
        ASSERT_TRUE(treeB.count(path)) << path;
        // Compared inside EXPECT_TRUE rather than with EXPECT_EQ, which would print whole binary
        // files on a mismatch.
        EXPECT_TRUE(bytes == treeB.at(path)) << path << " differs between two bakes";
    }
    // Clips, pictures and records are all in there.
    EXPECT_TRUE(treeA.count("voice/es/vaca.ogg") && treeA.count("sounds/piano.ogg") &&
                treeA.count("pictures/barco.png") && treeA.count("content/things/en/vaca.json"));
}

TEST_F(BakeTest, ARebakeRedoesOnlyWhatChanged) {
    SmallCatalog small;
    const BakeReport first = BakeInto(small, root);
    ASSERT_TRUE(first.Ok()) << ::testing::PrintToString(first.diag.Errors());
    // Nothing was there before, so each planned output has to be made.
    EXPECT_EQ(first.made, first.planned);

    // The same unchanged catalog over the same root: everything planned must be found up to date.
    const BakeReport again = BakeInto(small, root);
    EXPECT_EQ(again.made, 0);
    EXPECT_EQ(again.upToDate, again.planned);

    // Taken after the second bake and before the change, so the differences below come from the
    // new word alone.
    const auto before = ReadTree(root / "pack");
    for (json& t : small.things)
        if (t["id"] == "perro") t["en"] = "puppy";
    const BakeReport changed = BakeInto(small, root);
    ASSERT_TRUE(changed.Ok());
    const auto after = ReadTree(root / "pack");
    // Holds new and altered files. Paths starting with ".stamps" are left out, and a file that
    // vanished would not appear, since the loop goes over the later tree.
    std::vector<std::string> different;
    for (const auto& [path, bytes] : after)
        if (path.rfind(".stamps", 0) != 0 && (!before.count(path) || before.at(path) != bytes))
            different.push_back(path);
    // The English clip and the records that carry the word; nothing Spanish, no picture.
    EXPECT_NE(std::find(different.begin(), different.end(), "voice/en/perro.ogg"), different.end());
    EXPECT_NE(std::find(different.begin(), different.end(), "content/things/en/perro.json"),
              different.end());
    for (const std::string& path : different) {
        EXPECT_EQ(path.find("/es/"), std::string::npos) << path;
        // rfind with position 0 tests for a prefix: a result of npos means the path does not start
        // with "pictures/".
        EXPECT_EQ(path.rfind("pictures/", 0), std::string::npos) << path;
    }
    // An upper limit on the work itself: a bake that remade files with identical bytes would pass
    // the comparison above but fail here.
    EXPECT_LE(changed.made, 6) << ::testing::PrintToString(different);
}

TEST_F(BakeTest, AFileInAssetsReplacesTheBakedOne) {
    SmallCatalog small;
    // Put in place before the bake, under the same relative path the baked clip would have. Its
    // content is plain text, so the file's presence is what decides.
    testing::WriteText(root / "assets" / "voice" / "es" / "vaca.ogg", "a recording");
    const BakeReport report = BakeInto(small, root);
    ASSERT_TRUE(report.Ok());
    EXPECT_EQ(report.fromAssets, 1);
    EXPECT_FALSE(fs::exists(root / "pack" / "voice" / "es" / "vaca.ogg"));
    // The record still points at the path the game finds in assets/.
    EXPECT_NE(ReadFile(root / "pack/content/things/es/vaca.json").find("\"voice/es/vaca.ogg\""),
              std::string::npos);
}

TEST_F(BakeTest, FilesNoLongerPlannedAreRemoved) {
    SmallCatalog small;
    ASSERT_TRUE(BakeInto(small, root).Ok());
    ASSERT_TRUE(fs::exists(root / "pack/ui/button_red.png"));
    // Renaming the entry drops button_red from the plan and adds button_rojo, so a single rebake
    // must both remove and create.
    small.ui["ui"][0]["name"] = "button_rojo";
    const BakeReport report = BakeInto(small, root);
    ASSERT_TRUE(report.Ok());
    EXPECT_FALSE(fs::exists(root / "pack/ui/button_red.png"));
    EXPECT_TRUE(fs::exists(root / "pack/ui/button_rojo.png"));
    EXPECT_GE(report.removed, 1);
}

// The catalog has no colour "oro". Since the root starts out fresh, a missing pack folder shows
// the bake stopped before writing its first file.
TEST_F(BakeTest, ABrokenCatalogWritesNothing) {
    SmallCatalog small;
    small.things[0]["colour"] = "oro";
    const BakeReport report = BakeInto(small, root);
    EXPECT_FALSE(report.Ok());
    EXPECT_FALSE(fs::exists(root / "pack"));
}

TEST_F(BakeTest, RecordsFollowTheDataAssetFormatAndReferenceWhatWasBaked) {
    SmallCatalog small;
    ASSERT_TRUE(BakeInto(small, root).Ok());
    const fs::path pack = root / "pack";
    // Tells asset paths from ordinary text: "voice/es/vaca.ogg" has a known top folder and
    // extension and is looked up in the pack, while "chile" is passed over.
    const std::regex asset(R"(^(pictures|voice|sounds|content|ui)/.+\.(png|ogg|json)$)");
    int records = 0;
    for (const auto& e : fs::recursive_directory_iterator(pack / "content")) {
        if (!e.is_regular_file()) continue;
        ++records;
        const json j = json::parse(ReadFile(e.path()));
        ASSERT_TRUE(j.contains("type")) << e.path();
        const std::string type = j["type"];
        EXPECT_TRUE(type == "ColorData" || type.rfind("Tumbalo::NewClass::", 0) == 0) << type;
        // Goes through nested arrays and objects to each string. It is a std::function because the
        // lambda has to call itself by name.
        std::function<void(const json&)> walk = [&](const json& v) {
            if (v.is_string() && std::regex_match(v.get<std::string>(), asset))
                EXPECT_TRUE(fs::exists(pack / v.get<std::string>())) << e.path() << " -> " << v;
            else if (v.is_array() || v.is_object())
                for (const json& x : v)
                    walk(x);
        };
        walk(j);
    }
    // Guards against an empty or nearly empty folder, where the loop above would pass without
    // checking much.
    EXPECT_GT(records, 50);

    // A letter word carries the highlight on its letter; the plain record does not.
    const json word = json::parse(ReadFile(pack / "content/words/es/ch/chile.json"));
    // The letter here is the two-character "ch", so both characters sit inside the tags and "ile"
    // follows them.
    EXPECT_EQ(word["text"], "<#FFEF00><size=90>ch</color></size>ile");
    const json plain = json::parse(ReadFile(pack / "content/things/es/chile.json"));
    EXPECT_EQ(plain["text"], "chile");
    EXPECT_EQ(json::parse(ReadFile(pack / "content/things/en/barco.json"))["squareImage"], false);
    EXPECT_EQ(json::parse(ReadFile(pack / "content/things/en/vaca.json"))["audioObject"],
              "sounds/vaca.ogg");

    // Lists read at the same index in both languages hold the same things in the same order.
    for (const char* list : {"animals/%s/all", "instruments/%s/all", "puzzle/%s/letters"}) {
        // The language fills the %s: "animals/%s/all" becomes content/animals/es/all.json and
        // content/animals/en/all.json. The longest pattern is far below 64 characters.
        char es[64], en[64];
        std::snprintf(es, sizeof es, list, "es");
        std::snprintf(en, sizeof en, list, "en");
        std::string a = ReadFile(pack / "content" / (std::string(es) + ".json"));
        std::string b = ReadFile(pack / "content" / (std::string(en) + ".json"));
        // The language folder is made neutral on both sides, so "content/things/es/vaca.json" and
        // "content/things/en/vaca.json" both read "content/things/xx/vaca.json". Any difference
        // left is one of content or order.
        a = std::regex_replace(a, std::regex("/es/"), "/xx/");
        b = std::regex_replace(b, std::regex("/en/"), "/xx/");
        EXPECT_EQ(a, b) << list;
    }
}

}  // namespace
}  // namespace tumbalo::baker
