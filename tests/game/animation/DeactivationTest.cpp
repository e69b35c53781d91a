/*
 * Checks what becomes of a running animation once its object is deactivated: it either freezes
 * where it is or runs on to its end. Each row of kCases gives a component, an operation and the
 * expected outcome; the parameterized test builds a small scene from it, starts the animation,
 * notes the pose part of the way through, deactivates the object and compares the pose much later.
 * A separate test covers the completion event and what reactivation puts back.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Transform.h"
#include "tests/game/events/EventsFixture.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using engine::Vector3;
using Lines = std::vector<std::string>;

// What an object looks like at a moment: where it is, how it is turned, how big it is.
struct Pose {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// Each vector may be off by a distance of less than 0.001. Angles are compared as plain numbers,
// so 0 and 360 degrees count as different.
bool Near(const Pose& a, const Pose& b) {
    auto near = [](Vector3 u, Vector3 v) { return (u - v).Magnitude() < 1e-3f; };
    return near(a.position, b.position) && near(a.euler, b.euler) && near(a.scale, b.scale);
}

std::ostream& operator<<(std::ostream& out, const Pose& p) {
    auto v = [&](Vector3 u) { out << "(" << u.x << ", " << u.y << ", " << u.z << ")"; };
    out << "at ";
    v(p.position);
    out << " turned ";
    v(p.euler);
    out << " scaled ";
    v(p.scale);
    return out;
}

struct DeactivationCase {
    const char* name;
    const char* component;  // on the animated object, named "Mover"
    // JSON members spliced in after the component's type, without a leading comma; may be empty.
    const char* fields;
    const char* operation;
    // A function rather than a value, because the target object exists only once the test has
    // loaded its scene, after this table is built.
    std::vector<engine::Value> (*arguments)(TestWorld&);
    // Runs on while the object is inactive and ends as `end`; otherwise it stays as it was.
    bool runsOn;
    // Read only when runsOn is true; the other rows leave it empty.
    Pose end;
};

void PrintTo(const DeactivationCase& c, std::ostream* out) {
    *out << c.name;
}

std::vector<engine::Value> TheTarget(TestWorld& t) {
    return {engine::ObjectValue(&t.Find("Target"))};
}
std::vector<engine::Value> TheTargetIn1s(TestWorld& t) {
    return {engine::ObjectValue(&t.Find("Target")), 1.0f};
}
// The number is a distance per frame, not a time: 20 frames cover about 2 of the 8 units, so the
// chase is still under way at deactivation.
std::vector<engine::Value> ATenthAFrame(TestWorld& t) {
    return {engine::ObjectValue(&t.Find("Target")), 0.1f};
}
std::vector<engine::Value> UpBy4(TestWorld&) {
    return {Vector3{0, 4, 0}};
}
std::vector<engine::Value> TurnedBy90(TestWorld&) {
    return {engine::Quaternion::Euler({0, 0, 90})};
}
std::vector<engine::Value> Twice(TestWorld&) {
    return {Vector3{2, 2, 2}};
}
std::vector<engine::Value> APunch(TestWorld&) {
    return {Vector3{1, 1, 0}, 1.0f, 5, 0.5f};
}
std::vector<engine::Value> Nothing(TestWorld&) {
    return {};
}

constexpr Vector3 kOne{1, 1, 1};
// PunchScale refuses to start while isScaling is false, and keepScaling leaves that flag set after
// a punch.
constexpr const char* kPunchable = R"("keepScaling": true, "isScaling": true)";
constexpr const char* kSquash =
    R"("punch": [1, 1, 0], "duration": 1, "vibrato": 5, "elasticy": 0.5)";

// The target stands at (8, 0, 0) turned by 90 degrees; every animation takes 1 s.
// clang-format off
const DeactivationCase kCases[] = {
    {"LinearMoveStops", "Tumbalo::NewClass::MoveObject", R"("durationMove": 1)", "LinearMove",
     TheTarget, false, {}},
    {"CurveMoveStops", "Tumbalo::NewClass::MoveObject",
     R"("durationMoveCurve": 0.25, "durationMoveCurve2": 1, "scaleSize": 2)", "CurveMove",
     TheTarget, false, {}},
    {"LoopLocalMoveStops", "Tumbalo::NewClass::MoveObject", R"("durationMove": 1)",
     "LoopLocalMove", UpBy4, false, {}},
    {"LinearMoveFromRunsOn", "Tumbalo::NewClass::MoveObject", R"("durationMove": 1)",
     "LinearMoveFrom", TheTarget, true, {{8, 0, 0}, {}, kOne}},
    {"JumpMoveRunsOn", "Tumbalo::NewClass::MoveObject",
     R"("durationMove": 1, "addPosition": [0, 3, 0])", "JumpMove", TheTarget, true,
     {{8, 0, 0}, {}, kOne}},
    {"TheTimedMoveRunsOn", "Quirlo::NewClass::Utils::Events::MoveObjectAnimation", "", "MoveTo",
     TheTargetIn1s, true, {{8, 0, 0}, {}, kOne}},
    {"TheChaseEnds", "Quirlo::NewClass::Utils::Events::MoveObjectAnimation", "",
     "MoveToPositionInMovement", ATenthAFrame, false, {}},
    {"AVectorLoopRotationStops", "Tumbalo::NewClass::RotateObject",
     R"("objectTransform": ".", "time": 1)", "LoopRotationVector", TurnedBy90, false, {}},
    {"RotateRunsOn", "Tumbalo::NewClass::RotateObject", R"("objectTransform": ".", "time": 1)",
     "Rotate", TheTarget, true, {{}, {0, 0, 90}, kOne}},
    {"TheScaleLoopStops", "Tumbalo::NewClass::ScaleAnimation",
     R"("objectTransform": ".", "duration": 1)", "ScaleObjectLoopVector3", Twice, false, {}},
    {"AOneWayScaleRunsOn", "Tumbalo::NewClass::ScaleAnimation",
     R"("objectTransform": ".", "duration": 1)", "ScaleObjectSetValueFromVector3", Twice, true,
     {{}, {}, {2, 2, 2}}},
    {"APunchRunsOnToRest", "Tumbalo::NewClass::ScaleAnimation", kPunchable, "PunchScale", APunch,
     true, {{}, {}, kOne}},
    {"TheReducedPunchRunsOnToRest", "Quirlo::NewClass::Utils::Events::ScaleObjectAnimation",
     kPunchable, "PunchScale", APunch, true, {{}, {}, kOne}},
    {"ThePressFeedbackRunsOnToRest", "Tumbalo::NewClass::StressSquashAnimation", kSquash,
     "Animated", Nothing, true, {{}, {}, kOne}},
};
// clang-format on

class Deactivation : public ::testing::TestWithParam<DeactivationCase> {
protected:
    void SetUp() override { RegisterEventsTestTypes(); }
    Pose PoseOf(const std::string& name) {
        const engine::Transform& tr = t.Find(name).GetTransform();
        return {tr.Position(), tr.Rotation().EulerAngles(), tr.LocalScale()};
    }
    TestWorld t;
};

TEST_P(Deactivation, StopsKeptAnimationsWhereTheyAreAndLetsTheOthersRunToTheirEnd) {
    const DeactivationCase& c = GetParam();
    // The comma before the row's fields is added only when there are some, since a comma with
    // nothing after it would be invalid JSON.
    t.LoadScene(std::string(R"({ "objects": [
        { "name": "Target", "rect": {}, "transform": { "position": [8, 0, 0], "rotation": [0, 0, 90] } },
        { "name": "Mover", "components": [ { "type": ")") +
                c.component + R"(" )" + (*c.fields ? ", " : "") + c.fields + " } ] } ] }");
    ASSERT_EQ(t.DiagnosticLines(), Lines{});
    t.Step();
    engine::SceneObject& mover = t.Find("Mover");
    const engine::TypeInfo* type = engine::TypeRegistry::Find(c.component);
    ASSERT_TRUE(type);
    ASSERT_TRUE(CallOperation(*mover.GetComponent(*type), c.operation, c.arguments(t)));
    // A third of a second at 60 frames a second, so the 1 s animations are in flight here.
    // CurveMove has by then finished its 0.25 s first leg (15 frames) and is 5 frames into the
    // second.
    t.Step(20);
    const Pose atDeactivation = PoseOf("Mover");
    mover.SetActive(false);
    // Two seconds: a one-way animation that was not stopped has reached its end by now.
    t.Step(120);
    if (c.runsOn) {
        EXPECT_TRUE(Near(PoseOf("Mover"), c.end)) << PoseOf("Mover");
        // Without this a row would also pass for an animation that was over before the
        // deactivation. The punches end in the pose they start from, so for them it shows as well
        // that the punch had begun.
        EXPECT_FALSE(Near(atDeactivation, c.end))
            << "the animation had already ended " << atDeactivation;
    } else {
        EXPECT_TRUE(Near(PoseOf("Mover"), atDeactivation))
            << PoseOf("Mover") << " instead of " << atDeactivation;
        // Standing still proves nothing if the animation never started; the start pose is the
        // origin, unturned, at scale 1.
        EXPECT_FALSE(Near(atDeactivation, Pose{{}, {}, kOne})) << "nothing had moved yet";
    }
}

INSTANTIATE_TEST_SUITE_P(Animations, Deactivation, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A kept move stopped by deactivation never raises its completion event; activation restores
// the recorded scale and leaves the position.
TEST(DeactivationEvents, AStoppedMoveRaisesNoCompletionAndActivationRestoresOnlyTheScale) {
    RegisterEventsTestTypes();
    TestWorld t;
    t.LoadScene(R"({ "objects": [
        { "name": "Log", "id": "log", "components": [ { "type": "Test::EventLog" } ] },
        { "name": "Target", "transform": { "position": [8, 0, 0] } },
        { "name": "Mover", "transform": { "scale": 3 }, "components": [
          { "type": "Tumbalo::NewClass::MoveObject", "durationMove": 1,
            "linearMoveCompleteEvent": [ { "target": "#log", "component": "Test::EventLog",
                                           "call": "Hit", "args": ["linear"] } ] } ] } ] })");
    ASSERT_EQ(t.DiagnosticLines(), Lines{});
    t.Step();
    engine::SceneObject& mover = t.Find("Mover");
    ASSERT_TRUE(CallOperation(*mover.GetComponent(*engine::TypeRegistry::Find("MoveObject")),
                              "LinearMove", {engine::ObjectValue(&t.Find("Target"))}));
    // Half of the 1 s move, hence x = 4 on the way to 8.
    t.Step(30);
    mover.SetActive(false);
    // Set away from the scene's scale of 3, so that the restoring done by activation becomes
    // visible.
    mover.GetTransform().SetLocalScale({5, 5, 5});
    t.Step(60);
    mover.SetActive(true);
    // With the 60 inactive frames this is well beyond the 30 the move still needed: had it gone
    // on, x would be 8 and the log would hold an entry.
    t.Step(60);
    EXPECT_EQ(t.Find("Log").GetComponent<EventLog>()->lines, Lines{});
    EXPECT_NEAR(mover.GetTransform().Position().x, 4.0f, 1e-4f);
    EXPECT_EQ(mover.GetTransform().LocalScale(), (Vector3{3, 3, 3}));
}

}  // namespace
}  // namespace test
