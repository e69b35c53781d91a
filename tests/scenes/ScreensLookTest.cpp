// Every shipped screen, drawn frame after frame by the drawer that redraws only what changed,
// has exactly the pixels of the same frame drawn whole (at the reference size and at a window's),
// and at the reference size looks as the plain drawer (every item blended and scaled as it
// comes) draws it: the same within the rounding of the blitters (a picture scaled once and then
// copied is blended by another blitter than one scaled as it is blended). Checked while the
// screen plays and is dragged on. A new entry of the scene list is checked as soon as it is
// listed.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/sdl/SdlTextMetrics.h"
#include "engine/platform/sdl/SdlVideo.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiService.h"
#include "tests/support/HeadlessRun.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

// Where two images differ.
struct Difference {
    long pixels = 0;
    int largest = 0;  // the largest difference of a channel
};

Difference Compare(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    Difference d;
    if (a.size() != b.size()) return {static_cast<long>(std::max(a.size(), b.size())), 255};
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        ++d.pixels;
        for (int shift = 0; shift < 32; shift += 8) {
            const int x = static_cast<int>(a[i] >> shift & 0xff),
                      y = static_cast<int>(b[i] >> shift & 0xff);
            d.largest = std::max(d.largest, std::abs(x - y));
        }
    }
    return d;
}

// The most a channel may differ from the plain drawing.
constexpr int kRounding = 0;

struct Size {
    int width, height;
};

class ScreensLook : public ::testing::TestWithParam<std::tuple<std::string, Size>> {
protected:
    std::unique_ptr<engine::SdlVideo> Open(Size size, bool plain) {
        engine::VideoOptions options;
        options.headless = true;
        options.windowWidth = size.width;
        options.windowHeight = size.height;
        options.plainDrawing = plain;
        return engine::SdlVideo::Create(options, t.world.Assets());
    }

    TestWorld t{{TUMBALO_ASSETS_DIR, TUMBALO_PACK_DIR}};
};

TEST_P(ScreensLook, AsTheWholeFrameDrawnFromScratch) {
    const auto& [scene, size] = GetParam();
    t.world.GetService<engine::UiService>().SetTextMetrics(
        std::make_unique<engine::SdlTextMetrics>(t.world.Assets()));
    auto drawn = Open(size, false), again = Open(size, false), plain = Open(size, true);
    ASSERT_TRUE(drawn && again && plain);
    ASSERT_NE(t.LoadListedScene(scene), nullptr);
    auto& renderer = t.world.GetService<engine::Renderer>();
    auto& input = t.world.GetService<engine::Input>();
    // Five seconds of play with a drag across the middle from the second to the third: things
    // come in, animate, are held and let go, scenes may hand over to the next.
    for (int frame = 1; frame <= 300; ++frame) {
        const engine::Vector2 hand{660.0f + 5.0f * static_cast<float>(frame - 60), 500};
        if (frame == 60) input.Press(hand);
        if (frame > 60 && frame < 120) input.Move(hand);
        if (frame == 120) input.Release(hand);
        t.Step();
        drawn->Present(renderer.Current());
        if (frame % 12 != 0 && frame != 1) continue;
        again->Invalidate();
        again->Present(renderer.Current());
        plain->Present(renderer.Current());
        const std::vector<std::uint32_t> pixels = drawn->Pixels();
        const Difference exact = Compare(pixels, again->Pixels());
        ASSERT_EQ(exact.pixels, 0)
            << scene << " at frame " << frame << ": " << exact.pixels
            << " pixels differ from the frame drawn whole, by up to " << exact.largest;
        // At other sizes the plain drawer scales every copy as it draws it, and SDL's scaled
        // copies take their pixels a step aside where the screen's edge cuts them.
        if (size.width != 1920 || size.height != 1080) continue;
        const Difference near = Compare(pixels, plain->Pixels());
        ASSERT_LE(near.largest, kRounding)
            << scene << " at frame " << frame << ": " << near.pixels
            << " pixels differ from the plain drawing, by up to " << near.largest;
    }
}

std::string CaseName(const ::testing::TestParamInfo<ScreensLook::ParamType>& info) {
    const Size size = std::get<1>(info.param);
    return std::get<0>(info.param) + "_" + std::to_string(size.width) + "x" +
           std::to_string(size.height);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ScreensLook,
                         ::testing::Combine(::testing::ValuesIn(ListedScenes()),
                                            ::testing::Values(Size{1920, 1080}, Size{1280, 720})),
                         CaseName);

}  // namespace
}  // namespace test
