/*
 * Flips a two-picture button when touched: the picture now shown decides which sprite comes next
 * and which event is raised. No flag is stored, so code elsewhere that changes the image's sprite
 * also changes what the next touch does.
 */
#include "game/menus/OptionButton.h"

#include "engine/assets/Sprite.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"

namespace Tumbalo::NewClass {

void OptionButton::Touched() {
    engine::Image* image = imageButton.Get();
    if (!image) {
        // Without its picture the button has no state to keep.
        engine::Log::Warning(engine::Str("OptionButton on '", GetSceneObject().Path(),
                                         "': no imageButton, so the touch does nothing"));
        return;
    }
    // The first test keeps an unset enableSprite from matching an image without a sprite, which
    // would read as on.
    const bool on = enableSprite && image->Sprite() == enableSprite.Get();
    if (on) {
        image->SetSprite(disableSprite);
        disable.Invoke();
    } else {
        image->SetSprite(enableSprite);
        enable.Invoke();
    }
}

void OptionButton::Describe(engine::TypeBuilder<OptionButton>& t) {
    using O = OptionButton;
    t.Field("imageButton", &O::imageButton)
        .Field("enableSprite", &O::enableSprite)
        .Field("disableSprite", &O::disableSprite)
        .Field("enable", &O::enable)
        .Field("disable", &O::disable)
        .Operation("Touched", &O::Touched);
}

}  // namespace Tumbalo::NewClass
