#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/SceneManager.h"
#include "engine/audio/AudioService.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/ShippedAssets.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using engine::Vector2;
using engine::Vector3;
using Lines = std::vector<std::string>;

// Where the apple starts, in reference-canvas pixels from the top left (as on a screenshot).
constexpr Vector2 kApple{440, 560};

struct DropCase {
    const char* name;
    Vector2 dropAt;  // reference-canvas pixels from the top left
    bool snaps;
};

void PrintTo(const DropCase& c, std::ostream* out) {
    *out << c.name;
}

class DragDropScene : public ::testing::TestWithParam<DropCase> {
protected:
    void SetUp() override {
        ASSERT_NE(t.LoadListedScene("DragDrop", "scenes/demo/index.json"), nullptr);
        ASSERT_EQ(t.DiagnosticLines(), Lines{});
    }
    // The screen's own coordinates count from the bottom left.
    static Vector2 OnScreen(Vector2 fromTopLeft) { return {fromTopLeft.x, 1080 - fromTopLeft.y}; }

    // A child's drag: press, ten moves a frame apart, release.
    void Drag(Vector2 from, Vector2 to) {
        input.Press(OnScreen(from));
        t.Step();
        for (int i = 1; i <= 10; ++i) {
            input.Move(OnScreen(from + (to - from) * (static_cast<float>(i) / 10.0f)));
            t.Step();
        }
        input.Release(OnScreen(to));
        t.Step();
    }
    Vector3 PositionOf(const char* name) { return t.Find(name).GetTransform().Position(); }
    // "/Source clip" for every clip started since the last call.
    Lines Started() {
        Lines lines;
        for (const engine::PlaybackEntry& e : audio.Record())
            if (e.change == engine::PlaybackChange::Started)
                lines.push_back(e.source + " " + e.clip);
        audio.ClearRecord();
        return lines;
    }

    TestWorld t{ShippedAssets()};
    engine::Input& input = t.world.GetService<engine::Input>();
    engine::AudioService& audio = t.world.GetService<engine::AudioService>();
};

void ExpectAt(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST_P(DragDropScene, TheAppleSnapsOntoItsShadowOnlyWhenDroppedOverIt) {
    const DropCase& c = GetParam();
    t.Advance(1.0);
    Started();
    Drag(kApple, c.dropAt);
    // The pick-up and the drop answer at once: a pop, then the snap with the word or a whoosh.
    const Lines snapped{"/Apple effects/pop.ogg", "/Apple effects/snap.ogg",
                        "/Word voice/es/manzana.ogg"};
    const Lines wentHome{"/Apple effects/pop.ogg", "/Apple effects/whoosh.ogg"};
    EXPECT_EQ(Started(), c.snaps ? snapped : wentHome);
    t.Advance(0.4);  // the snap or the way home takes 0.3 s
    const Vector3 end = PositionOf(c.snaps ? "Slot" : "Home");
    ExpectAt(PositionOf("Apple"), end);

    // The celebration follows the snap; a drop elsewhere leaves the round waiting.
    const Lines celebration{"/Win effects/win.ogg", "/Praise voice/es/title/wellDone.ogg"};
    EXPECT_EQ(Started(), c.snaps ? celebration : Lines{});
    t.Advance(0.5);
    EXPECT_EQ(t.Find("Banner").GetComponent<engine::CanvasGroup>()->Alpha(), c.snaps ? 1.0f : 0.0f);
    ExpectAt(PositionOf("Apple"), end);
}

// The shadow's zone is 243 px square around (1480, 560); the apple counts by its 72 px core.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Drops, DragDropScene, ::testing::Values(
    DropCase{"OnTheShadow", {1480, 560}, true},
    DropCase{"OffCentreButOverTheShadow", {1400, 640}, true},
    DropCase{"JustBesideTheShadow", {1240, 560}, false},
    DropCase{"InTheMiddleOfTheScreen", {960, 400}, false}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// After the celebration the apple goes home by itself and a new round can be played.
TEST_F(DragDropScene, ANewRoundFollowsTheCelebration) {
    t.Advance(1.0);
    Drag(kApple, {1480, 560});
    t.Advance(3.2);
    ExpectAt(PositionOf("Apple"), PositionOf("Home"));
    EXPECT_EQ(t.Find("Banner").GetComponent<engine::CanvasGroup>()->Alpha(), 0.0f);
    Started();
    Drag(kApple, {1480, 560});
    t.Advance(0.8);
    ExpectAt(PositionOf("Apple"), PositionOf("Slot"));
    const Lines started = Started();
    EXPECT_NE(std::find(started.begin(), started.end(), "/Win effects/win.ogg"), started.end());
}

TEST_F(DragDropScene, TheHomeButtonLeadsBackToTheShowcase) {
    t.Step();
    input.Tap(OnScreen({125, 125}));
    t.Step(3);
    std::vector<std::string> loaded;
    for (const engine::Scene* scene : t.world.LoadedScenes())
        loaded.push_back(scene->Name());
    EXPECT_EQ(loaded, std::vector<std::string>{"Showcase"});
}

}  // namespace
}  // namespace test
