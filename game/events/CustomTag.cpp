/*
 * Registers the label both as a plain field and as a property that goes through its accessors.
 */
#include "game/events/CustomTag.h"

#include "engine/reflect/TypeBuilder.h"

namespace Quirlo::NewClass::Utils::Tags {

void CustomTag::Describe(engine::TypeBuilder<CustomTag>& t) {
    t.Field("tagName", &CustomTag::tagName)
        .Property("TagName", &CustomTag::TagName, &CustomTag::SetTagName);
}

}  // namespace Quirlo::NewClass::Utils::Tags
