// The parental gate lives under the long-lived Game object, so it can stand over any screen: a
// grown-up dragging its shapes must not drag the screen's own things beneath it nor hear the
// screen's hint, and once it is closed those things are the child's again.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/PointerNotices.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiService.h"
#include "game/events/DragAndDrop.h"
#include "game/parental/SetupParental.h"
#include "tests/support/ShippedAssets.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using DragAndDrop = Quirlo::NewClass::Utils::Events::DragAndDrop;
using Lines = std::vector<std::string>;

class GateOverScreen : public ::testing::TestWithParam<const char*> {
protected:
    // A thing of the screen that a press at its centre picks up, and that centre on the screen.
    DragAndDrop* PressableThing(engine::Vector2& at) {
        const engine::Camera* camera = engine::Camera::Main(t.world);
        auto& notices = t.world.GetService<engine::PointerNotices>();
        for (DragAndDrop* thing : t.world.FindObjectsByType<DragAndDrop>()) {
            at = camera->WorldToScreenPoint(thing->GetTransform().Position()).XY();
            if (notices.ObjectUnderPointer(at) == &thing->GetSceneObject()) return thing;
        }
        return nullptr;
    }

    TestWorld t{ShippedAssets()};
};

TEST_P(GateOverScreen, ThingsUnderTheShownGateTakeNoPressAndAreDraggedAgainOnceItCloses) {
    ASSERT_NE(t.LoadListedScene(GetParam()), nullptr);
    ASSERT_EQ(t.DiagnosticLines(), Lines{});
    t.Advance(3.0);  // the things have come in
    engine::Vector2 at;
    DragAndDrop* thing = PressableThing(at);
    ASSERT_NE(thing, nullptr);
    const engine::Vector3 home = thing->GetTransform().Position();
    auto& input = t.world.GetService<engine::Input>();

    SetupParental* gate = SetupParental::instance.Get();
    ASSERT_NE(gate, nullptr);
    gate->Show();
    t.Step();
    // The gate takes the press, so the screen's hint does not answer it either.
    EXPECT_FALSE(t.world.GetService<engine::UiService>().NothingUnder(at));
    EXPECT_FALSE(t.world.GetService<engine::UiService>().NothingUnder({20, 20}));
    input.Press(at);
    t.Step();
    EXPECT_FALSE(thing->Dragging());
    EXPECT_EQ(t.world.GetService<engine::PointerNotices>().PressedObject(), nullptr);
    input.Move(at + engine::Vector2{150, 80});
    t.Step(3);
    input.Release(at + engine::Vector2{150, 80});
    t.Advance(0.5);
    EXPECT_EQ(thing->GetTransform().Position(), home);

    gate->CallCloseEvent();
    t.Step();
    input.Press(at);
    t.Step();
    EXPECT_EQ(t.world.GetService<engine::PointerNotices>().PressedObject(),
              &thing->GetSceneObject());
    input.Move(at + engine::Vector2{150, 80});
    t.Step(3);
    EXPECT_NE(thing->GetTransform().Position(), home);  // it follows the finger
    input.Release(at + engine::Vector2{150, 80});
    t.Step();
}

INSTANTIATE_TEST_SUITE_P(Screens, GateOverScreen, ::testing::Values("Puzzle", "Counting"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace test
