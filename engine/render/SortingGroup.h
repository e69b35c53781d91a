#pragma once

#include "engine/scene/SceneComponent.h"

namespace engine {

class SceneObject;
template <class T>
class TypeBuilder;

// Makes its object and everything under it sort as one unit, by this group's layer and order;
// inside, the members sort among themselves. Masks inside a group clip only its members.
class SortingGroup : public SceneComponent {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;

    int SortingLayer() const { return sortingLayer; }
    void SetSortingLayer(int value) { sortingLayer = value; }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }

    // The innermost enabled group on `object` or above it; nullptr outside every group.
    static SortingGroup* Of(const SceneObject& object);
    // The innermost enabled group above this group's own object.
    SortingGroup* ParentGroup() const;

    static void Describe(TypeBuilder<SortingGroup>& t);
};

}  // namespace engine
