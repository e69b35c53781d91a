/*
 * Copies cell size, spacing and position onto the grid layout of its own object. Start fetches
 * that grid, and both operations obtain it through OwnGrid, which warns and yields null when there
 * is none. One operation reads the values from another grid and places by world position; the
 * other takes plain values and places by anchored position.
 */
#include "game/animation/FixGridLayout.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/GridLayoutGroup.h"

namespace Tumbalo::NewClass {

void FixGridLayout::Start() {
    gridLayout = GetComponent<engine::GridLayoutGroup>();
}

// `operation` only names the caller in the warning; callers must stop on null.
engine::GridLayoutGroup* FixGridLayout::OwnGrid(const char* operation) const {
    engine::GridLayoutGroup* grid = gridLayout.Get();
    if (!grid)
        engine::Log::Warning(engine::Str("FixGridLayout '", GetSceneObject().Path(),
                                         "': ", operation,
                                         " needs the grid layout of this object, taken "
                                         "before the first frame; nothing changed"));
    return grid;
}

void FixGridLayout::SetGridLayout(engine::Ref<engine::GridLayoutGroup> gridLayoutReference) {
    // Checked before the reference, so when both are missing only this warning appears.
    engine::GridLayoutGroup* grid = OwnGrid("SetGridLayout");
    if (!grid) return;
    const engine::GridLayoutGroup* reference = gridLayoutReference.Get();
    if (!reference) {
        engine::Log::Warning(engine::Str("FixGridLayout '", GetSceneObject().Path(),
                                         "': SetGridLayout without a reference grid; nothing "
                                         "changed"));
        return;
    }
    grid->SetCellSize(reference->CellSize());
    grid->SetSpacing(reference->Spacing());
    grid->GetTransform().SetPosition(reference->GetTransform().Position());
}

void FixGridLayout::SetGridLayoutValues(engine::Vector2 cellSize, engine::Vector2 spacing,
                                        engine::Vector3 position) {
    engine::Log::Debug("SetGrid");
    engine::GridLayoutGroup* grid = OwnGrid("SetGridLayoutValues");
    if (!grid) return;
    grid->SetCellSize(cellSize);
    grid->SetSpacing(spacing);
    // Looked up after the sizes are set, so without a rectangle the new cell size and spacing
    // still stay in place.
    engine::RectTransform* rect = grid->GetSceneObject().GetRectTransform();
    if (!rect) {
        engine::Log::Warning(engine::Str("FixGridLayout '", GetSceneObject().Path(),
                                         "': the grid's object has no rectangle to place"));
        return;
    }
    // A position of (10, 20, 5) gives the anchored position (10, 20) here and the local z 5 below.
    rect->SetAnchoredPosition(position.XY());
    // Read after the anchored position is set, because that moves local x and y. A copy taken
    // earlier would write the old x and y back.
    engine::Vector3 local = rect->LocalPosition();
    local.z = position.z;
    rect->SetLocalPosition(local);
}

void FixGridLayout::Describe(engine::TypeBuilder<FixGridLayout>& t) {
    t.Field("gridLayout", &FixGridLayout::gridLayout)
        .Operation("SetGridLayout", &FixGridLayout::SetGridLayout)
        .Operation("SetGridLayoutValues", &FixGridLayout::SetGridLayoutValues);
}

}  // namespace Tumbalo::NewClass
