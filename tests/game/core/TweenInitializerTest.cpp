/*
 * Checks that a TweenInitializer in a scene gives the animation service the game's fixed settings,
 * replacing earlier ones, and that a second initializer disturbs neither the settings nor a
 * running move.
 */
#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/TweenService.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

// Boot acts while the scene loads. Later starts inactive, so a test can choose when the second
// request comes.
constexpr const char* kScene = R"({ "objects": [
    { "name": "Boot", "components": [ { "type": "TweenInitializer" } ] },
    { "name": "Later", "active": false, "components": [ { "type": "TweenInitializer" } ] } ] })";

void ExpectTheGamesSettings(const engine::TweenSettings& s) {
    EXPECT_FALSE(s.recycleTweens);
    EXPECT_TRUE(s.safeMode);
    EXPECT_EQ(s.logLevel, engine::TweenLogLevel::ErrorsOnly);
}

TEST(TweenInitializerTest, SetsUpTheAnimationServiceWithTheGamesFixedSettingsWhenCreated) {
    TestWorld t;
    auto& tweens = t.world.GetService<engine::TweenService>();
    // Whatever the service held before, the game's own settings win.
    tweens.Initialize(
        {.recycleTweens = true, .safeMode = false, .logLevel = engine::TweenLogLevel::Verbose});
    t.LoadScene(kScene);
    ASSERT_TRUE(t.DiagnosticLines().empty());
    ASSERT_TRUE(tweens.IsInitialized());
    ExpectTheGamesSettings(tweens.Settings());
}

TEST(TweenInitializerTest, ASecondRequestChangesNothingNotEvenTheAnimationsAlreadyRunning) {
    TestWorld t;
    t.LoadScene(kScene);
    auto& tweens = t.world.GetService<engine::TweenService>();
    bool finished = false;
    engine::Transform& boot = t.Find("Boot").GetTransform();
    const engine::TweenSequence move =
        tweens.Move(boot, {4, 0, 0}, 0.5f).OnComplete([&] { finished = true; });
    // Five frames are well short of the 0.5 s move, so the object is still on its way.
    t.Step(5);
    const float halfway = boot.Position().x;
    ASSERT_GT(halfway, 0.0f);

    t.Find("Later").SetActive(true);
    ExpectTheGamesSettings(tweens.Settings());
    EXPECT_TRUE(move.IsPlaying());
    // Compared without a frame in between, so a restarted or completed move would show as a jump.
    EXPECT_EQ(boot.Position().x, halfway);
    t.Advance(0.5);
    EXPECT_TRUE(finished);
    // Exact equality holds because the move ends on its target value, not near it.
    EXPECT_EQ(boot.Position().x, 4.0f);
}

}  // namespace
}  // namespace test
