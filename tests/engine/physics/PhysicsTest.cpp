/*
 * Casts rays into a world of 3D box colliders and checks which box is hit and at what distance.
 * Box places an object with a default collider, and HitName reduces a cast to the name of the
 * object hit. The world is not stepped here, so a change to a transform, a collider or an object's
 * activity must count in the very next cast.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using engine::Ray;
using engine::Vector3;

class PhysicsTest : public ::testing::Test {
protected:
    engine::SceneObject& Box(const std::string& name, Vector3 position,
                             engine::SceneObject* parent = nullptr) {
        engine::SceneObject& o = t.world.CreateObject(name, parent);
        o.GetTransform().SetPosition(position);
        o.AddComponent<engine::BoxCollider>();
        return o;
    }
    std::string HitName(const Ray& ray, float maxDistance = engine::Physics::kUnlimited) {
        const auto hit = engine::Physics::Raycast(t.world, ray, maxDistance);
        return hit ? hit->collider->GetSceneObject().Name() : "nothing";
    }
    TestWorld t;
    const Ray forward{{0, 0, -10}, {0, 0, 1}};
};

TEST_F(PhysicsTest, RaycastHitsTheNearestActiveEnabledBox) {
    Box("Far", {0, 0, 8});
    engine::SceneObject& nearest = Box("Nearest", {0, 0, 3});
    Box("Middle", {0, 0, 5});
    const auto hit = engine::Physics::Raycast(t.world, forward);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->GetSceneObject().Name(), "Nearest");
    EXPECT_FLOAT_EQ(hit->distance, 12.5f);  // the near face, at z = 2.5
    EXPECT_FLOAT_EQ(hit->point.z, 2.5f);

    // The limit of 12 ends half a unit before the near face at 12.5.
    EXPECT_EQ(HitName(forward, 12.0f), "nothing");
    nearest.GetComponent<engine::BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(HitName(forward), "Middle");
    nearest.GetComponent<engine::BoxCollider>()->SetEnabled(true);
    nearest.SetActive(false);
    EXPECT_EQ(HitName(forward), "Middle");
}

TEST_F(PhysicsTest, RaycastMissesBesideBehindAndFromInside) {
    Box("A", {0, 0, 0});
    Box("Behind", {0, 0, 5});
    // The box is 1 unit wide, so x = 0.6 passes 0.1 beside its side at 0.5.
    EXPECT_EQ(HitName({{0.6f, 0, -10}, {0, 0, 1}}), "nothing");
    EXPECT_EQ(HitName({{0, 0, -10}, {0, 0, -1}}), "nothing");
    // A ray that starts inside a box passes out of it to the next.
    EXPECT_EQ(HitName({{0, 0, 0}, {0, 0, 1}}), "Behind");
}

TEST_F(PhysicsTest, RaycastFollowsRotationScaleAndCenter) {
    Box("Turned", {0, 0, 0}).GetTransform().SetEulerAngles({0, 0, 45});
    // Turned by 45 degrees the box reaches 0.707 along x, so 0.65 hits. The point (0.45, 0.45) is
    // 0.636 out on the diagonal, past the side at 0.5.
    EXPECT_EQ(HitName({{0.65f, 0, -10}, {0, 0, 1}}), "Turned");
    EXPECT_EQ(HitName({{0.45f, 0.45f, -10}, {0, 0, 1}}), "nothing");

    engine::SceneObject& parent = t.world.CreateObject("Parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetLocalScale({3, 1, 1});
    engine::SceneObject& stretched = Box("Stretched", {10, 0, 0}, &parent);
    // Scaled by 3 the box spans x = 8.5 to 11.5.
    EXPECT_EQ(HitName({{11.4f, 0, -10}, {0, 0, 1}}), "Stretched");

    // The box now spans y = 1.5 to 2.5, while its near face stays at z = -0.5, 9.5 from the ray's
    // start.
    stretched.GetComponent<engine::BoxCollider>()->center = {0, 2, 0};
    EXPECT_EQ(HitName({{10, 0, -10}, {0, 0, 1}}), "nothing");
    const auto hit = engine::Physics::Raycast(t.world, {{10, 2, -10}, {0, 0, 1}});
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit->distance, 9.5f);
}

}  // namespace
}  // namespace test
