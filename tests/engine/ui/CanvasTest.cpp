/*
 * Checks how a canvas scales itself to screens of different sizes and shapes. Each row of a table
 * sets the screen and the scaling mode, steps one frame, and compares the scale, the canvas size
 * in its own units, the world corners and what a raycast hits. A second test covers a canvas on an
 * object without a rectangle.
 */
#include <cmath>

#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"

namespace test {
namespace {

using engine::CanvasScaleMode;
using engine::Vector2;

struct ScaleCase {
    const char* name;
    int width, height;
    CanvasScaleMode mode;
    float match;
    float scale;
    Vector2 size;  // of the canvas, in its own units
};

// Against 1920 x 1080, a 2400 x 1080 screen has ratios 1.25 and 1; matching half way gives their
// geometric mean, sqrt(1.25), about 1.118. On 2048 x 1536 the ratios are about 1.067 and 1.422:
// Expand takes the smaller, Shrink the larger.
const ScaleCase kScales[] = {
    {"the reference screen",
     1920,
     1080,
     CanvasScaleMode::MatchWidthOrHeight,
     0.5f,
     1,
     {1920, 1080}},
    {"a smaller 16:9 screen",
     1280,
     720,
     CanvasScaleMode::MatchWidthOrHeight,
     0.5f,
     2.0f / 3,
     {1920, 1080}},
    {"a wide phone matching width",
     2400,
     1080,
     CanvasScaleMode::MatchWidthOrHeight,
     0,
     1.25f,
     {1920, 864}},
    {"a wide phone matching height",
     2400,
     1080,
     CanvasScaleMode::MatchWidthOrHeight,
     1,
     1,
     {2400, 1080}},
    {"a wide phone half way",
     2400,
     1080,
     CanvasScaleMode::MatchWidthOrHeight,
     0.5f,
     std::sqrt(1.25f),
     {2400 / std::sqrt(1.25f), 1080 / std::sqrt(1.25f)}},
    {"a 4:3 tablet, expanded",
     2048,
     1536,
     CanvasScaleMode::Expand,
     0,
     2048.0f / 1920,
     {1920, 1440}},
    {"a 4:3 tablet, shrunk", 2048, 1536, CanvasScaleMode::Shrink, 0, 1536.0f / 1080, {1440, 1080}},
    {"constant pixel size", 1920, 1080, CanvasScaleMode::ConstantPixelSize, 0, 2, {960, 540}},
};

class CanvasTest : public UiFixture {};

// Whatever the screen, the canvas covers it exactly and a corner-anchored element sits in the
// screen corner at the scaled size, where the pointer finds it.
TEST_F(CanvasTest, TheScalerFitsTheReferenceResolutionOntoEveryScreen) {
    engine::SceneObject& corner = Box("Corner", nullptr, {100, 100}, {0, 0}, {1, 1});
    corner.GetRectTransform()->SetAnchorMin({1, 1});
    corner.GetRectTransform()->SetAnchorMax({1, 1});
    auto& image = corner.AddComponent<engine::Image>();
    // Set for every row but expected only in the constant pixel size one, so a mode that wrongly
    // applied it would fail.
    canvas.scaleFactor = 2;
    for (const ScaleCase& c : kScales) {
        SCOPED_TRACE(c.name);
        t.world.GetScreen() = {c.width, c.height};
        canvas.scaleMode = c.mode;
        canvas.match = c.match;
        t.Step();
        EXPECT_NEAR(canvas.AppliedScale(), c.scale, 1e-5f);
        const Vector2 size = root.GetRectTransform()->Size();
        EXPECT_NEAR(size.x, c.size.x, 1e-2f);
        EXPECT_NEAR(size.y, c.size.y, 1e-2f);

        engine::Vector3 corners[4];
        root.GetRectTransform()->GetWorldCorners(corners);
        EXPECT_NEAR(corners[0].x, 0, 1e-2f);
        EXPECT_NEAR(corners[0].y, 0, 1e-2f);
        EXPECT_NEAR(corners[2].x, c.width, 1e-2f);
        EXPECT_NEAR(corners[2].y, c.height, 1e-2f);
        corner.GetRectTransform()->GetWorldCorners(corners);
        EXPECT_NEAR(corners[0].x, c.width - 100 * c.scale, 1e-2f);
        EXPECT_NEAR(corners[2].y, c.height, 1e-2f);

        // Half the element's scaled side, so the first ray hits its middle. Three times that is
        // 150 units from the right edge, 50 beyond the element's far side, where nothing may be
        // hit.
        const float inside = 50 * c.scale;
        EXPECT_EQ(ui.Raycast({c.width - inside, c.height - inside}).graphic, &image);
        EXPECT_EQ(ui.Raycast({c.width - 3 * inside, c.height - inside}).graphic, nullptr);
    }
}

TEST_F(CanvasTest, ACanvasWithoutARectangleIsReportedAndLeftAlone) {
    engine::SceneObject& plain = t.world.CreateObject("Plain");
    plain.AddComponent<engine::Canvas>();
    // Two frames, so a warning repeated per frame would be counted twice.
    t.Step(2);
    int warnings = 0;
    for (const std::string& line : t.LogLines())
        if (line.find("/Plain: Canvas: the object has no rectangle") != std::string::npos)
            ++warnings;
    EXPECT_EQ(warnings, 1);  // once, not every frame
}

}  // namespace
}  // namespace test
