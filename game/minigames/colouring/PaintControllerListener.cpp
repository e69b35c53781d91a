/*
 * Forwards a picked colour to a PaintController that is looked up once, in Awake. SetDataEvent
 * stands apart from that path: CallSetDataEvent raises it without touching the controller.
 */
#include "game/minigames/colouring/PaintControllerListener.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/content/ColorData.h"
#include "game/minigames/colouring/PaintController.h"

namespace Tumbalo::NewClass::ColorMiniGame {

void PaintControllerListener::Awake() {
    // Replaces whatever the field held before. The search is not repeated here, so a controller
    // created later is not picked up.
    colorController = GetWorld().FindFirstObjectByType<PaintController>();
}

void PaintControllerListener::GetColorData(std::vector<engine::Ref<ColorData>> colorData) {
    if (PaintController* controller = colorController.Get())
        controller->GetColorData(std::move(colorData));
}

void PaintControllerListener::CallSetDataEvent() {
    SetDataEvent.Invoke();
}

void PaintControllerListener::Describe(engine::TypeBuilder<PaintControllerListener>& t) {
    using L = PaintControllerListener;
    t.Field("colorController", &L::colorController)
        .Field("SetDataEvent", &L::SetDataEvent)
        .Operation("GetColorData", &L::GetColorData)
        .Operation("CallSetDataEvent", &L::CallSetDataEvent);
}

}  // namespace Tumbalo::NewClass::ColorMiniGame
