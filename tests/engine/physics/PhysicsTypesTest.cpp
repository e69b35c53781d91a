/*
 * Loads a scene from JSON text and checks that the authored fields arrive in the collider and body
 * components, then steps the world to show that a bound call changes what physics sees. The step
 * before Invoke is needed: it establishes the contact that the call must end.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/TestTypes.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

TEST(PhysicsTypesTest, ScenesAuthorCollidersByTheirFieldNamesAndBindIsTrigger) {
    TestWorld t;
    t.LoadScene(R"({ "objects": [
      { "name": "Zone", "id": "zone", "components": [
          { "type": "BoxCollider2D", "isTrigger": true, "offset": [1, 2], "size": [3, 4] },
          { "type": "engine::Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0 } ] },
      { "name": "Ball", "components": [
          { "type": "CircleCollider2D", "radius": 0.25, "enabled": false } ] },
      { "name": "Piece", "components": [
          { "type": "PolygonCollider2D", "points": [[0, 0], [1, 0], [0, 1]] },
          { "type": "Test::Holder",
            "onPing": [ { "target": "#zone", "component": "BoxCollider2D", "set": "IsTrigger",
                          "value": false } ] } ] },
      { "name": "Cube", "components": [
          { "type": "BoxCollider", "center": [0, 1, 0], "size": [2, 2, 2] } ] } ] })");
    // Comes before the lookups, whose pointers are used without null checks.
    EXPECT_EQ(t.DiagnosticLines(), std::vector<std::string>{});

    auto* box = t.Find("Zone").GetComponent<engine::BoxCollider2D>();
    EXPECT_TRUE(box->isTrigger);
    EXPECT_EQ(box->offset, (engine::Vector2{1, 2}));
    EXPECT_EQ(box->size, (engine::Vector2{3, 4}));
    EXPECT_EQ(t.Find("Zone").GetComponent<engine::Rigidbody2D>()->bodyType,
              engine::RigidbodyType2D::Kinematic);
    auto* ball = t.Find("Ball").GetComponent<engine::CircleCollider2D>();
    EXPECT_FLOAT_EQ(ball->radius, 0.25f);
    // A disabled collider is still found by GetComponent.
    EXPECT_FALSE(ball->Enabled());
    EXPECT_EQ(t.Find("Piece").GetComponent<engine::PolygonCollider2D>()->points.size(), 3u);
    auto* cube = t.Find("Cube").GetComponent<engine::BoxCollider>();
    EXPECT_EQ(cube->center, (engine::Vector3{0, 1, 0}));
    EXPECT_EQ(cube->size, (engine::Vector3{2, 2, 2}));

    // The zone overlaps the piece until a bound call makes it solid.
    auto& physics = t.world.GetService<engine::Physics2D>();
    // With offset (1, 2) and size (3, 4) the zone spans x = -0.5 to 2.5 and y = 0 to 4, which
    // covers the piece. The ball at the origin would reach it too but is disabled, so one contact
    // is left.
    t.Step();
    EXPECT_EQ(physics.ContactCount(), 1u);
    t.Find("Piece").GetComponent<Holder>()->onPing.Invoke();
    t.Step();
    // Two solid colliders make no contact, so the count falls to 0 once the binding has cleared
    // the flag.
    EXPECT_FALSE(box->isTrigger);
    EXPECT_EQ(physics.ContactCount(), 0u);
}

}  // namespace
}  // namespace test
