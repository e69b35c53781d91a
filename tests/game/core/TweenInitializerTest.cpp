#include <gtest/gtest.h>

#include "engine/tween/TweenService.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

TEST(TweenInitializerTest, SetsUpTheAnimationServiceWithTheGamesFixedSettingsWhenCreated) {
    TestWorld t;
    t.LoadScene(R"({ "objects": [
        { "name": "Boot", "components": [ { "type": "TweenInitializer" } ] },
        { "name": "Later", "active": false, "components": [ { "type": "TweenInitializer" } ] } ] })");
    ASSERT_TRUE(t.DiagnosticLines().empty());
    auto& tweens = t.world.GetService<engine::TweenService>();
    ASSERT_TRUE(tweens.IsInitialized());
    t.Find("Later").SetActive(true);  // a second request changes nothing
    const engine::TweenSettings& s = tweens.Settings();
    EXPECT_FALSE(s.recycleTweens);
    EXPECT_TRUE(s.safeMode);
    EXPECT_EQ(s.logLevel, engine::TweenLogLevel::ErrorsOnly);
}

}  // namespace
}  // namespace test
