/*
 * Arranges children in a grid of equal cells. GridShape turns a child count into columns and rows,
 * asking FittingCells for the count along the start axis when the constraint is flexible;
 * PreferredSize and Arrange both start from it. Arrange then trims that shape to the cells really
 * used, aligns their block in the padded area and hands each position to Place. AppendInputs lists
 * the settings the base class compares before arranging again, so a new setting read by Arrange
 * belongs there too.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Rounds up: 7 over 3 gives (7 + 2) / 3 = 3. A zero divisor returns a, which PreferredSize needs
// for an empty grid filled column by column.
int CeilDiv(int a, int b) {
    return b > 0 ? (a + b - 1) / b : a;
}

}  // namespace

// n cells take n cells plus n - 1 gaps, so one gap is added to the room before dividing: room 320,
// cell 100 and gap 10 give 330 / 110 = 3.
int GridLayoutGroup::FittingCells(int axis) const {
    const RectTransform* own = GetSceneObject().GetRectTransform();
    if (!own) return 1;
    const Vector2 size = own->Size();
    const float room = axis == 0 ? size.x - padding.Horizontal() : size.y - padding.Vertical();
    const float cell = axis == 0 ? cellSize.x : cellSize.y;
    const float gap = axis == 0 ? spacing.x : spacing.y;
    // Negative spacing can cancel the cell size, which would make the divisor zero or negative.
    if (cell + gap <= 0) return 1;
    // A small tolerance so that cells that fit exactly are not lost to rounding.
    const auto n = static_cast<int>(std::floor((room + gap + 0.001f) / (cell + gap)));
    // GridShape divides by this result, so room smaller than one cell still counts as one.
    return std::max(1, n);
}

void GridLayoutGroup::GridShape(int count, int& columns, int& rows) const {
    // The field is public and can hold zero or less; it is raised to 1 before it is used as a
    // divisor.
    const int fixed = std::max(1, constraintCount);
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = fixed;
        rows = CeilDiv(count, columns);
    } else if (constraint == GridConstraint::FixedRowCount) {
        rows = fixed;
        columns = CeilDiv(count, rows);
    } else if (startAxis == GridAxis::Horizontal) {
        // This may exceed the child count: two children with room for five give 5 columns and 1
        // row.
        columns = FittingCells(0);
        rows = CeilDiv(count, columns);
    } else {
        rows = FittingCells(1);
        columns = CeilDiv(count, rows);
    }
}

Vector2 GridLayoutGroup::PreferredSize(const TextMetrics&) const {
    const int n = static_cast<int>(LayoutChildren().size());
    int columns = 0, rows = 0;
    GridShape(n, columns, rows);
    // Ten children ask for the width of ceil(3.16) = 4 columns; if 5 columns fit at present, the
    // height is that of 10 / 5 = 2 rows.
    if (constraint == GridConstraint::Flexible) {
        // Flexible: the width a square block would take; rows follow from the current width.
        const int square = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
        const int widthColumns = startAxis == GridAxis::Horizontal ? FittingCells(0) : columns;
        columns = square;
        rows = CeilDiv(n, widthColumns);
    }
    // Gaps lie only between cells, and the test for zero cells avoids a negative gap.
    auto extent = [](int cells, float cell, float gap) {
        return cells > 0 ? static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * gap
                         : 0.0f;
    };
    return {extent(columns, cellSize.x, spacing.x) + padding.Horizontal(),
            extent(rows, cellSize.y, spacing.y) + padding.Vertical()};
}

void GridLayoutGroup::Arrange(const TextMetrics&, const std::vector<RectTransform*>& children) {
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    int columns = 0, rows = 0;
    GridShape(n, columns, rows);
    const bool byRow = startAxis == GridAxis::Horizontal;
    // Counts only occupied cells, so that a partly filled grid is aligned by what it shows: 2
    // children in 4 fixed columns, filled by row, make a block 2 wide and 1 high.
    const int usedColumns = byRow ? std::min(columns, n) : CeilDiv(n, rows);
    const int usedRows = byRow ? CeilDiv(n, columns) : std::min(rows, n);

    // Rebuild returns early when the object has no rectangle, so the pointer is not tested here.
    const Rect rect = GetSceneObject().GetRectTransform()->GetRect();
    const Vector2 inner{rect.width - padding.Horizontal(), rect.height - padding.Vertical()};
    const Vector2 block{
        static_cast<float>(usedColumns) * cellSize.x +
            static_cast<float>(usedColumns - 1) * spacing.x,
        static_cast<float>(usedRows) * cellSize.y + static_cast<float>(usedRows - 1) * spacing.y};
    const Vector2 align = AlignmentFraction(childAlignment);
    // Spare room is split by the alignment: inner width 500, block 320 and fraction 0.5 shift the
    // block by 90. A block larger than the area gives a negative shift and spills over by the same
    // fraction.
    const float left = rect.x + static_cast<float>(padding.left) + (inner.x - block.x) * align.x;
    const float top =
        rect.y + rect.height - static_cast<float>(padding.top) - (inner.y - block.y) * align.y;
    const bool fromRight =
        startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
    const bool fromBottom =
        startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;

    for (int i = 0; i < n; ++i) {
        // Filling by row with 3 columns, child 4 lands in column 1, row 1.
        int column = byRow ? i % columns : i / rows;
        int row = byRow ? i / columns : i % rows;
        // Mirrors within the used cells rather than the full shape, so the first child sits in the
        // block's own corner.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        // Rows are subtracted because y grows upwards from the rectangle's lower edge.
        Place(*children[static_cast<std::size_t>(i)],
              left + static_cast<float>(column) * (cellSize.x + spacing.x),
              top - static_cast<float>(row) * (cellSize.y + spacing.y), cellSize, true, true);
    }
}

void GridLayoutGroup::AppendInputs(const TextMetrics&, const std::vector<RectTransform*>&,
                                   std::vector<float>& values) const {
    // Children's preferred sizes are not added, since the cell size alone decides how large a
    // child becomes.
    values.insert(values.end(),
                  {cellSize.x, cellSize.y, spacing.x, spacing.y, static_cast<float>(startCorner),
                   static_cast<float>(startAxis), static_cast<float>(constraint),
                   static_cast<float>(constraintCount)});
}

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& t) {
    t.OnePerObject();
    t.Base<LayoutGroup>()
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("startCorner", &GridLayoutGroup::startCorner)
        .Field("startAxis", &GridLayoutGroup::startAxis)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount)
        .AtLeast(1)
        .Property("CellSize", &GridLayoutGroup::CellSize, &GridLayoutGroup::SetCellSize)
        .Property("Spacing", &GridLayoutGroup::Spacing, &GridLayoutGroup::SetSpacing);
}

}  // namespace engine
