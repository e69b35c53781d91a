#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

namespace test {
namespace {

using engine::Vector2;

// A 400 x 200 viewport in the middle of the screen (x 760 to 1160) scrolling a 1000 wide row
// that starts at its left edge, with a button on the row's first 100 units.
class ScrollRectTest : public UiFixture {
protected:
    ScrollRectTest() {
        viewport.AddComponent<engine::Image>();
        scroll.content = content.GetRectTransform();
        scroll.vertical = false;
        engine::RectTransform& row = *content.GetRectTransform();
        row.SetAnchorMin({0, 0.5f});
        row.SetAnchorMax({0, 0.5f});
        engine::RectTransform& first = *item.GetRectTransform();
        first.SetAnchorMin({0, 0.5f});
        first.SetAnchorMax({0, 0.5f});
        item.AddComponent<engine::Image>();
        item.AddComponent<engine::Button>().onClick.AddListener([this] { ++clicks; });
        t.Step();
    }

    void Drag(Vector2 from, std::initializer_list<Vector2> path) {
        input.Press(from);
        for (Vector2 p : path)
            input.Move(p);
        input.Release(path.size() ? *(path.end() - 1) : from);
        t.Step();
    }
    float Offset() const { return content.GetRectTransform()->AnchoredPosition().x; }

    engine::Input& input = t.world.GetService<engine::Input>();
    engine::SceneObject& viewport = Box("Viewport", nullptr, {400, 200});
    engine::ScrollRect& scroll = viewport.AddComponent<engine::ScrollRect>();
    engine::SceneObject& content = Box("Row", &viewport, {1000, 200}, {0, 0}, {0, 0.5f});
    engine::SceneObject& item = Box("First", &content, {100, 100}, {0, 0}, {0, 0.5f});
    int clicks = 0;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithThePointerWithinTheViewport) {
    input.Press({900, 540});
    input.Move({800, 560});  // 100 to the left (and a little down: not a vertical scroller)
    t.Step();
    EXPECT_EQ(content.GetRectTransform()->AnchoredPosition(), (Vector2{-100, 0}));
    input.Move({-2000, 540});
    t.Step();
    EXPECT_EQ(Offset(), -600);  // the row's right edge on the viewport's right edge
    input.Move({3000, 540});
    t.Step();
    EXPECT_EQ(Offset(), 0);
    input.Move({850, 540});
    input.Release({850, 540});
    input.Move({300, 540});  // released: the content stays
    t.Step();
    EXPECT_EQ(Offset(), -50);
    EXPECT_FALSE(scroll.IsDragging());

    scroll.movementType = engine::ScrollMovement::Unrestricted;
    Drag({900, 540}, {{2000, 540}});
    EXPECT_EQ(Offset(), 1050);

    // Content smaller than the viewport stays inside it.
    scroll.movementType = engine::ScrollMovement::Clamped;
    content.GetRectTransform()->SetSizeDelta({300, 200});
    content.GetRectTransform()->SetAnchoredPosition({0, 0});
    Drag({900, 540}, {{0, 540}});
    EXPECT_EQ(Offset(), 0);
    Drag({900, 540}, {{2000, 540}});
    EXPECT_EQ(Offset(), 100);
}

TEST_F(ScrollRectTest, ADragTakesThePressFromTheButtonItStartedOn) {
    Drag({800, 540}, {{805, 540}});  // under the drag threshold: a tap
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Offset(), 0);

    input.Press({800, 540});
    input.Move({780, 540});
    t.Step();
    EXPECT_EQ(item.GetComponent<engine::Button>()->CurrentState(),
              engine::SelectionState::Selected);  // no longer pressed
    input.Move({750, 540});
    input.Release({750, 540});
    t.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Offset(), -50);  // followed from the press, not from where the drag began
}

TEST_F(ScrollRectTest, DragsAreMeasuredInCanvasUnitsOnAScaledCanvas) {
    t.world.GetScreen() = {3840, 2160};
    t.Step();
    Drag({2000, 1080}, {{1800, 1080}});
    EXPECT_EQ(Offset(), -100);
}

}  // namespace
}  // namespace test
