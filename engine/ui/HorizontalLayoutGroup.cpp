/*
 * Registers the row layout for reflection; the layout work itself is inherited.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void HorizontalLayoutGroup::Describe(TypeBuilder<HorizontalLayoutGroup>& t) {
    t.OnePerObject();
    t.Base<HorizontalOrVerticalLayoutGroup>();
}

}  // namespace engine
