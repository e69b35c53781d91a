#pragma once

#include <string>

#include "engine/events/ConfigurableEvent.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Quirlo::NewClass::Utils::Events {

// A drop zone: raises its events when an object labelled with `tagName` enters or leaves its 2D
// trigger. Every labelled object that enters becomes `other`, matching or not, so a forwarded
// entry (PasiveCollider) reaches the last labelled arrival. The notices come even while the
// component is disabled; only deactivating the object stops them.
class EventCollisionCustomTag : public engine::SceneComponent {
public:
    engine::ConfigurableEvent<> EnterEnventTrigger;
    engine::ConfigurableEvent<> ExitEnventTrigger;
    std::string tagName;
    engine::Ref<engine::Collider2D> other;

    const std::string& TagName() const { return tagName; }
    void SetTagName(std::string value) { tagName = std::move(value); }
    engine::Ref<engine::Collider2D> Other() const { return other; }
    void SetOther(engine::Ref<engine::Collider2D> value) { other = value; }

    static void Describe(engine::TypeBuilder<EventCollisionCustomTag>& t);

protected:
    void OnTriggerEnter2D(engine::Collider2D& collider) override;
    void OnTriggerExit2D(engine::Collider2D& collider) override;
};

}  // namespace Quirlo::NewClass::Utils::Events
