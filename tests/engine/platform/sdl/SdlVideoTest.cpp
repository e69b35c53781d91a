#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Font.h"
#include "engine/assets/Sprite.h"
#include "engine/base/Random.h"
#include "engine/platform/sdl/SdlVideo.h"
#include "engine/render/Renderer.h"
#include "tests/support/TestFolder.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using engine::Color;
using engine::DrawItem;
using engine::DrawList;
using engine::ScreenQuad;

ScreenQuad Box(float x, float y, float w, float h) {
    return {{{x, y}, {x, y + h}, {x + w, y + h}, {x + w, y}}};
}

bool Near(const Color& a, const Color& b, float tolerance = 0.02f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance;
}

class SdlVideoTest : public ::testing::Test {
protected:
    std::unique_ptr<engine::SdlVideo> Open(int width, int height) {
        engine::VideoOptions options;
        options.headless = true;
        options.windowWidth = width;
        options.windowHeight = height;
        return engine::SdlVideo::Create(options, t.world.Assets());
    }
    DrawItem Quad(ScreenQuad q, Color c, const engine::Sprite* sprite = nullptr) {
        DrawItem item;
        item.quad.quad = q;
        item.quad.color = c;
        item.quad.sprite = sprite;
        return item;
    }
    // The pixel of the offscreen image under a screen point.
    Color At(const engine::SdlVideo& video, engine::Vector2 screen) {
        const engine::Vector2 w = video.ScreenToWindow(screen);
        return video.PixelAt(static_cast<int>(w.x), static_cast<int>(w.y)).value_or(Color::Clear());
    }
    TestWorld t{{FixturesDir() / "engine/platform/sdl/fixtures"}};
};

TEST_F(SdlVideoTest, LetterboxingMapsAReferencePointToTheRightWindowPixel) {
    auto video =
        Open(1000, 1000);  // a square window shows the 16:9 screen with bars above and below
    ASSERT_TRUE(video);
    // 1920x1080 scaled by 1000/1920 is 1000x562, centred: 219 rows of bar above.
    EXPECT_EQ(video->ScreenToWindow({0, 1080}), (engine::Vector2{0, 219}));
    EXPECT_NEAR(video->ScreenToWindow({1920, 0}).y, 781.5f, 0.01f);
    DrawList list;
    list.clearColor = Color(0, 0, 1);
    list.items.push_back(Quad(Box(960, 540, 960, 540), Color(1, 0, 0)));
    video->Present(list);
    EXPECT_TRUE(Near(*video->PixelAt(750, 300), Color(1, 0, 0)));  // inside the top right quarter
    EXPECT_TRUE(Near(*video->PixelAt(250, 300), Color(0, 0, 1)));
    EXPECT_TRUE(Near(*video->PixelAt(500, 100), Color(0, 0, 0)));  // the bar
}

TEST_F(SdlVideoTest, AMaskedSpriteIsVisibleOnlyInsideItsMask) {
    auto video = Open(1920, 1080);
    ASSERT_TRUE(video);
    const engine::Sprite* green = t.world.Assets().LoadSprite("pictures/green.png");
    const engine::Sprite* disc = t.world.Assets().LoadSprite("pictures/disc.png");
    DrawList list;
    list.clearColor = Color(1, 1, 1);
    DrawItem picture = Quad(Box(100, 100, 400, 400), Color::White(), green);
    picture.quad.masks.push_back({disc, Box(200, 200, 200, 200)});
    list.items.push_back(picture);
    video->Present(list);
    const Color c = At(*video, {300, 300});
    EXPECT_TRUE(Near(c, Color(0, 200 / 255.0f, 0)))
        << c.r << " " << c.g << " " << c.b;                     // inside the disc
    EXPECT_TRUE(Near(At(*video, {150, 150}), Color(1, 1, 1)));  // picture, no mask
    EXPECT_TRUE(Near(At(*video, {205, 205}), Color(1, 1, 1)));  // mask square, not disc

    list.items[0].quad.invertMasks = true;  // visible outside the mask instead
    video->Present(list);
    EXPECT_TRUE(Near(At(*video, {300, 300}), Color(1, 1, 1)));
    EXPECT_TRUE(Near(At(*video, {150, 150}), Color(0, 200 / 255.0f, 0)));
}

// Only a picture's opaque part is drawn; it must land where the whole picture would put it,
// also when the quad is mirrored.
TEST_F(SdlVideoTest, APictureDrawnWithoutItsTransparentMarginLandsWhereTheWholeWould) {
    auto video = Open(1920, 1080);
    ASSERT_TRUE(video);
    // 16 x 16 pixels, red only at columns 10..13 and rows 2..5 (from the top).
    const engine::Sprite* dot = t.world.Assets().LoadSprite("pictures/corner_dot.png");
    DrawList list;
    list.clearColor = Color(1, 1, 1);
    list.items.push_back(Quad(Box(100, 100, 160, 160), Color::White(), dot));
    ScreenQuad mirrored = Box(600, 100, 160, 160);
    std::swap(mirrored.corners[0], mirrored.corners[3]);
    std::swap(mirrored.corners[1], mirrored.corners[2]);
    list.items.push_back(Quad(mirrored, Color::White(), dot));
    video->Present(list);
    const Color red = Color::FromBytes(220, 30, 30, 255);
    EXPECT_TRUE(Near(At(*video, {220, 220}), red));  // columns 100..140, rows 100..140 up
    EXPECT_TRUE(Near(At(*video, {150, 150}), Color(1, 1, 1)));
    EXPECT_TRUE(Near(At(*video, {205, 236}), red));
    EXPECT_TRUE(Near(At(*video, {195, 220}), Color(1, 1, 1)));
    EXPECT_TRUE(Near(At(*video, {640, 220}), red));  // mirrored: from the right edge
    EXPECT_TRUE(Near(At(*video, {720, 220}), Color(1, 1, 1)));
}

TEST_F(SdlVideoTest, EachColourRunOfATextLandsInItsColour) {
    auto video = Open(1920, 1080);
    ASSERT_TRUE(video);
    DrawList list;
    list.clearColor = Color(1, 1, 1);
    DrawItem text;
    text.kind = DrawItem::Kind::Text;
    text.text.quad = Box(100, 500, 1700, 200);
    text.text.size = {1700, 200};
    text.text.runs = {{"HHHHHHHH ", Color(1, 0, 0), 120}, {"HHHHHHHH", Color(0, 0, 1), 120}};
    list.items.push_back(text);
    video->Present(list);
    int red = 0, blue = 0;
    for (int x = 100; x < 1800; x += 2)
        for (int y = 400; y < 600; y += 4) {
            const auto c = video->PixelAt(x, y);
            if (Near(*c, Color(1, 0, 0), 0.1f)) (x < 950 ? red : red -= 1000)++;
            if (Near(*c, Color(0, 0, 1), 0.1f)) (x > 700 ? blue : blue -= 1000)++;
        }
    EXPECT_GT(red, 100);   // red glyphs, all on the left part
    EXPECT_GT(blue, 100);  // blue glyphs, all on the right part
}

// A text too large for one texture (a long word at a size of hundreds) would otherwise take a
// canvas of gigabytes: it is named and left out, and the rest of the frame is drawn.
TEST_F(SdlVideoTest, ATextLargerThanATextureCanBeIsLeftOutAndNamed) {
    auto video = Open(1920, 1080);
    ASSERT_TRUE(video);
    DrawList list;
    list.clearColor = Color(1, 1, 1);
    DrawItem text;
    text.kind = DrawItem::Kind::Text;
    text.text.quad = Box(100, 500, 400, 200);
    text.text.runs = {{std::string(60, 'H'), Color(1, 0, 0), 400}};
    list.items.push_back(text);
    list.items.push_back(Quad(Box(1000, 100, 100, 100), Color(0, 0, 1)));
    video->Present(list);
    EXPECT_TRUE(Near(At(*video, {300, 600}), Color(1, 1, 1)));
    EXPECT_TRUE(Near(At(*video, {1050, 150}), Color(0, 0, 1)));
    const auto lines = t.LogLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("pixels is not drawn (at most 8192 x 8192): 'HHHHHHHH") !=
               std::string::npos;
    })) << ::testing::PrintToString(lines);
}

// Labels on tiles as a scale animation leaves them: each word stays inside its tile as drawn
// (narrower when the tile is squashed, nothing at all when it is scaled to nothing).
TEST_F(SdlVideoTest, ALabelIsDrawnInsideItsTileAsTheTileIsScaled) {
    auto video = Open(1920, 1080);
    ASSERT_TRUE(video);
    t.LoadScene(R"({ "objects": [ { "name": "Canvas", "rect": {},
        "components": [ { "type": "Canvas", "referenceResolution": [1920, 1080] } ],
        "children": [
          { "name": "Squashed", "transform": { "scale": [0.5, 1, 1] },
            "rect": { "anchored": [-480, 0], "size": [600, 200] },
            "children": [ { "name": "Word", "rect": { "anchor": "stretch", "size": [0, 0] },
              "components": [ { "type": "Text", "text": "HHHHHHH", "fontSize": 120,
                                "alignment": "MiddleCenter", "color": "#FF0000" } ] } ] },
          { "name": "Gone", "transform": { "scale": [0, 0, 1] },
            "rect": { "anchored": [480, 0], "size": [600, 200] },
            "children": [ { "name": "Word", "rect": { "anchor": "stretch", "size": [0, 0] },
              "components": [ { "type": "Text", "text": "HHHHHHH", "fontSize": 120,
                                "alignment": "MiddleCenter", "color": "#FF0000" } ] } ] } ] } ] })");
    t.Step();
    video->Present(t.world.GetService<engine::Renderer>().Current());
    // The squashed tile spans x 330..630 of the screen; the gone one would be 180..780 right of
    // the centre.
    int inside = 0, outside = 0;
    for (int x = 0; x < 1920; x += 2)
        for (int y = 400; y < 680; y += 4)
            if (Near(*video->PixelAt(x, y), Color(1, 0, 0), 0.2f))
                (x >= 330 && x < 630 ? inside : outside)++;
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
}

TEST_F(SdlVideoTest, AScreenshotIsWrittenAsAPng) {
    auto video = Open(320, 180);
    ASSERT_TRUE(video);
    DrawList list;
    list.items.push_back(Quad(Box(0, 0, 1920, 1080), Color(0, 1, 0)));
    video->Present(list);
    const auto file = TestFolder() / "frame.png";
    ASSERT_TRUE(video->SaveScreenshot(file));
    engine::AssetStore store(t.world);
    store.SetSearchPaths({file.parent_path()});
    const engine::Sprite* shot = store.LoadSprite("frame.png");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->width, 320);
    EXPECT_EQ(shot->height, 180);
}

// A font file that is missing, empty, cut short or not a font at all is named once, and the text
// is still drawn: with the default font, or when that is the broken one, with the built-in face.
struct BrokenFont {
    const char* name;
    std::function<void(const std::filesystem::path& fonts)> make;
    const char* font;      // the text's font (empty: the default)
    const char* expected;  // the start and the end of the one diagnostic
    const char* expectedEnd;
};

void PrintTo(const BrokenFont& b, std::ostream* out) {
    *out << b.name;
}

class SdlBrokenFontTest : public ::testing::TestWithParam<BrokenFont> {};

const std::filesystem::path kAndika = FixturesDir() / "engine/platform/sdl/fixtures/fonts";

void Write(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST_P(SdlBrokenFontTest, IsNamedOnceAndTheTextIsStillDrawn) {
    const auto dir = TestFolder();
    std::filesystem::create_directories(dir / "fonts");
    GetParam().make(dir / "fonts");
    {
        TestWorld t{{dir}};
        engine::VideoOptions options;
        options.headless = true;
        options.windowWidth = 1920;
        options.windowHeight = 1080;
        auto video = engine::SdlVideo::Create(options, t.world.Assets());
        ASSERT_TRUE(video);
        DrawItem text;
        text.kind = DrawItem::Kind::Text;
        text.text.quad = Box(100, 500, 1700, 200);
        text.text.size = {1700, 200};
        if (*GetParam().font) text.text.font = t.world.Assets().LoadFont(GetParam().font);
        text.text.runs = {{"HHHHHHHH", Color(1, 1, 1), 120}};
        DrawList list;
        list.clearColor = Color(0, 0, 0);
        list.items.push_back(text);
        video->Present(list);
        video->Present(list);  // met again, said once
        int lit = 0;
        for (int x = 100; x < 1800; x += 2)
            for (int y = 400; y < 600; y += 4)
                if (Near(*video->PixelAt(x, y), Color(1, 1, 1), 0.1f)) ++lit;
        EXPECT_GT(lit, 100);
        const auto lines = t.DiagnosticLines();
        ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
        EXPECT_EQ(lines[0].rfind(GetParam().expected, 0), 0u) << lines[0];
        EXPECT_TRUE(lines[0].ends_with(GetParam().expectedEnd)) << lines[0];
    }
}

constexpr const char* kDefault = "fonts/Andika-Regular.ttf: not a readable font";
constexpr const char* kBuiltin = "; text is drawn with the built-in face instead";

INSTANTIATE_TEST_SUITE_P(
    Files, SdlBrokenFontTest,
    ::testing::Values(
        BrokenFont{"Missing", [](const auto&) {}, "", "fonts/Andika-Regular.ttf: no such font",
                   kBuiltin},
        BrokenFont{"Empty", [](const auto& fonts) { Write(fonts / "Andika-Regular.ttf", ""); }, "",
                   kDefault, kBuiltin},
        BrokenFont{"CutInHalf",
                   [](const auto& fonts) {
                       const std::string whole = Read(kAndika / "Andika-Regular.ttf");
                       Write(fonts / "Andika-Regular.ttf", whole.substr(0, whole.size() / 2));
                   },
                   "", kDefault, kBuiltin},
        BrokenFont{"RandomBytes",
                   [](const auto& fonts) {
                       std::string noise(40000, '\0');
                       engine::Random::SetSeed(3);
                       for (char& c : noise)
                           c = static_cast<char>(engine::Random::Range(0, 256));
                       Write(fonts / "Andika-Regular.ttf", noise);
                   },
                   "", kDefault, kBuiltin},
        BrokenFont{"AnotherFontBroken",
                   [](const auto& fonts) {
                       Write(fonts / "Andika-Regular.ttf", Read(kAndika / "Andika-Regular.ttf"));
                       Write(fonts / "Other.ttf", "not a font");
                   },
                   "fonts/Other.ttf", "fonts/Other.ttf: not a readable font",
                   "; text is drawn with fonts/Andika-Regular.ttf instead"}),
    [](const auto& info) { return std::string(info.param.name); });

// A picture whose chunks are whole but whose pixels are garbled is named when it is drawn.
TEST_F(SdlVideoTest, APictureThatCannotBeDecodedIsNamedOnceWhenDrawn) {
    auto video = Open(320, 180);
    ASSERT_TRUE(video);
    const engine::Sprite* garbled = t.world.Assets().LoadSprite("pictures/garbled.png");
    ASSERT_NE(garbled, nullptr);
    DrawList list;
    list.items.push_back(Quad(Box(0, 0, 1920, 1080), Color::White(), garbled));
    video->Present(list);
    video->Present(list);
    const auto lines = t.DiagnosticLines();
    ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines[0].rfind("pictures/garbled.png: cannot be drawn: ", 0), 0u) << lines[0];
}

// The pictures a frame first shows are decoded together on worker threads: each is drawn as
// when decoded alone, one that cannot be decoded is named once, and one wholly off the screen
// is not decoded at all (nor named) until it comes on.
TEST_F(SdlVideoTest, PicturesShownFirstTogetherAreEachDrawnAndOffScreenOnesWait) {
    auto video = Open(1920, 1080);
    ASSERT_TRUE(video);
    auto& store = t.world.Assets();
    const engine::Sprite* green = store.LoadSprite("pictures/green.png");
    const engine::Sprite* disc = store.LoadSprite("pictures/disc.png");
    const engine::Sprite* dot = store.LoadSprite("pictures/corner_dot.png");
    const engine::Sprite* garbled = store.LoadSprite("pictures/garbled.png");
    ASSERT_TRUE(green && disc && dot && garbled);
    DrawList list;
    list.clearColor = Color(0, 0, 1);
    list.items.push_back(Quad(Box(0, 0, 400, 400), Color::White(), green));
    list.items.push_back(Quad(Box(500, 0, 400, 400), Color::White(), disc));
    list.items.push_back(Quad(Box(1000, 0, 400, 400), Color::White(), dot));
    list.items.push_back(Quad(Box(-900, 0, 400, 400), Color::White(), garbled));  // off the left
    video->Present(list);
    EXPECT_TRUE(Near(At(*video, {200, 200}), Color(0, 200 / 255.0f, 0)));
    EXPECT_FALSE(Near(At(*video, {700, 200}), Color(0, 0, 1)));  // the disc covers its middle
    EXPECT_TRUE(Near(At(*video, {505, 5}), Color(0, 0, 1)));     // but not its corners
    EXPECT_TRUE(t.DiagnosticLines().empty()) << ::testing::PrintToString(t.DiagnosticLines());

    list.items.back().quad.quad = Box(1500, 0, 400, 400);  // now on the screen
    list.items.push_back(Quad(Box(1500, 500, 400, 400), Color::White(), garbled));
    video->Present(list);
    const auto lines = t.DiagnosticLines();
    ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines[0].rfind("pictures/garbled.png: cannot be drawn: ", 0), 0u) << lines[0];
}

}  // namespace
}  // namespace test
