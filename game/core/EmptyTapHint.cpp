/*
 * Subscribes to the UI's presses on nothing while enabled and turns each into HintEvent unless a
 * voice clip is playing.
 */
#include "game/core/EmptyTapHint.h"

#include "engine/audio/AudioService.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "engine/ui/UiService.h"

namespace Tumbalo::NewClass {

void EmptyTapHint::OnEnable() {
    // A nonzero id means a subscription is held; a second one would answer each press twice and
    // lose the first id.
    if (listener) return;
    listener = GetWorld().GetService<engine::UiService>().AddPressedNothingListener(
        [this](engine::Vector2) { CallHintEvent(); });
}

void EmptyTapHint::OnDisable() {
    // The UI may already be gone when the world is taken down.
    if (engine::UiService* ui = GetWorld().FindService<engine::UiService>())
        ui->RemovePressedNothingListener(listener);
    // Zero lets the next OnEnable subscribe again.
    listener = 0;
}

// Scene data can call this too, and the voice check applies there as well.
void EmptyTapHint::CallHintEvent() {
    if (GetWorld().GetService<engine::AudioService>().IsPlayingUnder(voicePrefix)) return;
    HintEvent.Invoke();
}

void EmptyTapHint::Describe(engine::TypeBuilder<EmptyTapHint>& t) {
    t.Field("voicePrefix", &EmptyTapHint::voicePrefix)
        .Field("HintEvent", &EmptyTapHint::HintEvent)
        .Operation("CallHintEvent", &EmptyTapHint::CallHintEvent)
        .Raises({"HintEvent"});
}

}  // namespace Tumbalo::NewClass
