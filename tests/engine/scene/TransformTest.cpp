/*
 * Checks the arithmetic between local and world placement, first for plain transforms under a
 * parent and then for rectangles laid out by anchors, pivot and size. Both fixtures build a parent
 * and a child in a fresh world, and the tests change one of them and read the result from the
 * other. The last tests cover rectangles remembered during a read-only walk, which must still
 * follow changes, and child indexes out of range.
 */
#include <gtest/gtest.h>

#include "engine/scene/RectTransform.h"
#include "tests/support/Expect.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

class TransformTest : public ::testing::Test {
protected:
    TestWorld t;
    engine::SceneObject& parent = t.world.CreateObject("Parent");
    engine::SceneObject& child = t.world.CreateObject("Child", &parent);
};

TEST_F(TransformTest, WorldValuesComeThroughTheParentsPositionRotationAndScale) {
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    parent.GetTransform().SetLocalRotation(Quaternion::Euler({0, 0, 90}));
    parent.GetTransform().SetLocalScale({2, 2, 2});
    child.GetTransform().SetLocalPosition({1, 0, 0});
    // Scale, then rotate, then move: (1, 0, 0) doubles to (2, 0, 0), turns to (0, 2, 0) and shifts
    // by 10 along x.
    ExpectNear(child.GetTransform().Position(), {10, 2, 0});
    ExpectNear(child.GetTransform().LossyScale(), {2, 2, 2});
    EXPECT_NEAR(child.GetTransform().EulerAngles().z, 90.0f, 1e-3f);
    child.GetTransform().SetPosition({10, 4, 0});
    // The same steps undone: (10, 4, 0) less the parent's position is (0, 4, 0), turned back (4,
    // 0, 0), halved (2, 0, 0).
    ExpectNear(child.GetTransform().LocalPosition(), {2, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsTheWorldPlacementOrTheLocalValuesAsAsked) {
    engine::SceneObject& other = t.world.CreateObject("Other");
    other.GetTransform().SetLocalPosition({5, 5, 0});
    child.GetTransform().SetLocalPosition({1, 1, 0});
    child.SetParent(&other, true);
    ExpectNear(child.GetTransform().Position(), {1, 1, 0});
    // To stay at (1, 1) in the world under a parent at (5, 5), the local position has to become 1
    // - 5 = -4 on both axes.
    ExpectNear(child.GetTransform().LocalPosition(), {-4, -4, 0});
    child.SetParent(&parent, false);
    ExpectNear(child.GetTransform().LocalPosition(), {-4, -4, 0});
    // This parent sits at the origin, so the kept local values are also the world ones and the
    // child visibly jumps.
    ExpectNear(child.GetTransform().Position(), {-4, -4, 0});
}

TEST_F(TransformTest, AnObjectCannotMoveUnderItsOwnDescendant) {
    parent.SetParent(&child);
    // The refused call leaves both links as they were, so no cycle can form.
    EXPECT_EQ(child.Parent(), &parent);
    EXPECT_EQ(parent.Parent(), nullptr);
    EXPECT_NE(t.LogLines().back().find("own descendant"), std::string::npos);
}

TEST_F(TransformTest, EulerAnglesRoundTripTheAuthoredConvention) {
    for (Vector3 e : {Vector3{10, 20, 30}, Vector3{0, 270, 0}, Vector3{350, 5, 180}}) {
        const Vector3 back = Quaternion::Euler(e).EulerAngles();
        const Quaternion q1 = Quaternion::Euler(e), q2 = Quaternion::Euler(back);
        // The rotations are compared, not the angles, because different angle triples can describe
        // the same rotation.
        EXPECT_LT(Quaternion::Angle(q1, q2), 1e-2f) << e.x << " " << e.y << " " << e.z;
    }
    // z first, then x, then y: a point on x turned 90 about z lands on y, then about y stays.
    ExpectNear(Quaternion::Euler({0, 90, 90}) * Vector3{1, 0, 0}, {0, 1, 0});
}

class RectTransformTest : public ::testing::Test {
protected:
    TestWorld t;
    engine::SceneObject& panel = t.world.CreateObject("Panel", nullptr, true);
    engine::SceneObject& item = t.world.CreateObject("Item", &panel, true);
    // These references are bound from the objects above, so the declaration order of the members
    // matters.
    engine::RectTransform& p = *panel.GetRectTransform();
    engine::RectTransform& r = *item.GetRectTransform();
};

TEST_F(RectTransformTest, AnchorsPlaceAndSizeTheChildInItsParentsRectangle) {
    p.SetSizeDelta({400, 200});
    r.SetAnchorMin({1, 1});
    r.SetAnchorMax({1, 1});
    r.SetPivot({1, 1});
    r.SetSizeDelta({50, 20});
    r.SetAnchoredPosition({-10, -10});
    // The 400 by 200 parent is centred on its pivot, so its corner is at (200, 100), and the
    // item's pivot is its own top right corner.
    ExpectNear(r.LocalPosition(), {190, 90, 0});  // top right corner, 10 in
    p.SetSizeDelta({800, 200});
    ExpectNear(r.LocalPosition(), {390, 90, 0});  // still anchored to the corner
    r.SetAnchorMin({0, 0});
    r.SetAnchorMax({1, 1});
    r.SetSizeDelta({-20, -20});
    // With the anchors spread over the whole parent, the size delta is added to the parent's size:
    // 800 - 20 and 200 - 20.
    EXPECT_EQ(r.Size(), (Vector2{780, 180}));
}

TEST_F(RectTransformTest, SettingAWorldPositionMovesTheAnchoredPosition) {
    p.SetSizeDelta({400, 200});
    panel.GetTransform().SetPosition({1000, 500, 0});
    item.GetTransform().SetPosition({1100, 450, 0});
    EXPECT_EQ(r.AnchoredPosition(), (Vector2{100, -50}));
    engine::Vector3 corners[4];
    r.GetWorldCorners(corners);
    // The untouched size is 100 by 100 around a central pivot, so the lower left corner is 50
    // below and left of (1100, 450).
    ExpectNear(corners[0], {1050, 400, 0});
}

// Inside a read-only walk each rectangle is remembered, yet one changed meanwhile (its own or one
// above it) is worked out again, and after the walk every change shows as before.
TEST_F(RectTransformTest, RectanglesRememberedInAReadOnlyWalkFollowChanges) {
    p.SetSizeDelta({400, 200});
    r.SetAnchorMin({0, 0});
    r.SetAnchorMax({1, 1});
    r.SetSizeDelta({-20, -20});
    {
        const engine::RectTransform::ReadOnlyWalk walk;
        EXPECT_EQ(r.GetRect().width, 380);
        p.SetSizeDelta({800, 200});
        // The width of 380 was read within this same walk; the parent's change has to reach the
        // child's remembered rectangle: 800 - 20.
        EXPECT_EQ(r.GetRect().width, 780);
        {
            // Walks may nest; the end of the inner one must not leave stale values for the outer
            // one, which goes on below.
            const engine::RectTransform::ReadOnlyWalk inner;
            EXPECT_EQ(r.GetRect().width, 780);
        }
        r.SetPivot({0, 0});
        EXPECT_EQ(r.GetRect().x, 0);
        ExpectNear(r.LocalPosition(), {-400, -100, 0});  // its corner on the parent's
    }
    p.SetSizeDelta({600, 200});
    EXPECT_EQ(r.GetRect().width, 580);
    // A later walk must not bring back a width remembered in the first one.
    const engine::RectTransform::ReadOnlyWalk again;
    EXPECT_EQ(r.GetRect().width, 580);
}

// A child index past the children is a programmer's error that stops with its rule, never a read
// past the list.
TEST_F(TransformTest, AChildIndexOutsideTheChildrenStopsWithItsRule) {
    EXPECT_EQ(&parent.GetTransform().Child(0), &child.GetTransform());
    // One child exists, so 1 is the first index past the end. The death check runs the call in a
    // separate process and matches the text it prints.
    EXPECT_DEATH(parent.GetTransform().Child(1), "child index outside");
    EXPECT_DEATH(parent.Child(-1), "child index outside");
    EXPECT_DEATH(child.ComponentAt(0), "component index outside");
}

}  // namespace
}  // namespace test
