#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/assets/Png.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/DrawList.h"
#include "tests/support/TestFolder.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

// A window on SDL's dummy video driver, which needs no display.
class SdlWindowPlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        engine::VideoOptions options;
        options.windowWidth = 320;
        options.windowHeight = 180;
        platform = engine::SdlPlatform::Create(options, t.world.Assets());
        ASSERT_TRUE(platform);
    }
    void TearDown() override {
        platform.reset();
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }

    void PushKey(SDL_Keycode key, bool repeat) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.repeat = repeat ? 1 : 0;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }

    TestWorld t;
    std::unique_ptr<engine::SdlPlatform> platform;
};

// Each press of F12 asks for one screenshot; a held key's repeats and other keys ask for none.
TEST_F(SdlWindowPlatformTest, TheScreenshotKeyAsksOncePerPress) {
    PushKey(SDLK_F12, false);
    PushKey(SDLK_F12, true);
    PushKey(SDLK_F11, false);
    ASSERT_TRUE(platform->PumpEvents(t.world));
    EXPECT_TRUE(platform->TakeScreenshotRequest());
    EXPECT_FALSE(platform->TakeScreenshotRequest());

    PushKey(SDLK_F12, true);
    PushKey(SDLK_a, false);
    ASSERT_TRUE(platform->PumpEvents(t.world));
    EXPECT_FALSE(platform->TakeScreenshotRequest());
}

// A small window's screenshot is still the whole reference screen, as the last frame showed it.
TEST_F(SdlWindowPlatformTest, AWindowsScreenshotIsItsLastFrameAtTheScreensSize) {
    engine::DrawList list;
    list.clearColor = engine::Color(0, 0, 1);
    engine::DrawItem left;  // the left half of the screen
    left.quad.quad = {{{0, 0}, {0, 1080}, {960, 1080}, {960, 0}}};
    left.quad.color = engine::Color(1, 0, 0);
    list.items.push_back(left);
    platform->Present(list);
    platform->Present(list);  // a second frame, drawn again

    const auto file = TestFolder() / "shot.png";
    ASSERT_TRUE(platform->SaveScreenshot(file));
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    std::string error;
    const auto shot = engine::DecodePng(bytes, engine::PixelOrder::Rgba, error);
    ASSERT_TRUE(shot) << error;
    EXPECT_EQ(shot->width, 1920);
    EXPECT_EQ(shot->height, 1080);
    auto at = [&](int x, int y) {
        const auto* p = shot->pixels.data() + (static_cast<std::size_t>(y) * 1920 + x) * 4;
        return std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
    };
    EXPECT_EQ(at(480, 540), 0xFF0000u);
    EXPECT_EQ(at(1440, 540), 0x0000FFu);
}

}  // namespace
}  // namespace test
