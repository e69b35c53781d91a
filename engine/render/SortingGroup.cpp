/*
 * Finds the sorting group an object belongs to by climbing its parents, and describes the
 * component for the type system.
 */
#include "engine/render/SortingGroup.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace engine {

SortingGroup* SortingGroup::Of(const SceneObject& object) {
    // A disabled group is passed over and the climb goes on, so its members fall to the next
    // enabled group above.
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (SortingGroup* group = o->GetComponent<SortingGroup>(); group && group->Enabled())
            return group;
    return nullptr;
}

SortingGroup* SortingGroup::ParentGroup() const {
    const SceneObject* parent = GetSceneObject().Parent();
    // Starting at the parent keeps a group from being its own outer group, so following
    // ParentGroup upwards comes to an end.
    return parent ? Of(*parent) : nullptr;
}

void SortingGroup::Describe(TypeBuilder<SortingGroup>& t) {
    t.OnePerObject();
    t.Field("sortingLayer", &SortingGroup::sortingLayer)
        .Field("sortingOrder", &SortingGroup::sortingOrder)
        .Property("SortingLayer", &SortingGroup::SortingLayer, &SortingGroup::SetSortingLayer)
        .Property("SortingOrder", &SortingGroup::SortingOrder, &SortingGroup::SetSortingOrder)
        .Operation("SetSortingOrder", &SortingGroup::SetSortingOrder);
}

}  // namespace engine
