#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridCorner : int { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis : int { Horizontal, Vertical };
enum class GridConstraint : int { Flexible, FixedColumnCount, FixedRowCount };

// Its children in cells of `cellSize`, `spacing` apart, filled from `startCorner` along
// `startAxis` (Horizontal: row by row). The number of columns (or rows) is fixed by the
// constraint, or, when flexible, as many as fit inside the padding along the start axis. The
// block of used cells is placed in the padded area by the alignment. Children are resized to
// the cell size.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    Vector2 CellSize() const { return cellSize; }
    void SetCellSize(Vector2 value) { cellSize = value; }
    Vector2 Spacing() const { return spacing; }
    void SetSpacing(Vector2 value) { spacing = value; }

    // Columns and rows used for `count` children in the current rectangle.
    void GridShape(int count, int& columns, int& rows) const;
    // Width for the constraint's columns (flexible: a square-ish block); height for the rows
    // that the current width gives.
    Vector2 PreferredSize(const TextMetrics& metrics) const override;

    static void Describe(TypeBuilder<GridLayoutGroup>& t);

protected:
    void Arrange(const TextMetrics& metrics, const std::vector<RectTransform*>& children) override;
    void AppendInputs(const TextMetrics& metrics, const std::vector<RectTransform*>& children,
                      std::vector<float>& values) const override;

private:
    // Cells that fit along one axis of the padded area (at least one).
    int FittingCells(int axis) const;
};

}  // namespace engine
