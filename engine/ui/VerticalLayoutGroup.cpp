/*
 * Describes the column group to reflection: one per object, on its shared base.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void VerticalLayoutGroup::Describe(TypeBuilder<VerticalLayoutGroup>& t) {
    t.OnePerObject();
    t.Base<HorizontalOrVerticalLayoutGroup>();
}

}  // namespace engine
