/*
 * Filters 2D trigger contacts by the CustomTag on the collider's object and raises the enter or
 * exit event when its label equals tagName. Objects without a CustomTag are ignored both ways.
 */
#include "game/events/EventCollisionCustomTag.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/events/CustomTag.h"

namespace Quirlo::NewClass::Utils::Events {

using Quirlo::NewClass::Utils::Tags::CustomTag;

// Only the entering object's own label counts, not one on its parents.
void EventCollisionCustomTag::OnTriggerEnter2D(engine::Collider2D& collider) {
    const CustomTag* tag = collider.GetSceneObject().GetComponent<CustomTag>();
    if (!tag) return;
    // Stored before the event is raised, so a listener that reads other gets the object that has
    // just entered. With tagName A, an arrival labelled B replaces other but raises nothing.
    other = collider;
    if (tag->tagName == tagName) EnterEnventTrigger.Invoke();
}

void EventCollisionCustomTag::OnTriggerExit2D(engine::Collider2D& collider) {
    // Leaving does not touch other, which goes on naming the last labelled arrival.
    const CustomTag* tag = collider.GetSceneObject().GetComponent<CustomTag>();
    if (tag && tag->tagName == tagName) ExitEnventTrigger.Invoke();
}

void EventCollisionCustomTag::Describe(engine::TypeBuilder<EventCollisionCustomTag>& t) {
    using E = EventCollisionCustomTag;
    t.Field("EnterEnventTrigger", &E::EnterEnventTrigger)
        .Field("ExitEnventTrigger", &E::ExitEnventTrigger)
        .Field("tagName", &E::tagName)
        .Field("other", &E::other)
        .Property("TagName", &E::TagName, &E::SetTagName)
        .Property("Other", &E::Other, &E::SetOther);
}

}  // namespace Quirlo::NewClass::Utils::Events
