/*
 * Describes the canvas group to the type system; the group only holds settings, and code such as
 * Button::IsInteractable reads them while walking up the hierarchy.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& t) {
    t.OnePerObject();
    // ignoreParentGroups is registered as a field only, as it has no accessor pair.
    t.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups)
        .Property("Alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
        .Property("Interactable", &CanvasGroup::Interactable, &CanvasGroup::SetInteractable)
        .Property("BlocksRaycasts", &CanvasGroup::BlocksRaycasts, &CanvasGroup::SetBlocksRaycasts)
        .Operation("SetAlpha", &CanvasGroup::SetAlpha)
        .Operation("SetInteractable", &CanvasGroup::SetInteractable);
}

}  // namespace engine
