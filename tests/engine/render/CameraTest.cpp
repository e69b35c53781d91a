/*
 * Checks the conversion between screen pixels and world points in both directions, for a camera at
 * z -10 on a 1920x1080 screen, in an orthographic and a perspective view.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "tests/support/Expect.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

class CameraTest : public ::testing::Test {
protected:
    // The members below are initialised before this body runs, so object and camera are already
    // bound here.
    CameraTest() {
        object.GetTransform().SetPosition({0, 0, -10});
        camera.orthographicSize = 5;
    }
    TestWorld t;
    engine::SceneObject& object = t.world.CreateObject("Main Camera");
    engine::Camera& camera = object.AddComponent<engine::Camera>();
};

TEST_F(CameraTest, OrthographicScreenPointsMapToTheViewRectangle) {
    EXPECT_EQ(engine::Camera::Main(t.world), &camera);
    // 1920x1080 screen, half height 5 units: the top right corner is (8.89, 5).
    ExpectNear(camera.ScreenToWorldPoint({1920, 1080, 10}), {5.0f * 1920 / 1080, 5, 0}, 1e-3f);
    ExpectNear(camera.ScreenToWorldPoint({960, 540, 10}), {0, 0, 0}, 1e-3f);
    // Five units up is the whole half height, 540 pixels above the middle; the third value is the
    // distance in front of the camera, 0 - (-10).
    ExpectNear(camera.WorldToScreenPoint({0, 5, 0}), {960, 1080, 10}, 1e-3f);
    const engine::Ray ray = camera.ScreenPointToRay({960, 540});
    ExpectNear(ray.origin, {0, 0, -10 + camera.nearClipPlane}, 1e-3f);
    ExpectNear(ray.direction, {0, 0, 1}, 1e-3f);
}

TEST_F(CameraTest, PerspectiveRaysStartOnTheNearPlaneAndLeaveFromTheCamera) {
    camera.SetOrthographic(false);
    const engine::Ray ray = camera.ScreenPointToRay({1920, 540});
    EXPECT_GT(ray.direction.x, 0.5f);  // towards the right edge
    EXPECT_NEAR(ray.origin.z, -10 + camera.nearClipPlane, 1e-3f);
    // A round trip, so the check holds whatever field of view the camera has.
    const engine::Vector3 world = camera.ScreenToWorldPoint({1920, 540, 10});
    ExpectNear(camera.WorldToScreenPoint(world), {1920, 540, 10}, 1e-3f);
}

}  // namespace
}  // namespace test
