// The drawer keeps the canvas as if every frame were drawn whole: after each frame of a moving
// scene its pixels equal those of the same frame drawn from scratch, at the reference size and
// letterboxed, and look as the plain drawer draws it (within the blitters' rounding); a frame
// that changes no pixel draws nothing.

#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Sprite.h"
#include "engine/platform/sdl/SdlVideo.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using engine::Color;
using engine::DrawItem;
using engine::DrawList;
using engine::ScreenQuad;
using engine::Vector2;

constexpr int kRounding = 0;  // the most a channel may differ from the plain drawing

ScreenQuad Box(float x, float y, float w, float h) {
    return {{{x, y}, {x, y + h}, {x + w, y + h}, {x + w, y}}};
}

// A box turned by `degrees` about its centre.
ScreenQuad Turned(float cx, float cy, float w, float h, float degrees) {
    const float a = degrees * 3.14159265f / 180.0f, c = std::cos(a), s = std::sin(a);
    auto at = [&](float x, float y) { return Vector2{cx + x * c - y * s, cy + x * s + y * c}; };
    return {{at(-w / 2, -h / 2), at(-w / 2, h / 2), at(w / 2, h / 2), at(w / 2, -h / 2)}};
}

struct Pictures {
    const engine::Sprite* green;
    const engine::Sprite* disc;
    const engine::Sprite* ramp;   // opaque left half, transparent ramp on the right
    const engine::Sprite* tiles;  // opaque, no alpha channel
};

DrawItem Picture(ScreenQuad q, const engine::Sprite* sprite, Color c = Color::White()) {
    DrawItem item;
    item.quad.quad = q;
    item.quad.sprite = sprite;
    item.quad.color = c;
    return item;
}

// A frame of a scene, from its number.
using Scene = std::function<DrawList(const Pictures&, int frame)>;

struct Case {
    const char* name;
    Scene scene;
};

// The same background under every scene: an opaque picture over the whole screen, a blended
// one and a label.
DrawList Background(const Pictures& p) {
    DrawList list;
    list.clearColor = Color(0.2f, 0.3f, 0.4f);
    list.items.push_back(Picture(Box(0, 0, 1920, 1080), p.tiles));
    list.items.push_back(Picture(Box(300, 200, 900, 500), p.ramp));
    DrawItem label;
    label.kind = DrawItem::Kind::Text;
    label.text.quad = Box(200, 800, 1200, 200);
    label.text.runs = {{"Hola ", Color(1, 1, 0), 90}, {"mundo", Color(1, 0, 1), 90}};
    list.items.push_back(label);
    return list;
}

const Case kCases[] = {
    {"ASpriteMovingByWholeAndPartPixels",
     [](const Pictures& p, int f) {
         DrawList list = Background(p);
         list.items.push_back(
             Picture(Box(400.0f + 37.3f * f, 300.0f + 0.4f * f, 160, 160), p.disc));
         return list;
     }},
    {"AGrowingPictureAndAFadingOne",
     [](const Pictures& p, int f) {
         DrawList list = Background(p);
         const float s = 100.0f + 23.7f * static_cast<float>(f);
         list.items.push_back(Picture(Box(900 - s / 2, 500 - s / 2, s, s), p.ramp));
         list.items.push_back(
             Picture(Box(100, 100, 700, 400), p.tiles, Color(1, 0.5f, 1, 1.0f - 0.13f * f)));
         return list;
     }},
    {"TurningAndMirroredPictures",
     [](const Pictures& p, int f) {
         DrawList list = Background(p);
         list.items.push_back(Picture(Turned(700, 500, 300, 200, 17.0f * f), p.ramp));
         ScreenQuad mirrored = Box(1200, 300, 250, 250);
         std::swap(mirrored.corners[0], mirrored.corners[3]);
         std::swap(mirrored.corners[1], mirrored.corners[2]);
         for (Vector2& c : mirrored.corners)
             c.x += 11.0f * f;
         list.items.push_back(Picture(mirrored, p.disc));
         return list;
     }},
    {"ASkewedQuadAndASolidOne",
     [](const Pictures& p, int f) {
         DrawList list = Background(p);
         DrawItem skewed = Picture(Box(500, 300, 400, 300), p.ramp);
         skewed.quad.quad.corners[2].x += 60.0f + 9.0f * f;
         list.items.push_back(skewed);
         DrawItem solid =
             Picture(Box(100.5f + 20.0f * f, 600, 300, 120), nullptr, Color(1, 0, 0, 0.6f));
         list.items.push_back(solid);
         return list;
     }},
    {"AScrollingPictureRectangle",
     [](const Pictures& p, int f) {
         DrawList list = Background(p);
         DrawItem band = Picture(Box(0, 400, 1920, 200), p.tiles);
         band.quad.uv = {0.13f * f, 0.0f, 3.0f, 1.0f};
         list.items.push_back(band);
         return list;
     }},
    {"AJigsawPieceMovingWithItsMask",
     [](const Pictures& p, int f) {
         DrawList list = Background(p);
         DrawItem piece = Picture(Box(600.0f + 13.0f * f, 300, 400, 400), p.ramp);
         piece.quad.masks.push_back({p.disc, Box(700.0f + 13.0f * f, 400, 200, 200)});
         list.items.push_back(piece);
         DrawItem hole = Picture(Box(1200, 200, 300, 300), p.green);
         hole.quad.masks.push_back({p.disc, Box(1250.0f + 7.0f * f, 250, 150, 150)});
         hole.quad.invertMasks = true;
         list.items.push_back(hole);
         return list;
     }},
    {"ALabelChangingColourAndWords",
     [](const Pictures& p, int f) {
         DrawList list = Background(p);
         DrawItem text;
         text.kind = DrawItem::Kind::Text;
         text.text.quad = Box(300, 100, 1000, 150);
         text.text.alignment = engine::TextAlignment::MiddleCenter;
         text.text.runs = {{f % 2 ? "uno dos" : "tres", Color(0.1f * f, 0, 1), 70}};
         list.items.push_back(text);
         return list;
     }},
    {"ItemsComingGoingAndChangingPlaces",
     [](const Pictures& p, int f) {
         DrawList list = Background(p);
         for (int i = 0; i < 8; ++i) {
             if ((i + f) % 3 == 0) continue;  // some come and go
             list.items.push_back(
                 Picture(Box(200.0f + 150.0f * i, 350, 180, 180), (i + f) % 2 ? p.disc : p.green));
         }
         if (f % 2) std::swap(list.items[1], list.items[2]);  // the blended picture over the label
         return list;
     }},
    {"BlendsOtherThanAlphaAndAChangingClearColour",
     [](const Pictures& p, int f) {
         DrawList list;
         list.clearColor = Color(0.1f * (f % 4), 0.5f, 0.2f);
         list.items.push_back(Picture(Box(200, 200, 800, 500), p.ramp));
         DrawItem add =
             Picture(Box(400.0f + 30.0f * f, 300, 300, 300), p.disc, Color(0.5f, 0.5f, 1));
         add.quad.blend = engine::BlendMode::Additive;
         list.items.push_back(add);
         DrawItem multiply = Picture(Box(600, 250, 400, 400), p.tiles);
         multiply.quad.blend = engine::BlendMode::Multiply;
         list.items.push_back(multiply);
         return list;
     }},
};

struct Size {
    int width, height;
};

class SdlDrawing : public ::testing::Test {
protected:
    std::unique_ptr<engine::SdlVideo> Open(Size size, bool plain = false) {
        engine::VideoOptions options;
        options.headless = true;
        options.windowWidth = size.width;
        options.windowHeight = size.height;
        options.plainDrawing = plain;
        return engine::SdlVideo::Create(options, t.world.Assets());
    }
    Pictures Load() {
        auto& a = t.world.Assets();
        return {a.LoadSprite("pictures/green.png"), a.LoadSprite("pictures/disc.png"),
                a.LoadSprite("pictures/ramp.png"), a.LoadSprite("pictures/tiles.png")};
    }
    TestWorld t{{FixturesDir() / "engine/platform/sdl/fixtures"}};
};

class SdlDrawerTest : public SdlDrawing,
                      public ::testing::WithParamInterface<std::tuple<Case, Size>> {};

int LargestDifference(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    if (a.size() != b.size()) return 256;
    int largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (int shift = 0; a[i] != b[i] && shift < 32; shift += 8)
            largest = std::max(largest, std::abs(static_cast<int>(a[i] >> shift & 0xff) -
                                                 static_cast<int>(b[i] >> shift & 0xff)));
    return largest;
}

TEST_P(SdlDrawerTest, EveryFrameHasThePixelsOfItsWholeDrawing) {
    const auto& [scene, size] = GetParam();
    const Pictures p = Load();
    ASSERT_TRUE(p.green && p.disc && p.ramp && p.tiles);
    auto drawn = Open(size), again = Open(size), plain = Open(size, true);
    ASSERT_TRUE(drawn && again && plain);
    for (int frame = 0; frame < 8; ++frame) {
        const DrawList list = scene.scene(p, frame);
        drawn->Present(list);
        again->Invalidate();
        again->Present(list);
        plain->Present(list);
        const auto pixels = drawn->Pixels();
        EXPECT_EQ(LargestDifference(pixels, again->Pixels()), 0) << "frame " << frame;
        // At other sizes the plain drawer leans on SDL's logical scaling, which puts turned
        // pictures off by part of the letterbox in software.
        if (size.width == 1920 && size.height == 1080) {
            EXPECT_LE(LargestDifference(pixels, plain->Pixels()), kRounding) << "frame " << frame;
        }
    }
}

std::string CaseName(const ::testing::TestParamInfo<SdlDrawerTest::ParamType>& info) {
    const Size size = std::get<1>(info.param);
    return std::string(std::get<0>(info.param).name) + "_" + std::to_string(size.width) + "x" +
           std::to_string(size.height);
}

INSTANTIATE_TEST_SUITE_P(Scenes, SdlDrawerTest,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(Size{1920, 1080}, Size{960, 960})),
                         CaseName);

// Pictures at their own size are blended on the canvas exactly as SDL's software renderer
// blends them, transparent and opaque pixels and every alpha between, at any offset and cut by
// the screen's edge.
TEST_F(SdlDrawing, UnscaledBlendsGiveTheRenderersOwnPixels) {
    const Pictures p = Load();
    ASSERT_TRUE(p.ramp && p.disc && p.tiles);
    auto drawn = Open({1920, 1080}), plain = Open({1920, 1080}, true);
    ASSERT_TRUE(drawn && plain);
    DrawList list;
    list.items.push_back(Picture(Box(0, 0, 1920, 1080), p.tiles));
    for (int i = 0; i < 12; ++i)
        list.items.push_back(
            Picture(Box(-20.0f + 157.0f * i, 300.0f + 7.0f * i, 64, 48), i % 3 ? p.ramp : p.disc));
    list.items.push_back(Picture(Box(1890, 1060, 64, 48), p.ramp));  // past the corner
    list.items.push_back(Picture(Box(400, 300, 64, 48), p.ramp));    // over another
    drawn->Present(list);
    plain->Present(list);
    EXPECT_EQ(LargestDifference(drawn->Pixels(), plain->Pixels()), 0);
}

// What a frame costs follows what changed on the screen.
class SdlDrawerWork : public ::testing::Test {
protected:
    TestWorld t{{FixturesDir() / "engine/platform/sdl/fixtures"}};
    std::unique_ptr<engine::SdlVideo> video = [this] {
        engine::VideoOptions options;
        options.headless = true;
        options.windowWidth = 1920;
        options.windowHeight = 1080;
        return engine::SdlVideo::Create(options, t.world.Assets());
    }();
};

TEST_F(SdlDrawerWork, AFrameThatChangesNoPixelDrawsNothing) {
    ASSERT_TRUE(video);
    const engine::Sprite* disc = t.world.Assets().LoadSprite("pictures/disc.png");
    DrawList list;
    list.items.push_back(Picture(Box(100.2f, 100, 160, 160), disc));
    EXPECT_TRUE(video->Present(list));
    EXPECT_FALSE(video->Present(list));                    // the same list
    list.items[0].quad.quad = Box(100.6f, 100, 160, 160);  // within the same pixel
    EXPECT_FALSE(video->Present(list));
    EXPECT_EQ(video->LastDrawStats().pixels, 0);
    EXPECT_EQ(video->Presents(), 1);
}

TEST_F(SdlDrawerWork, ASmallMoveRedrawsAroundItOnly) {
    ASSERT_TRUE(video);
    const engine::Sprite* disc = t.world.Assets().LoadSprite("pictures/disc.png");
    const engine::Sprite* tiles = t.world.Assets().LoadSprite("pictures/tiles.png");
    DrawList list;
    list.items.push_back(Picture(Box(0, 0, 1920, 1080), tiles));
    list.items.push_back(Picture(Box(500, 500, 100, 100), disc));
    video->Present(list);
    list.items[1].quad.quad = Box(510, 500, 100, 100);
    EXPECT_TRUE(video->Present(list));
    const auto stats = video->LastDrawStats();
    // The tiles around the old and the new place, background and sprite: a few hundredths of
    // the screen.
    EXPECT_GT(stats.pixels, 110 * 100 + 100 * 100);
    EXPECT_LT(stats.pixels, 1920 * 1080 / 20);
}

TEST_F(SdlDrawerWork, AnOpaquePictureOverTheScreenLeavesNothingToClear) {
    ASSERT_TRUE(video);
    DrawList list;
    list.items.push_back(
        Picture(Box(0, 0, 1920, 1080), t.world.Assets().LoadSprite("pictures/tiles.png")));
    video->Present(list);
    // Each pixel written twice: once as the picture is made at the screen's size, once as it is
    // copied there without blending; no clear under it.
    EXPECT_EQ(video->LastDrawStats().pixels, 2 * 1920 * 1080);
    list.items[0].quad.color = engine::Color(1, 1, 1, 0.5f);  // no longer hiding what is under it
    video->Present(list);
    EXPECT_EQ(video->LastDrawStats().pixels, 2 * 1920 * 1080);  // the clear, then the picture
}

}  // namespace
}  // namespace test
