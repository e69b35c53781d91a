#pragma once

#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
class GridLayoutGroup;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::NewClass {

// Re-dimensions and re-places the grid layout on its own object, from a reference grid or from
// given values. The grid is taken before the first frame; until then, or on an object without
// a grid, the operations do nothing but warn.
class FixGridLayout : public engine::SceneComponent {
public:
    engine::Ref<engine::GridLayoutGroup> gridLayout;

    // The reference's cell size and spacing, and its object's world position.
    void SetGridLayout(engine::Ref<engine::GridLayoutGroup> gridLayoutReference);
    // Cell size and spacing, and the rectangle's anchored position with its local z.
    void SetGridLayoutValues(engine::Vector2 cellSize, engine::Vector2 spacing,
                             engine::Vector3 position);

    static void Describe(engine::TypeBuilder<FixGridLayout>& t);

protected:
    void Start() override;

private:
    engine::GridLayoutGroup* OwnGrid(const char* operation) const;
};

}  // namespace Tumbalo::NewClass
