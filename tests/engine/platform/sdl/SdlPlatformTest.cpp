#include <memory>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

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
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 1920);
    EXPECT_EQ(shot->h, 1080);
    auto at = [&](int x, int y) {
        const auto* row = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch;
        return reinterpret_cast<const Uint32*>(row)[x] & 0xFFFFFFu;
    };
    EXPECT_EQ(at(480, 540), 0xFF0000u);
    EXPECT_EQ(at(1440, 540), 0x0000FFu);
    SDL_FreeSurface(shot);
}

}  // namespace
}  // namespace test
