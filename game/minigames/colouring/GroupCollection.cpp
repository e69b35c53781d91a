/*
 * Passes a group's name, the check event and the owning drawing on to its regions, skipping null
 * entries. DrawGroup calls SetColorID first and SetDrawGroup right after it.
 */
#include "game/minigames/colouring/GroupCollection.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/minigames/colouring/DrawElement.h"
#include "game/minigames/colouring/DrawGroup.h"

namespace Tumbalo::NewClass::ColorMiniGame {

void GroupCollection::SetColorID(const engine::ConfigurableEvent<>& newEvent) {
    for (const auto& element : drawElements)
        if (DrawElement* region = element.Get()) {
            // The name goes in first because the set-up links regions that share a colour.
            region->SetColorID(groupName);
            region->SetupDrawElement(newEvent);
        }
}

void GroupCollection::SetDrawGroup(engine::Ref<DrawGroup> drawGroup) {
    for (const auto& element : drawElements)
        if (DrawElement* region = element.Get()) region->SetDrawGroup(drawGroup);
}

void GroupCollection::Describe(engine::TypeBuilder<GroupCollection>& t) {
    t.Field("groupName", &GroupCollection::groupName)
        .Field("drawElements", &GroupCollection::drawElements);
}

}  // namespace Tumbalo::NewClass::ColorMiniGame
