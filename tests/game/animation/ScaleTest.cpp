/*
 * Checks the scaling components: punches that spring back to a rest scale, scales set or animated
 * on another object, and a press effect that locks a button. The fixture loads a scene, requires
 * it to load without diagnostics and runs one frame; the tests then call operations by name and
 * read scales, tween counts and log lines between steps. The punch tests hold two component types
 * to the same expectations. A step lasts a sixtieth of a second, so 0.5 s is 30 steps.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/Button.h"
#include "game/animation/ScaleAnimation.h"
#include "tests/game/events/EventsFixture.h"
#include "tests/support/Expect.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using engine::Vector3;
using Lines = std::vector<std::string>;

// Not 1, so that a reset to the rest scale cannot be mistaken for a reset to unit scale.
constexpr Vector3 kRest{2, 2, 2};

class ScaleTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterEventsTestTypes(); }

    void Load(const std::string& objects) {
        t.LoadScene(R"({ "objects": [ )" + objects + " ] }");
        ASSERT_EQ(t.DiagnosticLines(), Lines{});
        t.Step();
    }
    engine::SceneComponent& Component(const std::string& object, const std::string& type) {
        return *t.Find(object).GetComponent(*engine::TypeRegistry::Find(type));
    }
    engine::Value Object(const std::string& name) { return engine::ObjectValue(&t.Find(name)); }
    engine::Transform& TransformOf(const std::string& name) { return t.Find(name).GetTransform(); }
    engine::TweenService& Tweens() { return t.world.GetService<engine::TweenService>(); }

    TestWorld t{{FixturesDir() / "game/content/fixtures"}};
};

// ---- The punch, in ScaleAnimation and in its reduced copy -------------------------------------

class Punch : public ScaleTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The punched object rests at scale 2 and is punched by 1 for 0.5 s.
    void LoadPunched(bool keepScaling) {
        Load(R"({ "name": "Punched", "transform": { "scale": 2 }, "components": [ { "type": ")" +
             std::string(GetParam()) + R"(", "isScaling": true, "keepScaling": )" +
             (keepScaling ? "true" : "false") + " } ] }");
    }
    engine::SceneComponent& Punched() { return Component("Punched", GetParam()); }
    // The result tells that the operation was called, not that a punch began: a refused punch
    // returns true as well, so the tests look at the tween count.
    bool PunchScale(float duration = 0.5f) {
        return CallOperation(Punched(), "PunchScale", {Vector3{1, 1, 1}, duration, 4, 0.5f});
    }
    bool IsScaling() {
        const engine::TypeInfo& type = *engine::TypeRegistry::Find(GetParam());
        return std::get<bool>(type.FindProperty("IsScaling")->get(Punched()));
    }
    Vector3 Scale() { return TransformOf("Punched").LocalScale(); }
};

// With keepScaling off, starting a punch uses up the isScaling flag. Later calls are refused while
// it is false, even after the punch has ended, and setting it again allows one more punch.
TEST_P(Punch, OneShotPlaysOnceToRestUntilIsScalingIsSetAgain) {
    LoadPunched(false);
    ASSERT_TRUE(PunchScale());
    EXPECT_FALSE(IsScaling());
    EXPECT_EQ(Tweens().ActiveCount(), 1);
    t.Step(10);
    const Vector3 midway = Scale();
    EXPECT_NE(midway, kRest);
    ASSERT_TRUE(PunchScale());  // refused: no reset, no second punch
    EXPECT_EQ(Scale(), midway);
    EXPECT_EQ(Tweens().ActiveCount(), 1);
    // 10 + 19 = 29 frames, one short of the 30 that the punch lasts; the next step ends it.
    t.Step(19);
    EXPECT_EQ(Tweens().ActiveCount(), 1);
    t.Step();
    EXPECT_EQ(Tweens().ActiveCount(), 0);
    EXPECT_EQ(Scale(), kRest);
    ASSERT_TRUE(PunchScale());
    EXPECT_EQ(Tweens().ActiveCount(), 0);

    ASSERT_TRUE(CallOperation(Punched(), "IsScaling", {true}));
    ASSERT_TRUE(PunchScale());
    // Refused, because the call before it has just cleared the flag again; hence a single tween.
    ASSERT_TRUE(PunchScale());
    EXPECT_EQ(Tweens().ActiveCount(), 1);
}

// With keepScaling on, the flag stays set and each call starts a tween of its own. The second
// starts 6 frames after the first, so they end after 30 and 36 frames.
TEST_P(Punch, KeepScalingLetsPunchesOverlapEachResettingTheScale) {
    LoadPunched(true);
    ASSERT_TRUE(PunchScale());
    t.Step(6);  // 0.1 s
    EXPECT_NE(Scale(), kRest);
    ASSERT_TRUE(PunchScale());
    EXPECT_EQ(Scale(), kRest);
    EXPECT_TRUE(IsScaling());
    EXPECT_EQ(Tweens().ActiveCount(), 2);
    t.Step(24);  // the first ends and resets while the second runs on
    EXPECT_EQ(Tweens().ActiveCount(), 1);
    t.Step(6);
    EXPECT_EQ(Tweens().ActiveCount(), 0);
    EXPECT_EQ(Scale(), kRest);
}

// The scale is first moved to 5 so that the reset to 2 shows. The call uses up the flag like a
// real punch, although no tween is started.
TEST_P(Punch, APunchOfNoDurationOnlyResets) {
    LoadPunched(false);
    TransformOf("Punched").SetLocalScale({5, 5, 5});
    ASSERT_TRUE(PunchScale(0.0f));
    EXPECT_EQ(Scale(), kRest);
    EXPECT_FALSE(IsScaling());
    EXPECT_EQ(Tweens().ActiveCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Components, Punch,
                         ::testing::Values("Tumbalo::NewClass::ScaleAnimation",
                                           "Quirlo::NewClass::Utils::Events::ScaleObjectAnimation"),
                         [](const auto& info) {
                             // GoogleTest does not accept colons in test names, so
                             // "Tumbalo::NewClass::ScaleAnimation" becomes "ScaleAnimation". For a
                             // name without a colon, rfind gives npos, and adding 1 wraps to 0 and
                             // keeps the whole name.
                             const std::string name = info.param;
                             return name.substr(name.rfind(':') + 1);
                         });

// The punched object has scale 1 itself, so (3, 4, 5) can only come from the reference.
TEST_F(ScaleTest, TheRestScaleComesFromTheReferenceWhenOneIsSet) {
    Load(R"({ "name": "Rest", "transform": { "scale": [3, 4, 5] } },
      { "name": "Punched", "components": [ { "type": "Tumbalo::NewClass::ScaleAnimation",
          "scaleRef": "/Rest" } ] })");
    ASSERT_TRUE(CallOperation(Component("Punched", "ScaleAnimation"), "ResetScale"));
    EXPECT_EQ(TransformOf("Punched").LocalScale(), (Vector3{3, 4, 5}));
}

// ---- ScaleAnimation's set and animate operations ----------------------------------------------

constexpr const char* kScaler = R"(
  { "name": "Other", "id": "other", "rect": {}, "transform": { "position": [10, 20, 0] } },
  { "name": "Reference", "rect": { "size": [300, 120] },
    "transform": { "position": [100, 50, 0], "scale": [1.5, 0.5, 1] } },
  { "name": "Scaler", "components": [ { "type": "Tumbalo::NewClass::ScaleAnimation",
      "objectTransform": "#other", "duration": 0.5, "ease": "Linear", "loopType": "Yoyo" } ] })";

// Scaler carries the component, while its objectTransform points at Other. Set and animate
// operations therefore change Other, and the tests look at both objects where it matters which of
// them was touched.
class ScaleAnimationTest : public ScaleTest {
protected:
    void SetUp() override {
        ScaleTest::SetUp();
        Load(kScaler);
    }
    bool Call(const char* operation, std::vector<engine::Value> arguments = {}) {
        return CallOperation(Component("Scaler", "ScaleAnimation"), operation,
                             std::move(arguments));
    }
};

TEST_F(ScaleAnimationTest, ScaleObjectTakesTheReferencesScaleSizeAndOnlyItsVerticalPosition) {
    ASSERT_TRUE(Call("ScaleObject", {Object("Reference")}));
    engine::RectTransform& other = *t.Find("Other").GetRectTransform();
    // Reference stands at (100, 50, 0) and Other stood at (10, 20, 0): y is taken over, x stays.
    EXPECT_EQ(other.LocalPosition(), (Vector3{10, 50, 0}));
    EXPECT_EQ(other.LocalScale(), (Vector3{1.5f, 0.5f, 1}));
    EXPECT_EQ(other.Size(), (engine::Vector2{300, 120}));
    auto& scaler =
        static_cast<Tumbalo::NewClass::ScaleAnimation&>(Component("Scaler", "ScaleAnimation"));
    EXPECT_EQ(scaler.objectPosition, (Vector3{10, 50, 0}));
}

TEST_F(ScaleAnimationTest, AnAnimatedValueEndsExactlyThereAndThePositionArgumentIsIgnored) {
    ASSERT_TRUE(Call("ScaleObjectValue", {Vector3{3, 3, 3}, Vector3{-400, 900, 7}}));
    t.Step(15);
    // At half time out-quad has covered 0.75 of the way from 1 to 3, so 1 + 2 * 0.75 = 2.5. A
    // linear ease would give 2, so the component's ease field does not shape this animation.
    ExpectNear(TransformOf("Other").LocalScale(), {2.5f, 2.5f, 2.5f});  // halfway out-quad
    t.Step(15);
    EXPECT_EQ(TransformOf("Other").LocalScale(), (Vector3{3, 3, 3}));
    EXPECT_EQ(TransformOf("Other").LocalPosition(), (Vector3{10, 20, 0}));
    EXPECT_EQ(TransformOf("Scaler").LocalScale(), Vector3::One());
}

TEST_F(ScaleAnimationTest, PresetsAreSetOrAnimatedToTheirSizeValue) {
    const engine::Value big =
        engine::ObjectValue(t.world.Assets().LoadDataAsset("content/scales/big.json"));
    ASSERT_TRUE(Call("SetScaleData", {big}));
    EXPECT_EQ(TransformOf("Other").LocalScale(), (Vector3{1.5f, 1.5f, 1}));
    // Moves the scale away from the preset; otherwise the next check would pass even if
    // SetScaleObjectData did nothing.
    ASSERT_TRUE(Call("SetScaleVector3", {Vector3{4, 4, 4}}));
    ASSERT_TRUE(Call("SetScaleObjectData", {big}));
    EXPECT_EQ(TransformOf("Other").LocalScale(), (Vector3{1.5f, 1.5f, 1}));
    ASSERT_TRUE(Call("ScaleObjectByTransform", {Object("Reference")}));
    EXPECT_EQ(TransformOf("Other").LocalScale(), (Vector3{1.5f, 0.5f, 1}));
    // The reference has left y at 0.5, so the animation has a way to go, up to 1.5 in 30 frames.
    ASSERT_TRUE(Call("ScaleObjectSetDataAnimation", {big}));
    t.Step(30);
    EXPECT_EQ(TransformOf("Other").LocalScale(), (Vector3{1.5f, 1.5f, 1}));
}

// The loop acts on the other object, the reset on the own one.
TEST_F(ScaleAnimationTest, ResetScaleStopsTheLoopWhereItIsAndRestsOnlyTheOwnObject) {
    // Gives the own object a scale to lose: starting the loop on Other puts Scaler back to its
    // rest scale of 1.
    TransformOf("Scaler").SetLocalScale({7, 7, 7});
    ASSERT_TRUE(Call("ScaleObjectLoopVector3", {Vector3{3, 3, 3}}));
    EXPECT_EQ(TransformOf("Scaler").LocalScale(), Vector3::One());
    // 30 frames take the scale from 1 to 3, and 15 more at linear ease bring it back to 2.
    t.Step(45);  // there and halfway back
    ExpectNear(TransformOf("Other").LocalScale(), {2, 2, 2});
    ASSERT_TRUE(Call("PauseAnimation"));
    t.Step(10);
    ExpectNear(TransformOf("Other").LocalScale(), {2, 2, 2});
    // The loop is paused at this point, and the reset removes it all the same. Other keeps its 2
    // instead of returning to the scale of 1 it started from.
    ASSERT_TRUE(Call("ResetScale"));
    EXPECT_EQ(Tweens().ActiveCount(), 0);
    t.Step(10);
    ExpectNear(TransformOf("Other").LocalScale(), {2, 2, 2});
}

// Bare has a rectangle but Plain has none, so ScaleObject declines because of its argument; the
// empty Value stands for a missing preset. Both calls still return true, and the log is where the
// refusal shows.
TEST_F(ScaleAnimationTest, WithoutWhatTheyNeedTheOperationsChangeNothingAndSayWhy) {
    Load(R"({ "name": "Bare", "rect": {}, "components": [
        { "type": "Tumbalo::NewClass::ScaleAnimation", "objectTransform": "." } ] },
      { "name": "Plain" })");
    engine::SceneComponent& bare = Component("Bare", "ScaleAnimation");
    ASSERT_TRUE(CallOperation(bare, "ScaleObject", {Object("Plain")}));
    ASSERT_TRUE(CallOperation(bare, "SetScaleData", {engine::Value{}}));
    EXPECT_EQ(TransformOf("Bare").LocalScale(), Vector3::One());
    EXPECT_EQ(t.LogLines(),
              (Lines{"ScaleAnimation '/Bare': ScaleObject without rectangles on both objects; "
                     "nothing is scaled",
                     "ScaleAnimation '/Bare': SetScaleData without a scale preset; nothing is "
                     "scaled"}));
}

// ---- StressSquashAnimation --------------------------------------------------------------------

struct SquashCase {
    const char* name;
    // When true, the button stays locked after the punch has ended.
    bool noReset;
    bool pressableAfter;
};

void PrintTo(const SquashCase& c, std::ostream* out) {
    *out << c.name;
}

class StressSquash : public ScaleTest, public ::testing::WithParamInterface<SquashCase> {};

TEST_P(StressSquash, LocksTheButtonDuringThePunch) {
    Load(std::string(R"({ "name": "Button", "rect": {}, "components": [
        { "type": "engine::Button" },
        { "type": "Tumbalo::NewClass::StressSquashAnimation", "punch": [0.1, 0.1, 0],
          "duration": 0.25, "vibrato": 6, "elasticy": 1, "noReset": )") +
         (GetParam().noReset ? "true" : "false") + " } ] }");
    engine::SceneComponent& squash = Component("Button", "StressSquashAnimation");
    const engine::Button& button = *t.Find("Button").GetComponent<engine::Button>();
    ASSERT_TRUE(CallOperation(squash, "Animated"));
    EXPECT_FALSE(button.Interactable());
    // 0.25 s is 15 frames: after 14 the button is still locked, and the 15th ends the punch and
    // unlocks it unless noReset is set.
    t.Step(14);
    EXPECT_FALSE(button.Interactable());
    t.Step();
    EXPECT_EQ(button.Interactable(), GetParam().pressableAfter);
    // noReset concerns only the button; the scale is back at 1 in both cases.
    EXPECT_EQ(TransformOf("Button").LocalScale(), Vector3::One());
}

INSTANTIATE_TEST_SUITE_P(Presses, StressSquash,
                         ::testing::Values(SquashCase{"PressableAgainAfterThePunch", false, true},
                                           SquashCase{"NoResetKeepsItLocked", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test
