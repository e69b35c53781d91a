#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/sdl/SdlVideo.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "tests/support/TestWorld.h"

// Under AddressSanitizer (g++ says so with a macro, clang through __has_feature).
#if defined(__SANITIZE_ADDRESS__)
#define TUMBALO_LEAK_CHECKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TUMBALO_LEAK_CHECKS 1
#endif
#endif
#if defined(TUMBALO_LEAK_CHECKS)
#include <sanitizer/lsan_interface.h>
#endif

namespace test {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// A jigsaw piece (the apple seen through a baked piece mask, in its own sorting group) and a
// white drawing region on a blue material shown red through its renderer's own colour.
constexpr const char* kScene = R"({ "objects": [
  { "name": "Camera", "transform": { "position": [0, 0, -10] },
    "components": [ { "type": "Camera", "orthographic": true, "orthographicSize": 5.4,
                      "backgroundColor": "#FFF8E7" } ] },
  { "name": "Piece", "transform": { "position": [-4, 0, 0], "scale": 1.6 },
    "components": [ { "type": "SortingGroup" },
                    { "type": "SpriteMask", "sprite": "pictures/jigsaw_piece.png" } ],
    "children": [
      { "name": "Copy", "transform": { "position": [0.2, -0.1, 0] },
        "components": [ { "type": "SpriteRenderer", "sprite": "pictures/apple.png",
                          "maskInteraction": "VisibleInsideMask" } ] } ] },
  { "name": "Region", "transform": { "position": [4.5, -0.5, 0], "scale": 1.1 },
    "components": [
      { "type": "SpriteRenderer", "sprite": "pictures/roof.png",
        "sharedMaterial": { "type": "engine::Material", "color": [0.1, 0.5, 0.9, 1] } },
      { "type": "Tumbalo::NewClass::SetColor", "firstColor": [0.9, 0.2, 0.2, 1] } ] }
] })";

struct Drawn {
    std::unique_ptr<engine::SdlVideo> video;
    Color At(Vector2 screen) const {
        const Vector2 w = video->ScreenToWindow(screen);
        return video->PixelAt(static_cast<int>(w.x), static_cast<int>(w.y))
            .value_or(Color::Clear());
    }
};

float Difference(const Color& a, const Color& b) {
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

class RendererAgreementTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.LoadScene(kScene);
        ASSERT_EQ(t.DiagnosticLines(), std::vector<std::string>{});
        t.Step();
        t.world.GetService<engine::Renderer>().Build();
    }
    Drawn Draw(const std::string& renderer) {
        engine::VideoOptions options;
        options.headless = true;
        options.windowWidth = 1920;
        options.windowHeight = 1080;
        options.renderer = renderer;
        Drawn drawn{engine::SdlVideo::Create(options, t.world.Assets())};
        if (drawn.video) drawn.video->Present(t.world.GetService<engine::Renderer>().Current());
        return drawn;
    }
    Vector2 Screen(Vector3 world) {
        return engine::Camera::Main(t.world)->WorldToScreenPoint(world).XY();
    }

    TestWorld t{{FixturesDir() / "engine/platform/sdl/fixtures"}};
};

// The software renderer is what screenshots show; a device draws with its hardware renderer.
// Both must agree on what the piece's mask lets through and on the region's own colour.
TEST_F(RendererAgreementTest, TheJigsawMaskAndTheRegionColourLookTheSameInHardwareAndSoftware) {
    const Drawn software = Draw("software");
    ASSERT_TRUE(software.video);
#if defined(TUMBALO_LEAK_CHECKS)
    // The system's GL driver keeps what it allocates past its unloading; that is not ours to free.
    __lsan_disable();
#endif
    Drawn hardware;
    for (const char* name : {"opengl", "opengles2"})
        if (!hardware.video) hardware = Draw(name);
    struct EnableLeakChecks {
        ~EnableLeakChecks() {
#if defined(TUMBALO_LEAK_CHECKS)
            __lsan_enable();
#endif
        }
    } enableAfter;
    if (!hardware.video) GTEST_SKIP() << "no hardware renderer on this machine";

    const Color background = Color::FromBytes(0xFF, 0xF8, 0xE7, 0xFF);
    for (const Drawn* d : {&software, static_cast<const Drawn*>(&hardware)}) {
        // The middle of the piece shows the apple; its box outside the shape shows nothing.
        EXPECT_GT(Difference(d->At(Screen({-4, 0, 0})), background), 0.2f);
        EXPECT_LT(Difference(d->At(Screen({-4 + 2.1f, 2.1f, 0})), background), 0.02f);
        // The roof is red, not its material's blue.
        const Color roof = d->At(Screen({4.5f, 1.3f, 0}));
        EXPECT_LT(Difference(roof, Color(0.9f, 0.2f, 0.2f)), 0.02f)
            << roof.r << " " << roof.g << " " << roof.b;
    }

    // Pixel for pixel: the same image but for rounding at the shapes' edges (about 0.2 % of the
    // pixels here, all on the outlines).
    int differing = 0, total = 0;
    float worst = 0;
    for (int y = 0; y < 1080; y += 2)
        for (int x = 0; x < 1920; x += 2) {
            const float d =
                Difference(*software.video->PixelAt(x, y), *hardware.video->PixelAt(x, y));
            worst = std::max(worst, d);
            differing += d > 8.0f / 255.0f ? 1 : 0;
            ++total;
        }
    EXPECT_LT(differing, total / 100)
        << differing << " of " << total << " pixels differ, worst " << worst * 255 << "/255";
}

}  // namespace
}  // namespace test
