/*
 * Checks dragging an object with the pointer and dropping it on a target that counts landings. The
 * fixture places a camera, a target with a counter, the draggable object and an event log; PointAt
 * moves the pointer, and the tests call the controller's SetInitialPosition, Drag and Drop
 * themselves. A drop is judged at release, but its landing is counted and announced after a glide
 * of one second, so the tests advance the world's time before they read the outcome. Landed
 * empties the log on each call, which separates events at release from events at landing.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/minigames/drag_drop/CounterController.h"
#include "game/minigames/drag_drop/DragAndDropController.h"
#include "tests/game/events/EventsFixture.h"
#include "tests/game/minigames/drag_drop/DragDropFixture.h"
#include "tests/support/Expect.h"

namespace test {
namespace {

using namespace drag_drop;
using engine::Vector2;
using engine::Vector3;
namespace dd = Tumbalo::NewClass::DragAndDropMiniGames;

std::string At(Vector3 p) {
    return "[" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) +
           "]";
}

class DragAndDropControllerTest : public ::testing::Test {
protected:
    DragAndDropControllerTest() { RegisterEventsTestTypes(); }

    // A camera at the origin, a target counting up to `limit` within `distance`, and the
    // object; `target` is what the controller aims at ("#target", or another reference).
    void Load(Vector3 object, Vector3 target, float distance, std::string aim = "#target") {
        // The limit of 2 lets a single landing count without completing the counter, while a
        // second one completes it.
        t.LoadScene(R"({ "objects": [
          { "name": "Log", "id": "log", "components": [ { "type": "Test::EventLog" } ] },
          { "name": "Camera", "transform": { "position": [0, 0, -10] },
            "components": [ { "type": "engine::Camera" } ] },
          { "name": "Target", "id": "target", "transform": { "position": )" +
                    At(target) + R"( },
            "components": [ { "type": "Tumbalo::NewClass::DragAndDropMiniGames::CounterController",
                              "limit": 2, "distance": )" +
                    std::to_string(distance) + R"( } ] },
          { "name": "Object", "transform": { "position": )" +
                    At(object) + R"( },
            "components": [ { "type": "Tumbalo::NewClass::DragAndDropMiniGames::DragAndDropController",
                              "target": ")" +
                    aim + R"(", "DropEventCorrect": [ )" + Hit("landed") +
                    R"( ], "DropEventIncorrect": [ )" + Hit("sent back") + " ] } ] } ] }");
        ASSERT_EQ(t.DiagnosticLines(), Lines{});
        t.Step();
    }
    dd::DragAndDropController& Controller() {
        return *t.Find("Object").GetComponent<dd::DragAndDropController>();
    }
    // The counter sits on Target whatever the controller aims at, so this works for a scene loaded
    // with another aim too.
    dd::CounterController& Counter() {
        return *t.Find("Target").GetComponent<dd::CounterController>();
    }
    Vector3 PositionOf(const char* name) { return t.Find(name).GetTransform().Position(); }
    // The pointer over a world point of the z = 0 plane.
    void PointAt(Vector2 world) {
        // The world point is turned into screen coordinates through the main camera, so tests can
        // speak in world units. The frame that follows comes before the controller is next called.
        input.Move(engine::Camera::Main(t.world)->WorldToScreenPoint(Vector3(world)).XY());
        t.Step();
    }
    Lines Landed() {
        Lines labels;
        for (const std::string& line :
             std::exchange(t.Find("Log").GetComponent<EventLog>()->lines, {}))
            labels.push_back(line.substr(0, line.find('@')));
        return labels;
    }

    TestWorld t;
    // Taken from t.world, so it must stay declared after t.
    engine::Input& input = t.world.GetService<engine::Input>();
};

TEST_F(DragAndDropControllerTest, TheObjectKeepsItsOffsetToThePointerAtDepthZero) {
    // The object starts at depth 0.3 so that the expected z of 0 shows the drag putting it on the
    // plane.
    Load({1, 0, 0.3f}, {0, -4, 0}, 0.1f);
    PointAt({1.5f, 0});  // half a unit right of the object's centre
    // Must come after the pointer is in place, as the offset is fixed here: object 1 minus pointer
    // 1.5 gives -0.5 in x. With the pointer at (3, 2) the object then belongs at (2.5, 2, 0).
    Controller().SetInitialPosition();
    for (const Vector2 pointer : {Vector2{3, 2}, Vector2{-2, -1.5f}, Vector2{0.5f, 4}}) {
        PointAt(pointer);
        Controller().Drag();
        ExpectNear(PositionOf("Object"), {pointer.x - 0.5f, pointer.y, 0});
    }
}

// ---- The drop measure -----------------------------------------------------------------------

struct DropCase {
    const char* name;
    Vector3 object;  // where it is let go
    Vector3 target;
    // A measure equal to the threshold still lands: 2.0 against 2.0 is a hit, 4.0 against 3.9 a
    // miss.
    float distance;  // the counter's threshold
    // The expected values equal the squared distance between the two unit directions: 0 on the
    // same ray, 2 at right angles, 4 when opposite. For (1, 1) against (1, 0) that is 0.2929² +
    // 0.7071², about 0.5858.
    float measure;
    bool lands;
};

void PrintTo(const DropCase& c, std::ostream* out) {
    *out << c.name;
}

class DropMeasure : public DragAndDropControllerTest,
                    public ::testing::WithParamInterface<DropCase> {};

// The measure compares the directions of the object and the target from the world origin:
// distance along one ray does not count, closeness across rays does.
TEST_P(DropMeasure, ADropGlidesForASecondOntoTheTargetOrBackToWhereTheDragBegan) {
    const DropCase& c = GetParam();
    const Vector3 start{-3, 3, 0};
    Load(start, c.target, c.distance);
    // With the pointer right over the object the offset is zero, and SetInitialPosition notes
    // start as the place a miss returns to.
    PointAt(start.XY());
    Controller().SetInitialPosition();
    // Moved directly and not by Drag, so the release point is exact and the place to return to
    // remains start.
    t.Find("Object").GetTransform().SetPosition(c.object);
    Controller().Drop();
    EXPECT_NEAR(Controller().distanceObjectAndTarget, c.measure, 1e-4f);
    const std::vector<std::string> log = t.LogLines();
    ASSERT_FALSE(log.empty());
    // rfind with position 0 can match at the very beginning alone, so this tests the prefix and
    // leaves the number free.
    EXPECT_EQ(log.back().rfind("distanceObjectAndTarget: ", 0), 0u) << log.back();
    // A miss is told at the release, before the glide back.
    EXPECT_EQ(Landed(), c.lands ? Lines{} : Lines{"sent back"});

    // The two advances add up to 1.05 seconds and straddle the end of the glide: at 0.9 nothing
    // may be counted yet, at 1.05 the object has arrived.
    t.Advance(0.9);
    EXPECT_EQ(Counter().Counter(), 0);  // still gliding
    t.Advance(0.15);
    ExpectNear(PositionOf("Object"), c.lands ? c.target : start);
    EXPECT_EQ(Counter().Counter(), c.lands ? 1 : 0);
    EXPECT_EQ(Controller().Dropped(), c.lands);
    // The earlier Landed call emptied the log, so a miss must add nothing more on arriving back at
    // start.
    EXPECT_EQ(Landed(), c.lands ? Lines{"landed"} : Lines{});
    EXPECT_FALSE(Counter().Complete());  // one of two
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Drops, DropMeasure, ::testing::Values(
    DropCase{"SameRayFarBeyond", {6, 3, 0}, {2, 1, 0}, 0.1f, 0.0f, true},
    DropCase{"SameRayNearTheOrigin", {0.4f, -0.2f, 0}, {4, -2, 0}, 0.1f, 0.0f, true},
    DropCase{"OppositeDirections", {-1, 0, 0}, {3, 0, 0}, 3.9f, 4.0f, false},
    DropCase{"AtRightAngles", {2, 0, 0}, {0, 3, 0}, 0.1f, 2.0f, false},
    DropCase{"AtRightAnglesWithAWideThreshold", {2, 0, 0}, {0, 3, 0}, 2.0f, 2.0f, true},
    DropCase{"CloseByButOffTheRay", {1, 1, 0}, {1, 0, 0}, 0.1f, 0.585786f, false}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(DragAndDropControllerTest, ALandingCompletesTheCounterAtItsLimit) {
    // Object and target share one place, so the measure is 0 and both drops land; no start needs
    // to be recorded, as nothing is sent back.
    Load({4, 2, 0}, {4, 2, 0}, 0.1f);
    for (int drop = 1; drop <= 2; ++drop) {
        Controller().Drop();
        // Lets the glide finish before the next drop. The second drop starts on the target itself
        // and still counts.
        t.Advance(1.05);
    }
    EXPECT_EQ(Counter().Counter(), 2);
    EXPECT_TRUE(Counter().Complete());
    EXPECT_EQ(Landed(), (Lines{"landed", "landed"}));
}

TEST_F(DragAndDropControllerTest, ATargetThatMovesDuringTheGlideIsMissed) {
    Load({6, 3, 0}, {2, 1, 0}, 0.1f);
    Controller().Drop();
    t.Advance(0.5);
    // Moved halfway through the glide. By the drop measure the new place would still be close,
    // about 0.007 against a threshold of 0.1, so that measure alone does not decide the landing.
    t.Find("Target").GetTransform().SetPosition({2.5f, 1, 0});
    t.Advance(0.6);
    ExpectNear(PositionOf("Object"), {2, 1, 0});  // where the target was
    EXPECT_EQ(Counter().Counter(), 0);
    EXPECT_FALSE(Controller().Dropped());
    // Neither event is raised: the release was judged a hit, so "sent back" was not told, and the
    // landing then failed.
    EXPECT_EQ(Landed(), Lines{});
}

TEST_F(DragAndDropControllerTest, ATargetWithoutACounterLeavesTheDropUndoneWithOneLine) {
    // "#log" names an object that exists, so the scene loads without diagnostics and the lack of a
    // counter shows up at the drop.
    Load({6, 3, 0}, {2, 1, 0}, 0.1f, "#log");
    Controller().Drop();
    // The second drop shows that the warning is not repeated.
    Controller().Drop();
    t.Advance(1.1);
    ExpectNear(PositionOf("Object"), {6, 3, 0});
    EXPECT_EQ(Warnings(t),
              Lines{"Test.json: /Object: "
                    "Tumbalo::NewClass::DragAndDropMiniGames::DragAndDropController: "
                    "the target carries no CounterController, so a drop does nothing"});
}

}  // namespace
}  // namespace test
