/*
 * Bakes the small catalog together with hand-written scenes and templates, then opens the
 * resulting game.pack with the engine's own reader to see which files went in. The scene files
 * decide the contents, so they are written under the root before the bake runs. Baking again into
 * the same folder works on top of the earlier results, which is how the tests tell an untouched
 * pack from a rewritten one.
 */
#include <fstream>
#include <iterator>
#include <set>

#include <gtest/gtest.h>

#include "Bake.h"
#include "SmallCatalog.h"
#include "engine/assets/Pack.h"

namespace tumbalo::baker {
namespace {

namespace fs = std::filesystem;
using testing::SmallCatalog;
using testing::WriteText;

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Returns a set, so comparisons ignore the order of the pack's index. ASSERT macros need a void
// function, so a failed open is recorded by EXPECT and the loop condition then skips the null
// pack, giving an empty set.
std::set<std::string> Names(const fs::path& file) {
    std::string error;
    auto pack = engine::Pack::Open(file, error);
    EXPECT_TRUE(pack) << error;
    std::set<std::string> names;
    for (std::size_t i = 0; pack && i < pack->Count(); ++i)
        names.emplace(pack->Name(i));
    return names;
}

// A scene that names one thing's record (with a comment, as scene files may have), and a
// template that names a UI picture.
void WriteScenes(const fs::path& root, const std::string& record = "content/things/es/vaca.json") {
    WriteText(root / "assets/scenes/farm.json",
              "// the farm\n{ \"objects\": [ { \"name\": \"Tile\", \"components\": [ { \"type\": "
              "\"SceneObject\", \"data\": \"" +
                  record + "\" } ] } ] }");
    // The scene does not mention this template, yet its picture is expected in the pack: templates
    // are starting points of their own.
    WriteText(
        root / "assets/templates/button.json",
        R"({ "name": "Button", "components": [ { "type": "Image", "sprite": "ui/button_red.png" } ] })");
}

class PackFileTest : public ::testing::Test {
protected:
    void SetUp() override { root = testing::NewTempDir("packfile"); }

    // Writes the catalog under the given folder, so separate folders give independent bakes and a
    // repeated folder gives a rebake.
    BakeReport BakeInto(const fs::path& at, const SmallCatalog& small = {}) {
        Sources src = small.Write(at);
        src.packFile = at / "game.pack";
        BakeOptions options;
        options.progress = false;
        options.jobs = 4;
        return Bake(src, options);
    }

    fs::path root;
};

TEST_F(PackFileTest, HoldsWhatTheScenesReachAndTheDefaultFontOnly) {
    WriteScenes(root);
    const BakeReport report = BakeInto(root);
    ASSERT_TRUE(report.Ok()) << ::testing::PrintToString(report.diag.Errors());
    EXPECT_TRUE(report.pack.written);
    // The record, what it names, the template's picture and the font text falls back to.
    EXPECT_EQ(Names(root / "game.pack"),
              (std::set<std::string>{"content/things/es/vaca.json", "fonts/Andika-Regular.ttf",
                                     "pictures/vaca.png", "sounds/vaca.ogg", "ui/button_red.png",
                                     "voice/es/vaca.ogg"}));
    EXPECT_EQ(report.pack.files, 6);
    // Each entry is the baked file; the index and alignment cost little.
    std::string error;
    // Looks entries up by path and compares them with the loose files in the pack folder, which
    // the bake leaves beside game.pack.
    auto pack = engine::Pack::Open(root / "game.pack", error);
    ASSERT_TRUE(pack);
    for (const char* path : {"pictures/vaca.png", "content/things/es/vaca.json"})
        EXPECT_EQ(std::string(pack->Find(path)->Text()), ReadFile(root / "pack" / path)) << path;
    EXPECT_EQ(report.pack.packBytes, fs::file_size(root / "game.pack"));
    EXPECT_LE(double(report.pack.packBytes), 1.2 * double(report.pack.dataBytes));
}

TEST_F(PackFileTest, IsTheSameBytesFromTheSameInputsAndLeftAloneWhenNothingChanged) {
    WriteScenes(root / "a");
    WriteScenes(root / "b");
    ASSERT_TRUE(BakeInto(root / "a").Ok());
    ASSERT_TRUE(BakeInto(root / "b").Ok());
    // The two roots differ only in their folder name, so equal bytes also show that the location
    // does not leak into the pack.
    const std::string bytes = ReadFile(root / "a/game.pack");
    EXPECT_TRUE(bytes == ReadFile(root / "b/game.pack")) << "two bakes differ";

    // The timestamp catches a rewrite with identical bytes, which comparing contents would miss.
    // The file count must still be reported when nothing is written.
    const auto time = fs::last_write_time(root / "a/game.pack");
    const BakeReport again = BakeInto(root / "a");
    ASSERT_TRUE(again.Ok());
    EXPECT_FALSE(again.pack.written);
    EXPECT_EQ(fs::last_write_time(root / "a/game.pack"), time);
    EXPECT_EQ(again.pack.files, 6);

    // A scene that names another record: the pack follows.
    WriteScenes(root / "a", "content/things/en/vaca.json");
    // Same folder as before, so the existing pack is out of date and has to be replaced: the
    // English record brings its own voice clip, and the Spanish clip is no longer reached.
    const BakeReport changed = BakeInto(root / "a");
    ASSERT_TRUE(changed.Ok());
    EXPECT_TRUE(changed.pack.written);
    const auto names = Names(root / "a/game.pack");
    EXPECT_TRUE(names.count("voice/en/vaca.ogg"));
    EXPECT_FALSE(names.count("voice/es/vaca.ogg"));
}

TEST_F(PackFileTest, LeavesOutWhatTheAssetsFolderReplaces) {
    WriteScenes(root);
    WriteText(root / "assets/voice/es/vaca.ogg", "a recording");
    // A hand-made record is followed too: what it names is packed.
    WriteText(root / "assets/content/things/es/vaca.json",
              R"({ "type": "Tumbalo::NewClass::SceneObjectData", "image": "pictures/barco.png" })");
    // The scene still names the Spanish record, but the one in assets now stands for it. Its image
    // leads to barco.png, and nothing reaches vaca.png any more.
    ASSERT_TRUE(BakeInto(root).Ok());
    const auto names = Names(root / "game.pack");
    EXPECT_FALSE(names.count("voice/es/vaca.ogg"));
    EXPECT_FALSE(names.count("content/things/es/vaca.json"));
    EXPECT_TRUE(names.count("pictures/barco.png"));
    EXPECT_FALSE(names.count("pictures/vaca.png"));
}

}  // namespace
}  // namespace tumbalo::baker
