#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace test {
namespace {

using engine::Rect;
using engine::TextAlignment;
using engine::Vector2;

class LayoutTest : public UiFixture {
protected:
    // Three children of different sizes (the middle one pivoted at its top left) and an
    // inactive fourth that layouts must skip.
    std::vector<engine::SceneObject*> Children(engine::SceneObject& panel) {
        std::vector<engine::SceneObject*> c = {&Box("A", &panel, {100, 50}),
                                               &Box("B", &panel, {200, 80}, {}, {0, 1}),
                                               &Box("C", &panel, {60, 60})};
        Box("Hidden", &panel, {500, 500}).SetActive(false);
        return c;
    }
};

struct RowCase {
    const char* name;
    bool vertical;
    Vector2 panel;
    bool labels;  // children measured by their text (20 x 48 per letter at size 40)
    TextAlignment alignment;
    bool controlWidth, controlHeight, expandWidth, expandHeight;
    Rect expected[3];
};

// Panels are centred, padding left 10, right 20, top 30, bottom 40, spacing 15: a horizontal
// panel of 600 x 200 has its padded area from x -290 to 280 and y -60 to 70.
const RowCase kRows[] = {
    {"upper left",
     false,
     {600, 200},
     false,
     TextAlignment::UpperLeft,
     false,
     false,
     false,
     false,
     {{-290, 20, 100, 50}, {-175, -10, 200, 80}, {40, 10, 60, 60}}},
    {"middle center",
     false,
     {600, 200},
     false,
     TextAlignment::MiddleCenter,
     false,
     false,
     false,
     false,
     {{-200, -20, 100, 50}, {-85, -35, 200, 80}, {130, -25, 60, 60}}},
    {"lower right",
     false,
     {600, 200},
     false,
     TextAlignment::LowerRight,
     false,
     false,
     false,
     false,
     {{-110, -60, 100, 50}, {5, -60, 200, 80}, {220, -60, 60, 60}}},
    {"expanded slots keep the children's sizes",
     false,
     {600, 200},
     false,
     TextAlignment::MiddleCenter,
     false,
     false,
     true,
     false,
     {{-260, -20, 100, 50}, {-85, -35, 200, 80}, {190, -25, 60, 60}}},
    {"controlled sizes are the preferred sizes",
     false,
     {600, 200},
     true,
     TextAlignment::UpperLeft,
     true,
     true,
     false,
     false,
     {{-290, 22, 40, 48}, {-235, 22, 80, 48}, {-140, 22, 60, 48}}},
    {"controlled and expanded fill the row",
     false,
     {600, 200},
     true,
     TextAlignment::UpperLeft,
     true,
     true,
     true,
     true,
     {{-290, -60, 160, 130}, {-115, -60, 200, 130}, {100, -60, 180, 130}}},
    {"a column",
     true,
     {200, 600},
     false,
     TextAlignment::MiddleCenter,
     false,
     false,
     false,
     false,
     {{-55, 65, 100, 50}, {-105, -30, 200, 80}, {-35, -105, 60, 60}}},
};

TEST_F(LayoutTest, RowsAndColumnsPlaceTheirActiveChildrenExactly) {
    for (const RowCase& c : kRows) {
        SCOPED_TRACE(c.name);
        engine::SceneObject& panel = Box(c.name, nullptr, c.panel);
        engine::HorizontalOrVerticalLayoutGroup* group = nullptr;
        if (c.vertical)
            group = &panel.AddComponent<engine::VerticalLayoutGroup>();
        else
            group = &panel.AddComponent<engine::HorizontalLayoutGroup>();
        group->padding = {10, 20, 30, 40};
        group->spacing = 15;
        group->childAlignment = c.alignment;
        group->childControlWidth = c.controlWidth;
        group->childControlHeight = c.controlHeight;
        group->childForceExpandWidth = c.expandWidth;
        group->childForceExpandHeight = c.expandHeight;
        std::vector<engine::SceneObject*> children = Children(panel);
        if (c.labels) {
            const char* words[] = {"ab", "abcd", "abc"};
            for (int i = 0; i < 3; ++i) {
                auto& label = children[i]->AddComponent<engine::Text>();
                label.text = words[i];
                label.fontSize = 40;
            }
        }
        t.Step();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Bounds(*children[i]), c.expected[i]) << "child " << i;
    }
}

struct GridCase {
    const char* name;
    engine::GridConstraint constraint;
    int count;
    engine::GridCorner corner;
    engine::GridAxis axis;
    TextAlignment alignment;
    Vector2 expected[5];  // left, top of each cell
};

// A 500 x 400 grid, padding 10 all round (cells from x -240 and y 190 down), cells of 100 x 50,
// spacing 10 x 20, five children.
const GridCase kGrids[] = {
    {"flexible: as many columns as fit",
     engine::GridConstraint::Flexible,
     0,
     engine::GridCorner::UpperLeft,
     engine::GridAxis::Horizontal,
     TextAlignment::UpperLeft,
     {{-240, 190}, {-130, 190}, {-20, 190}, {90, 190}, {-240, 120}}},
    {"two columns from the lower right, centred",
     engine::GridConstraint::FixedColumnCount,
     2,
     engine::GridCorner::LowerRight,
     engine::GridAxis::Horizontal,
     TextAlignment::MiddleCenter,
     {{5, -45}, {-105, -45}, {5, 25}, {-105, 25}, {5, 95}}},
    {"two rows filled column by column from the upper right",
     engine::GridConstraint::FixedRowCount,
     2,
     engine::GridCorner::UpperRight,
     engine::GridAxis::Vertical,
     TextAlignment::UpperLeft,
     {{-20, 190}, {-20, 120}, {-130, 190}, {-130, 120}, {-240, 190}}},
};

TEST_F(LayoutTest, GridsFillCellsFromTheirStartCornerAlongTheirStartAxis) {
    for (const GridCase& c : kGrids) {
        SCOPED_TRACE(c.name);
        engine::SceneObject& panel = Box(c.name, nullptr, {500, 400});
        auto& grid = panel.AddComponent<engine::GridLayoutGroup>();
        grid.padding = {10, 10, 10, 10};
        grid.cellSize = {100, 50};
        grid.spacing = {10, 20};
        grid.constraint = c.constraint;
        grid.constraintCount = c.count;
        grid.startCorner = c.corner;
        grid.startAxis = c.axis;
        grid.childAlignment = c.alignment;
        std::vector<engine::SceneObject*> cells;
        for (int i = 0; i < 5; ++i)
            cells.push_back(&Box("Cell", &panel, {30, 30}));
        t.Step();
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(Bounds(*cells[i]), (Rect{c.expected[i].x, c.expected[i].y - 50, 100, 50}))
                << "cell " << i;
    }
}

TEST_F(LayoutTest, ALayoutPlacesAgainOnlyWhenWhatItReadsChanges) {
    engine::SceneObject& panel = Box("Row", nullptr, {600, 200});
    auto& row = panel.AddComponent<engine::HorizontalLayoutGroup>();
    row.spacing = 10;
    engine::SceneObject& a = Box("A", &panel, {100, 50});
    engine::SceneObject& b = Box("B", &panel, {100, 50});
    t.Step();
    ASSERT_EQ(Bounds(b), (Rect{-190, 50, 100, 50}));

    // A child moved by an animation stays where it was put...
    a.GetRectTransform()->SetAnchoredPosition({0, -300});
    t.Step(3);
    EXPECT_EQ(Bounds(a).y, -325);
    // ...until the layout has a reason to place its children again.
    b.GetRectTransform()->SetSizeDelta({120, 50});
    t.Step();
    EXPECT_EQ(Bounds(a), (Rect{-300, 50, 100, 50}));
    row.spacing = 20;
    t.Step();
    EXPECT_EQ(Bounds(b).x, -180);
}

TEST_F(LayoutTest, ASwitchedOffLayoutKeepsItsLastLayoutUntilSwitchedOnAgain) {
    engine::SceneObject& panel = Box("Row", nullptr, {600, 200});
    auto& row = panel.AddComponent<engine::HorizontalLayoutGroup>();
    engine::SceneObject& a = Box("A", &panel, {100, 50});
    engine::SceneObject& b = Box("B", &panel, {100, 50});
    t.Step();
    const engine::Vector3 placedA = a.GetTransform().LocalPosition();
    const engine::Vector3 placedB = b.GetTransform().LocalPosition();

    row.SetEnabled(false);
    a.SetActive(false);
    b.SetActive(false);  // switched off and on again
    b.SetActive(true);
    b.GetRectTransform()->SetSizeDelta({300, 50});
    engine::SceneObject& c = Box("C", &panel, {100, 50});
    t.Step();
    EXPECT_EQ(a.GetTransform().LocalPosition(), placedA);
    EXPECT_EQ(b.GetTransform().LocalPosition(), placedB);  // grown about its centre, not moved
    EXPECT_EQ(Bounds(c), (Rect{-50, -25, 100, 50}));       // where it was created

    row.SetEnabled(true);
    t.Step();
    EXPECT_EQ(Bounds(b), (Rect{-300, 50, 300, 50}));
    EXPECT_EQ(Bounds(c), (Rect{0, 50, 100, 50}));
}

TEST_F(LayoutTest, ContentSizeFittersTakeThePreferredSizeOfTheirLayoutOrText) {
    // A row that grows with its children: padding, spacing and the tallest child.
    engine::SceneObject& panel = Box("Row", nullptr, {10, 10});
    auto& row = panel.AddComponent<engine::HorizontalLayoutGroup>();
    row.padding = {10, 20, 5, 5};
    row.spacing = 15;
    auto& fitter = panel.AddComponent<engine::ContentSizeFitter>();
    fitter.horizontalFit = engine::FitMode::PreferredSize;
    fitter.verticalFit = engine::FitMode::PreferredSize;
    Children(panel);
    t.Step();
    EXPECT_EQ(panel.GetRectTransform()->Size(), (Vector2{420, 90}));
    // Children placed inside the fitted rectangle in the same frame.
    EXPECT_EQ(Bounds(panel.Child(0)), (Rect{-200, -10, 100, 50}));

    // A label fitted in both directions is one line high once it is as wide as its text, even
    // when it started too narrow for it.
    engine::SceneObject& title = Box("Title", nullptr, {100, 10});
    auto& label = title.AddComponent<engine::Text>();
    label.text = "hello world";
    label.fontSize = 40;
    auto& fit = title.AddComponent<engine::ContentSizeFitter>();
    fit.horizontalFit = engine::FitMode::PreferredSize;
    fit.verticalFit = engine::FitMode::PreferredSize;
    t.Step();
    EXPECT_EQ(title.GetRectTransform()->Size(), (Vector2{220, 48}));

    // Only the height fitted: the text wraps at the width it has.
    fit.horizontalFit = engine::FitMode::Unconstrained;
    title.GetRectTransform()->SetSizeDelta({100, 10});
    label.text = "hello world hello";
    t.Step();
    EXPECT_EQ(title.GetRectTransform()->Size(), (Vector2{100, 144}));

    // Switched off, a fitter leaves the size alone.
    fitter.SetEnabled(false);
    panel.Child(0).GetRectTransform()->SetSizeDelta({300, 50});
    t.Step();
    EXPECT_EQ(panel.GetRectTransform()->Size(), (Vector2{420, 90}));
}

}  // namespace
}  // namespace test
