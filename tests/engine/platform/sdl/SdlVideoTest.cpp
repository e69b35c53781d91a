#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Sprite.h"
#include "engine/platform/sdl/SdlVideo.h"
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

TEST_F(SdlVideoTest, EachColourRunOfATextLandsInItsColour) {
    auto video = Open(1920, 1080);
    ASSERT_TRUE(video);
    DrawList list;
    list.clearColor = Color(1, 1, 1);
    DrawItem text;
    text.kind = DrawItem::Kind::Text;
    text.text.quad = Box(100, 500, 1700, 200);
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

}  // namespace
}  // namespace test
