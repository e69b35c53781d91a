/*
 * Drives trigger contacts between 2D colliders through whole world steps and compares the enter
 * and exit lines that a Recorder on each object writes to one shared log. Make builds an object
 * with a collider and a Recorder, and Take hands over the log and empties it, so an expectation
 * covers only what happened since the previous Take. Parameterized suites vary the shapes, the
 * placement and the way a contact is stopped, and plain tests cover the remaining rules. The order
 * of the expected lines matters: the object made first is told first.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/scene/Transform.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using engine::Vector2;
using engine::Vector3;
using Lines = std::vector<std::string>;

// Writes "<object> enter <other>" and "<object> exit <other>".
class Recorder : public engine::SceneComponent {
public:
    explicit Recorder(Lines& log) : log(log) {}
    std::function<void(engine::Collider2D&)> onEnter;

protected:
    // The line is written before the hook runs, so a hook that destroys the other object still
    // leaves this enter in the log.
    void OnTriggerEnter2D(engine::Collider2D& other) override {
        Write("enter", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit2D(engine::Collider2D& other) override { Write("exit", other); }

private:
    void Write(const char* what, engine::Collider2D& other) {
        log.push_back(GetSceneObject().Name() + " " + what + " " + other.GetSceneObject().Name());
    }
    Lines& log;
};

// Plain description that Make turns into a collider component. Only the field that belongs to kind
// is used: size for a box, radius for a circle, points for a polygon. The offset applies to all
// three.
struct Shape {
    enum Kind { Box, Circle, Polygon } kind = Box;
    Vector2 size{1, 1};
    float radius = 0.5f;
    std::vector<Vector2> points;
    Vector2 offset;
};

// w and h are full side lengths: Box(2, 2) reaches 1 unit from its centre, which is what the
// contact distances in the cases rely on.
Shape Box(float w, float h) {
    return {Shape::Box, {w, h}, 0, {}, {}};
}
Shape Circle(float r) {
    return {Shape::Circle, {}, r, {}, {}};
}
Shape Polygon(std::vector<Vector2> points) {
    return {Shape::Polygon, {}, 0, std::move(points), {}};
}
// Works on a copy, so the shape passed in keeps its own offset.
Shape Offset(Shape s, Vector2 offset) {
    s.offset = offset;
    return s;
}

class Physics2DTest : public ::testing::Test {
protected:
    // Nothing steps the world in here, so the collider's fields are all set before the next step
    // tests the shape.
    engine::SceneObject& Make(const std::string& name, const Shape& shape, bool trigger,
                              Vector3 position = {}, engine::SceneObject* parent = nullptr) {
        engine::SceneObject& o = t.world.CreateObject(name, parent);
        o.GetTransform().SetPosition(position);
        engine::Collider2D* c = nullptr;
        // A new Kind needs its own case: without one c stays null and is dereferenced further
        // down.
        switch (shape.kind) {
            case Shape::Box:
                c = &o.AddComponent<engine::BoxCollider2D>();
                break;
            case Shape::Circle:
                c = &o.AddComponent<engine::CircleCollider2D>();
                break;
            case Shape::Polygon:
                c = &o.AddComponent<engine::PolygonCollider2D>();
                break;
        }
        // c has the base type, so the fields of each shape are reached by casting back; a cast
        // that does not match gives null and its assignment is skipped.
        if (auto* box = dynamic_cast<engine::BoxCollider2D*>(c)) box->size = shape.size;
        if (auto* circle = dynamic_cast<engine::CircleCollider2D*>(c))
            circle->radius = shape.radius;
        if (auto* poly = dynamic_cast<engine::PolygonCollider2D*>(c)) poly->points = shape.points;
        c->offset = shape.offset;
        c->isTrigger = trigger;
        o.AddComponent<Recorder>(log);
        return o;
    }
    // std::exchange leaves an empty log behind, so no line is counted by two expectations.
    Lines Take() { return std::exchange(log, {}); }

    TestWorld t;
    Lines log;
};

// ---- An object moving through a zone ----------------------------------------------------------

struct ThroughCase {
    const char* name;
    Shape mover;
    bool moverTrigger;
    Shape zone;
    bool zoneTrigger;
    float enterX;  // first mover x (steps of 0.25) at which the shapes touch
    float exitX;   // first x past the contact
};

class MovingThrough : public Physics2DTest, public ::testing::WithParamInterface<ThroughCase> {};

TEST_P(MovingThrough, EntersAndLeavesOnceEachWhereTheShapesMeet) {
    const ThroughCase& c = GetParam();
    Make("Zone", c.zone, c.zoneTrigger);
    engine::SceneObject& mover = Make("Mover", c.mover, c.moverTrigger, {-5, 0, 0});
    // Each line is tagged with the x at which it appeared, which checks the moment as well as the
    // event. A contact announced twice would show up as extra lines.
    Lines seen;
    // Floats hold quarters exactly, so adding 0.25 builds up no rounding error and the text of x
    // matches the text made from enterX and exitX.
    for (float x = -5; x <= 5; x += 0.25f) {
        mover.GetTransform().SetPosition({x, 0, 0});
        t.Step();
        for (const std::string& line : Take())
            seen.push_back(line + " @" + std::to_string(x));
    }
    const std::string in = " @" + std::to_string(c.enterX);
    const std::string out = " @" + std::to_string(c.exitX);
    EXPECT_EQ(seen, (Lines{"Zone enter Mover" + in, "Mover enter Zone" + in,
                           "Zone exit Mover" + out, "Mover exit Zone" + out}));
}

// The triangle and the square run counterclockwise and the diamond clockwise, so the cases cover
// both windings.
const std::vector<Vector2> kTriangle{{0, 1}, {-1, -1}, {1, -1}};
const std::vector<Vector2> kDiamond{{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
const std::vector<Vector2> kSquare{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

// Shapes that just touch count as in contact. Box(2, 2) reaches 1 and the circle 0.5, so they meet
// at x = -1.5, still touch at 1.5 and are apart at the next quarter, 1.75. Circle and triangle
// meet on a slanted side: with the circle at x = -1 that side is 0.447 away, within the radius of
// 0.5, but at -1.25 it is 0.671 away, so the enter comes at -1.
INSTANTIATE_TEST_SUITE_P(ShapePairs, MovingThrough,
                         ::testing::Values(ThroughCase{"BoxThroughTriggerCircle", Box(2, 2), false,
                                                       Circle(0.5f), true, -1.5f, 1.75f},
                                           ThroughCase{"TriggerCircleThroughSolidCircle", Circle(1),
                                                       true, Circle(0.5f), false, -1.5f, 1.75f},
                                           ThroughCase{"CircleThroughTallBox", Circle(0.5f), false,
                                                       Box(1, 3), true, -1, 1.25f},
                                           ThroughCase{"TriangleThroughBox", Polygon(kTriangle),
                                                       false, Box(2, 2), true, -2, 2.25f},
                                           ThroughCase{"DiamondThroughSquare", Polygon(kDiamond),
                                                       true, Polygon(kSquare), false, -2, 2.25f},
                                           ThroughCase{"CircleThroughTriangle", Circle(0.5f), true,
                                                       Polygon(kTriangle), false, -1, 1.25f}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Placement: rotation, scale, offset, concave outlines --------------------------------------

struct PlacementCase {
    const char* name;
    Shape zone;
    Vector3 zoneEuler;
    Vector3 zoneScale;
    // Goes on the zone's parent, so it reaches the zone's shape only through the hierarchy.
    Vector3 parentScale;
    Shape other;
    Vector3 otherPosition;
    bool touching;
};

class Placement : public Physics2DTest, public ::testing::WithParamInterface<PlacementCase> {};

// Only the zone is transformed, and the other object is placed so that a wrongly built zone gives
// the opposite answer. A case without contact expects an empty log.
TEST_P(Placement, WorldShapeFollowsTheTransform) {
    const PlacementCase& c = GetParam();
    engine::SceneObject& parent = t.world.CreateObject("Parent");
    parent.GetTransform().SetLocalScale(c.parentScale);
    engine::SceneObject& zone = Make("Zone", c.zone, true, {}, &parent);
    zone.GetTransform().SetLocalEulerAngles(c.zoneEuler);
    zone.GetTransform().SetLocalScale(c.zoneScale);
    Make("Other", c.other, false, c.otherPosition);
    t.Step();
    const Lines expected = c.touching ? Lines{"Zone enter Other", "Other enter Zone"} : Lines{};
    EXPECT_EQ(Take(), expected);
}

const Vector3 kOne{1, 1, 1};
// A U open at the top: a floor from y = -2 to -1, and arms from x = -2 to -1 and from 1 to 2. In
// the notch a circle of radius 0.5 at x = 0 stays 0.5 clear of both arms, though a convex hull of
// the points would contain it.
const std::vector<Vector2> kU{{-2, -2}, {2, -2},  {2, 2},  {1, 2},
                              {1, -1},  {-1, -1}, {-1, 2}, {-2, 2}};

// How close the cases are: the point (0.45, 0.45) is 0.636 out along the diagonal and the turned
// side is at 0.5, so a radius of 0.05 does not bridge the gap. A parent scale of 3 gives a half
// width of 1.5, which covers 1.45. A scale of 0.5 gives 0.25, short of the circle's edge at 0.3.
// The stretched circle has radius 0.5 * 2 = 1 and meets the box that starts at 0.85, which the x
// scale alone would miss. A quarter turn carries the offset (2, 0) to (0, 2).
INSTANTIATE_TEST_SUITE_P(
    Shapes, Placement,
    ::testing::Values(
        // A unit box turned 45 degrees reaches 0.707 along x, but its side cuts the corner.
        PlacementCase{"TurnedBoxReachesWithItsCorner",
                      Box(1, 1),
                      {0, 0, 45},
                      kOne,
                      kOne,
                      Circle(0.1f),
                      {0.75f, 0, 0},
                      true},
        PlacementCase{"TurnedBoxLeavesItsOldCorner",
                      Box(1, 1),
                      {0, 0, 45},
                      kOne,
                      kOne,
                      Circle(0.05f),
                      {0.45f, 0.45f, 0},
                      false},
        PlacementCase{"ParentScaleStretchesTheBox",
                      Box(1, 1),
                      {},
                      kOne,
                      {3, 1, 1},
                      Circle(0.1f),
                      {1.45f, 0, 0},
                      true},
        PlacementCase{"OwnScaleShrinksTheBox",
                      Box(1, 1),
                      {},
                      {0.5f, 0.5f, 1},
                      kOne,
                      Circle(0.1f),
                      {0.4f, 0, 0},
                      false},
        PlacementCase{"StretchedCircleTakesTheLargerScale",
                      Circle(0.5f),
                      {},
                      {1, 2, 1},
                      kOne,
                      Box(0.2f, 0.2f),
                      {0.95f, 0, 0},
                      true},
        PlacementCase{"OffsetMovesTheShape",
                      Offset(Box(1, 1), {2, 0}),
                      {},
                      kOne,
                      kOne,
                      Circle(0.1f),
                      {2, 0, 0},
                      true},
        PlacementCase{"OffsetTurnsWithTheObject",
                      Offset(Box(1, 1), {2, 0}),
                      {0, 0, 90},
                      kOne,
                      kOne,
                      Circle(0.1f),
                      {2, 0, 0},
                      false},
        PlacementCase{"TurnedOffsetLandsAbove",
                      Offset(Box(1, 1), {2, 0}),
                      {0, 0, 90},
                      kOne,
                      kOne,
                      Circle(0.1f),
                      {0, 2, 0},
                      true},
        PlacementCase{"ConcaveNotchStaysEmpty",
                      Polygon(kU),
                      {},
                      kOne,
                      kOne,
                      Circle(0.5f),
                      {0, 0.8f, 0},
                      false},
        PlacementCase{
            "ConcaveArmTouches", Polygon(kU), {}, kOne, kOne, Circle(0.5f), {1.2f, 0.8f, 0}, true},
        PlacementCase{"SmallShapeWhollyInside", Box(4, 4), {}, kOne, kOne, Circle(0.1f), {}, true},
        PlacementCase{
            "DepthDoesNotSeparate", Box(1, 1), {}, kOne, kOne, Circle(0.1f), {0, 0, 7}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Physics2DTest, TwoSolidCollidersOrTwoOnOneObjectNeverNotify) {
    Make("A", Box(1, 1), false);
    Make("B", Box(1, 1), false);
    engine::SceneObject& c = Make("C", Box(1, 1), true, {10, 0, 0});
    // C now has two overlapping triggers on one object and stands at x = 10, clear of A and B, so
    // the empty log covers both rules.
    c.AddComponent<engine::CircleCollider2D>().isTrigger = true;
    t.Step(2);
    EXPECT_EQ(Take(), Lines{});
}

// ---- What stops notices -----------------------------------------------------------------------

struct StopCase {
    const char* name;
    // Receives the world too, because destroying an object goes through the world and not through
    // the object.
    std::function<void(TestWorld&, engine::SceneObject&)> stop;
    std::function<void(engine::SceneObject&)> resume;  // empty: it cannot come back
};

class Stopping : public Physics2DTest, public ::testing::WithParamInterface<StopCase> {};

// A contact whose collider stops taking part ends without an exit for either side; taking part
// again while overlapping is a new contact.
TEST_P(Stopping, EndsTheContactSilentlyAndResumingEntersAgain) {
    const StopCase& c = GetParam();
    Make("Zone", Box(2, 2), true);
    engine::SceneObject& mover = Make("Mover", Circle(0.5f), false);
    t.Step();
    ASSERT_EQ(Take(), (Lines{"Zone enter Mover", "Mover enter Zone"}));
    c.stop(t, mover);
    t.Step(2);
    EXPECT_EQ(Take(), Lines{});
    // The empty log alone could hide a pair that is still tracked; the count shows that it is
    // gone.
    EXPECT_EQ(t.world.GetService<engine::Physics2D>().ContactCount(), 0u);
    // An empty std::function converts to false. After DestroyObject the mover reference must not
    // be used any more, so the test has to end here.
    if (!c.resume) return;
    c.resume(mover);
    t.Step();
    EXPECT_EQ(Take(), (Lines{"Zone enter Mover", "Mover enter Zone"}));
    // Clear of the zone, since contact ends beyond 1 + 0.5 = 1.5. The second step would reveal a
    // repeated exit.
    mover.GetTransform().SetPosition({5, 0, 0});
    t.Step(2);
    EXPECT_EQ(Take(), (Lines{"Zone exit Mover", "Mover exit Zone"}));
}

// Looks the collider up by its base type, so the shape does not matter. The object must have one,
// as the result is dereferenced without a check.
engine::Collider2D& ColliderOf(engine::SceneObject& o) {
    return *o.GetComponent<engine::Collider2D>();
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Stopping,
    ::testing::Values(
        StopCase{"DeactivateObject", [](TestWorld&, engine::SceneObject& o) { o.SetActive(false); },
                 [](engine::SceneObject& o) { o.SetActive(true); }},
        StopCase{"DisableCollider",
                 [](TestWorld&, engine::SceneObject& o) { ColliderOf(o).SetEnabled(false); },
                 [](engine::SceneObject& o) { ColliderOf(o).SetEnabled(true); }},
        StopCase{"DestroyObject", [](TestWorld& t, engine::SceneObject& o) { t.world.Destroy(o); },
                 nullptr}),

    [](const auto& info) { return std::string(info.param.name); });

// No step runs while the mover is inactive, yet the old contact must count as ended: the next step
// gives a fresh pair of enters and no exit.
TEST_F(Physics2DTest, ReactivatedWithinAFrameEntersAgainWithoutAnExit) {
    Make("Zone", Box(2, 2), true);
    engine::SceneObject& mover = Make("Mover", Circle(0.5f), false);
    t.Step();
    Take();
    mover.SetActive(false);
    mover.SetActive(true);
    t.Step();
    EXPECT_EQ(Take(), (Lines{"Zone enter Mover", "Mover enter Zone"}));
}

TEST_F(Physics2DTest, DisabledComponentsHearButAHandlerThatRemovesTheOtherSilencesIt) {
    engine::SceneObject& zone = Make("Zone", Box(2, 2), true);
    Make("Mover", Circle(0.5f), false);
    Recorder& recorder = *zone.GetComponent<Recorder>();
    // The expected line comes from this disabled recorder, which shows that disabling a component
    // does not mute its trigger notices.
    recorder.SetEnabled(false);
    // The zone hears first (it was listed first) and destroys the mover before it hears.
    recorder.onEnter = [&](engine::Collider2D& other) { t.world.Destroy(other.GetSceneObject()); };
    t.Step(3);
    // Destroying the mover leaves neither its own enter nor an exit for the zone, even after two
    // more steps.
    EXPECT_EQ(Take(), Lines{"Zone enter Mover"});
}

// The two points lie inside the zone, so only the point count keeps them from touching. Three
// steps give three chances to report, and one line is expected.
TEST_F(Physics2DTest, TooFewPolygonPointsTouchNothingAndAreReportedOnce) {
    Make("Zone", Box(4, 4), true);
    Make("Line", Polygon({{0, 0}, {1, 0}}), false);
    t.Step(3);
    EXPECT_EQ(Take(), Lines{});
    EXPECT_EQ(t.LogLines(), Lines{"PolygonCollider2D on '/Line' has 2 points (3 or more make a "
                                  "shape); it touches nothing"});
}

}  // namespace
}  // namespace test
