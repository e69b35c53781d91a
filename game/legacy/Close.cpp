/*
 * Hides the settings panel after its click. Action starts CloseMenu, which gets the wait from
 * PlaySound through `timeChange`.
 */
#include "game/legacy/Close.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/legacy/ClickSound.h"

namespace Tumbalo::OldClass {

void Close::Action() {
    StartTask(CloseMenu());
}

void Close::PlaySound() {
    timeChange = PlayClickAndTime(audioSource.Get());
}

engine::FrameTask Close::CloseMenu() {
    PlaySound();
    // With sounds off or no source, `timeChange` is 0 and the panel closes without waiting.
    if (timeChange > 0.0f) co_await engine::WaitForSeconds(timeChange);
    if (engine::SceneObject* panel = menuConfiguration.Get()) panel->SetActive(false);
}

void Close::Describe(engine::TypeBuilder<Close>& t) {
    t.Field("menuConfiguration", &Close::menuConfiguration)
        .Field("audioSource", &Close::audioSource)
        .Field("timeChange", &Close::timeChange)
        .Operation("Action", &Close::Action)
        .Operation("PlaySound", &Close::PlaySound);
}

}  // namespace Tumbalo::OldClass
