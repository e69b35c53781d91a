/*
 * Raises pickEvent with the whole per-language list, and registers the members with the type
 * builder, including CallPickEvent although it is protected.
 */
#include "game/minigames/colouring/PickObject.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tumbalo::NewClass::ColorMiniGame {

void PickObject::CallPickEvent() {
    pickEvent.Invoke(colorsData);
}

void PickObject::Describe(engine::TypeBuilder<PickObject>& t) {
    t.Field("colorsData", &PickObject::colorsData)
        .Field("pickEvent", &PickObject::pickEvent)
        .Property("ColorsData", &PickObject::ColorsData, &PickObject::SetColorsData)
        .Operation("CallPickEvent", &PickObject::CallPickEvent);
}

}  // namespace Tumbalo::NewClass::ColorMiniGame
