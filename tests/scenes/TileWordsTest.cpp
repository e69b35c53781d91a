// Every word the pack puts on a tile fits the tile's band, measured with the real font: at the
// size the tile is authored with where it fits, smaller (never under 40 px) where it does not.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/sdl/SdlTextMetrics.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UiService.h"
#include "tests/support/ShippedAssets.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

namespace fs = std::filesystem;

// The words of every thing and of every letter's word list (with the letter's tags), in both
// languages.
std::vector<std::string> PackWords() {
    std::vector<std::string> words;
    for (const char* folder : {"content/things", "content/words"})
        for (const auto& entry :
             fs::recursive_directory_iterator(fs::path(TUMBALO_PACK_DIR) / folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            const nlohmann::json record = nlohmann::json::parse(in, nullptr, false);
            if (record.is_object() && record.contains("text") && record["text"].is_string())
                words.push_back(record["text"].get<std::string>());
        }
    return words;
}

// How far past its word's rectangle a word at the smallest size may run: onto the band's rim.
constexpr float kRim = 8.0f;

// A tile template as the screens show it: its size there and the size its word is authored at.
struct Tile {
    const char* name;
    const char* json;  // the instance, with what the screen sets
    const char* word;  // the path to its label
    float authored;
};

const Tile kTiles[] = {
    {"LearnLetterTile",
     R"({ "template": "templates/learn_tile.json", "rect": { "size": [284, 380] },
          "set": { "Band/Word/Text.fontSize": 60 } })",
     "Band/Word", 60},
    {"LearnTile", R"({ "template": "templates/learn_tile.json" })", "Band/Word", 64},
    {"PracticeTile", R"({ "template": "templates/practice_tile.json" })", "Band/Word", 64},
    {"ClassicTile", R"({ "template": "templates/classic_tile.json" })", "Body/Band/Label", 64},
};

class TileWords : public ::testing::TestWithParam<Tile> {
protected:
    TileWords() {
        auto metrics = std::make_unique<engine::SdlTextMetrics>(t.world.Assets());
        real = metrics.get();
        t.world.GetService<engine::UiService>().SetTextMetrics(std::move(metrics));
    }
    TestWorld t{ShippedAssets()};
    const engine::TextMetrics* real = nullptr;
};

TEST_P(TileWords, EveryWordFitsItsBandAtTheAuthoredSizeOrTheLargestThatFitsFromFortyUp) {
    const Tile& tile = GetParam();
    t.LoadScene(std::string(R"({ "objects": [ { "name": "Canvas", "rect": {},
        "components": [ { "type": "Canvas", "referenceResolution": [1920, 1080] } ],
        "children": [ )") +
                tile.json + "] } ] }");
    engine::SceneObject& canvas = t.Find("Canvas");
    ASSERT_EQ(canvas.ChildCount(), 1);
    engine::SceneObject* label = &canvas.Child(0);
    // Down the path to the label.
    std::string path = tile.word;
    for (std::size_t start = 0; label && start <= path.size();) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string step = path.substr(start, slash - start);
        engine::SceneObject* next = nullptr;
        for (int i = 0; i < label->ChildCount(); ++i)
            if (label->Child(i).Name() == step) next = &label->Child(i);
        label = next;
        start = slash + 1;
    }
    ASSERT_NE(label, nullptr);
    auto* text = label->GetComponent<engine::Text>();
    ASSERT_NE(text, nullptr);
    const std::vector<std::string> words = PackWords();
    ASSERT_GT(words.size(), 300u);
    for (const std::string& word : words) {
        text->text = word;
        t.Step();
        const engine::Vector2 box = label->GetRectTransform()->Size();
        const std::vector<engine::TextLine> lines =
            engine::BreakLines(text->Runs(), text->Font(), text->wrap ? box.x : 0, *real);
        float height = 0;
        // At the smallest size a word may still be a little too wide (a letter tile's 60 px
        // highlighted letter in "question mark"): it may run onto the band's rim, no further.
        const float slack = text->ShownFontSize() > text->minFontSize ? 0.5f : kRim;
        for (const engine::TextLine& line : lines) {
            EXPECT_LE(line.width, box.x + slack) << word << " at " << text->ShownFontSize();
            height += line.height;
        }
        if (lines.size() > 1) {
            EXPECT_LE(height, box.y + 0.5f) << word;
        }
        EXPECT_GE(text->ShownFontSize(), 40.0f) << word;
    }
    text->text = "oso";  // a short word: as authored
    t.Step();
    EXPECT_EQ(text->ShownFontSize(), tile.authored);
}

INSTANTIATE_TEST_SUITE_P(Templates, TileWords, ::testing::ValuesIn(kTiles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test
