/*
 * Checks SetupParentLayout of AdressableEvents, which switches the automatic layout of an object
 * off and on. The fixture loads a row fitted to two children and a lone fitter, and lets one step
 * lay them out. The tests then call the operation through the type registry, as scene data would,
 * and read the resulting widths, enabled state and log.
 */
#include <typeindex>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "game/core/AdressableEvents.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;

// A row that fits its two children, and a lone fitter without a layout group.
constexpr const char* kScene = R"({ "objects": [
  { "name": "Hub", "components": [ { "type": "AdressableEvents" } ] },
  { "name": "Canvas", "rect": { "size": [1920, 1080] }, "components": [ { "type": "engine::Canvas" } ],
    "children": [
      { "name": "Row", "rect": { "size": [10, 10] }, "components": [
          { "type": "engine::HorizontalLayoutGroup", "childControlWidth": false,
            "childControlHeight": false, "childForceExpandWidth": false,
            "childForceExpandHeight": false },
          { "type": "engine::ContentSizeFitter", "horizontalFit": "PreferredSize" } ],
        "children": [ { "name": "A", "rect": { "size": [100, 50] } },
                      { "name": "B", "rect": { "size": [200, 80] } } ] },
      { "name": "Lone", "rect": { "size": [10, 10] }, "components": [
          { "type": "engine::ContentSizeFitter", "horizontalFit": "PreferredSize" } ] } ] } ] })";

class ParentLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.LoadScene(kScene);
        ASSERT_EQ(t.DiagnosticLines(), Lines{});
        // Layout has to run once before the tests, or Row would still have its authored width of
        // 10.
        t.Step();
    }
    // Scene data's way in: the operation is not public.
    void SetupParentLayout(engine::SceneObject& go, bool value) {
        auto& hub = *t.Find("Hub").GetComponent<AdressableEvents>();
        const engine::TypeInfo* type = engine::TypeRegistry::Find(std::type_index(typeid(hub)));
        // The operation is found by name and number of arguments. The assertions here end only
        // this helper, not the test that called it.
        const engine::OperationInfo* op = type->FindOperation("SetupParentLayout", 2);
        ASSERT_NE(op, nullptr);
        const engine::Value args[] = {engine::ObjectValue(&go), value};
        ASSERT_TRUE(op->Invoke(hub, args));
    }
    float Width(const char* name) { return t.Find(name).GetRectTransform()->Size().x; }

    TestWorld t;
};

TEST_F(ParentLayoutTest, SwitchedOffTheRowKeepsItsLastLayoutUntilSwitchedOnAgain) {
    // The children are 100 and 200 wide, which makes 300.
    EXPECT_EQ(Width("Row"), 300);
    SetupParentLayout(t.Find("Row"), false);
    t.Find("A").GetRectTransform()->SetSizeDelta({300, 50});
    t.Step();
    // A has grown to 300, yet Row stays at 300 and not 500, because its layout is off during this
    // step.
    EXPECT_EQ(Width("Row"), 300);
    SetupParentLayout(t.Find("Row"), true);
    // Switching on shows after a layout pass: the step refits Row to 300 + 200 = 500, using the
    // size A was given meanwhile.
    t.Step();
    EXPECT_EQ(Width("Row"), 500);
    EXPECT_EQ(t.LogLines(), Lines{});
}

TEST_F(ParentLayoutTest, AnObjectWithoutBothPartsIsLeftAsItIsWithAWarning) {
    SetupParentLayout(t.Find("Lone"), false);
    // Lone has a fitter but no layout group. The call asks for off, so a fitter that is still
    // enabled shows that the object was not half changed.
    EXPECT_TRUE(t.Find("Lone").GetComponent<engine::ContentSizeFitter>()->Enabled());
    const Lines log = t.LogLines();
    ASSERT_EQ(log.size(), 1u);
    // The warning gives the full path, so the object can be found in its scene.
    EXPECT_NE(log[0].find("'/Canvas/Lone'"), std::string::npos) << log[0];
}

}  // namespace
}  // namespace test
