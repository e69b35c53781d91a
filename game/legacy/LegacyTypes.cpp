#include "game/legacy/LegacyTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/legacy/AnimationEventTrigger.h"
#include "game/legacy/AnimationFinalized.h"
#include "game/legacy/EventCondition.h"
#include "game/legacy/EventInitialize.h"
#include "game/legacy/EventTrigger.h"

namespace game {

void RegisterLegacyTypes() {
    using engine::TypeRegistry;
    namespace oc = Tumbalo::OldClass;
    TypeRegistry::Component<oc::EventInitialize>("Tumbalo::OldClass::EventInitialize");
    TypeRegistry::Component<oc::EventCondition>("Tumbalo::OldClass::EventCondition");
    TypeRegistry::Component<oc::EventTrigger>("Tumbalo::OldClass::EventTrigger");
    TypeRegistry::Component<oc::AnimationEventTrigger>("Tumbalo::OldClass::AnimationEventTrigger");
    TypeRegistry::Component<oc::AnimationFinalized>("Tumbalo::OldClass::AnimationFinalized");
}

}  // namespace game
