#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PointerNotices.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using engine::Vector2;
using engine::Vector3;
using Lines = std::vector<std::string>;

class Recorder : public engine::SceneComponent {
public:
    explicit Recorder(Lines& log) : log(log) {}

protected:
    void OnPointerDown() override { log.push_back(GetSceneObject().Name() + " down"); }
    void OnPointerUp() override { log.push_back(GetSceneObject().Name() + " up"); }

private:
    Lines& log;
};

// Each test runs with an orthographic and a perspective camera 10 units in front of the z = 0
// plane: presses are aimed at the screen projections of world points.
class PointerNoticesTest : public ::testing::TestWithParam<bool> {
protected:
    PointerNoticesTest() {
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        camera.orthographic = GetParam();
    }

    engine::SceneObject& Flat(const std::string& name, Vector3 position, float size) {
        engine::SceneObject& o = t.world.CreateObject(name);
        o.GetTransform().SetPosition(position);
        o.AddComponent<engine::BoxCollider2D>().size = {size, size};
        o.AddComponent<Recorder>(log);
        return o;
    }
    engine::SceneObject& Cube(const std::string& name, Vector3 position, float size) {
        engine::SceneObject& o = t.world.CreateObject(name);
        o.GetTransform().SetPosition(position);
        o.AddComponent<engine::BoxCollider>().size = {size, size, size};
        o.AddComponent<Recorder>(log);
        return o;
    }
    Vector2 On(Vector3 world) const { return camera.WorldToScreenPoint(world).XY(); }
    void Press(Vector3 world) {
        input.Press(On(world));
        t.Step();
    }
    void Release(Vector3 world) {
        input.Release(On(world));
        t.Step();
    }
    void Tap(Vector3 world) {
        Press(world);
        Release(world);
    }
    Lines Take() { return std::exchange(log, {}); }

    TestWorld t;
    engine::SceneObject& cameraObject = t.world.CreateObject("Camera");
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    engine::Input& input = t.world.GetService<engine::Input>();
    Lines log;
};

TEST_P(PointerNoticesTest, TheTopMostColliderUnderThePointerGetsThePress) {
    // Same depth: the later one in scene order is drawn on top.
    Flat("Back", {0, 0, 0}, 2);
    Flat("Front", {0, 0, 0}, 2);
    // Nearer the camera wins over scene order, for 2D and 3D colliders alike.
    Flat("Near", {3, 1, -2}, 1);
    Flat("Far", {3, 1, 0}, 3);
    Cube("Cube", {-3, -1, -1}, 1);
    Flat("Behind", {-3, -1, 0}, 3);
    Tap({0.5f, 0.5f, 0});
    Tap({3, 1, -2});
    Tap({-3, -1, -1.5f});
    EXPECT_EQ(Take(),
              (Lines{"Front down", "Front up", "Near down", "Near up", "Cube down", "Cube up"}));
}

TEST_P(PointerNoticesTest, ShapesAreHitWhereTheirEdgesProject) {
    // Off the axis and deep: a wrong ray lands well away from these edges.
    Flat("Deep", {4, 2, 10}, 2);
    Cube("Turned", {-4, -2, 5}, 2).GetTransform().SetEulerAngles({0, 0, 45});
    Tap({4.9f, 2.9f, 10});
    Tap({5.1f, 2, 10});
    // Points on the near face, on the side away from the view axis, so a perspective ray through
    // them goes on outwards and cannot enter the box through its side.
    Tap({-4 - 1.35f, -2, 4});        // inside the turned corner (1.41 from the centre)
    Tap({-4 - 0.9f, -2 - 0.9f, 4});  // inside the square it was before turning
    EXPECT_EQ(Take(), (Lines{"Deep down", "Deep up", "Turned down", "Turned up"}));
}

TEST_P(PointerNoticesTest, TheReleaseGoesToThePressedObjectWhereverThePointerIs) {
    Flat("A", {-2, 0, 0}, 1);
    Flat("B", {2, 0, 0}, 1);
    Press({-2, 0, 0});
    input.Move(On({2, 0, 0}));
    Release({2, 0, 0});
    EXPECT_EQ(Take(), (Lines{"A down", "A up"}));
    // A press on nothing is nobody's, so releasing over B tells B nothing.
    Press({0, 3, 0});
    Release({2, 0, 0});
    EXPECT_EQ(Take(), Lines{});
    // Down and up in one frame.
    input.Tap(On({2, 0, 0}));
    t.Step();
    EXPECT_EQ(Take(), (Lines{"B down", "B up"}));
    // A second press while one is held releases the held one first.
    Press({-2, 0, 0});
    Press({2, 0, 0});
    Release({0, 0, 0});
    EXPECT_EQ(Take(), (Lines{"A down", "A up", "B down", "B up"}));
}

TEST_P(PointerNoticesTest, DisabledComponentsHearButDisabledCollidersAndInactiveObjectsDoNot) {
    engine::SceneObject& back = Flat("Back", {0, 0, 0}, 2);
    engine::SceneObject& front = Flat("Front", {0, 0, 0}, 2);
    front.GetComponent<Recorder>()->SetEnabled(false);
    Tap({0, 0, 0});
    EXPECT_EQ(Take(), (Lines{"Front down", "Front up"}));

    front.GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
    Tap({0, 0, 0});
    EXPECT_EQ(Take(), (Lines{"Back down", "Back up"}));

    // Deactivated between press and release: the release is lost, also after reactivation.
    Press({0, 0, 0});
    back.SetActive(false);
    Release({0, 0, 0});
    back.SetActive(true);
    t.Step();
    EXPECT_EQ(Take(), Lines{"Back down"});
    EXPECT_EQ(t.world.GetService<engine::PointerNotices>().PressedObject(), nullptr);

    Press({0, 0, 0});
    t.world.Destroy(back);
    Release({0, 0, 0});
    EXPECT_EQ(Take(), Lines{"Back down"});
    Tap({0, 0, 0});
    EXPECT_EQ(Take(), Lines{});
}

TEST_P(PointerNoticesTest, WithoutAMainCameraNothingIsPressed) {
    Flat("A", {0, 0, 0}, 2);
    const Vector2 centre = On({0, 0, 0});
    cameraObject.SetActive(false);
    input.Tap(centre);
    t.Step();
    EXPECT_EQ(Take(), Lines{});
}

// The ordinary rule: a press the UI takes (any raycast target, a panel as much as a button) does
// not also press what lies under it; where no raycast target covers a collider it is pressed.
TEST_P(PointerNoticesTest, APressOnTheUiReachesNoColliderUnderIt) {
    Flat("UnderPanel", {-3, 0, 0}, 1);
    Flat("UnderLabel", {0, 0, 0}, 1);
    Flat("Open", {3, 0, 0}, 1);
    engine::SceneObject& canvas = t.world.CreateObject("Canvas", nullptr, true);
    canvas.AddComponent<engine::Canvas>();
    auto& events = canvas.AddComponent<engine::EventSystem>();
    auto cover = [&](const char* name, Vector3 over) -> engine::Graphic& {
        engine::SceneObject& o = t.world.CreateObject(name, &canvas, true);
        o.GetRectTransform()->SetSizeDelta({200, 200});
        o.GetRectTransform()->SetAnchoredPosition(On(over) - Vector2{960, 540});
        return o.AddComponent<engine::Image>();
    };
    cover("Panel", {-3, 0, 0});
    cover("Label", {0, 0, 0}).raycastTarget = false;
    t.Step();
    Tap({-3, 0, 0});
    Tap({0, 0, 0});
    Tap({3, 0, 0});
    EXPECT_EQ(Take(), (Lines{"UnderLabel down", "UnderLabel up", "Open down", "Open up"}));
    // A press on the panel while a collider is held still lets that one go.
    Press({3, 0, 0});
    Press({-3, 0, 0});
    Release({-3, 0, 0});
    EXPECT_EQ(Take(), (Lines{"Open down", "Open up"}));
    // With the UI's routing switched off the panel takes nothing.
    events.SetEnabled(false);
    Tap({-3, 0, 0});
    EXPECT_EQ(Take(), (Lines{"UnderPanel down", "UnderPanel up"}));
}

INSTANTIATE_TEST_SUITE_P(Cameras, PointerNoticesTest, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "Orthographic" : "Perspective");
});

}  // namespace
}  // namespace test
