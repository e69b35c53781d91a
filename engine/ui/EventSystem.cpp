/*
 * Joins the UI service in Awake and leaves it in OnDestroy, not on enable and disable, so a
 * disabled event system remains known to the service.
 */
#include "engine/ui/EventSystem.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "engine/ui/UiService.h"

namespace engine {

void EventSystem::Awake() {
    GetWorld().GetService<UiService>().AddEventSystem(*this);
}

void EventSystem::OnDestroy() {
    if (UiService* ui = GetWorld().FindService<UiService>()) ui->RemoveEventSystem(*this);
}

void EventSystem::Describe(TypeBuilder<EventSystem>& t) {
    t.OnePerObject();
    t.Field("dragThreshold", &EventSystem::dragThreshold);
}

}  // namespace engine
