/*
 * Punches the object's scale as press feedback and locks a button meanwhile. Awake has to run
 * first, since it fills in the transform and, if none was set, the button. Animated then locks the
 * button, starts the punch and leaves ResetScale to run when the sequence completes. Without a
 * button the punch still plays.
 */
#include "game/animation/StressSquashAnimation.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "game/animation/Tweens.h"

namespace Tumbalo::NewClass {

void StressSquashAnimation::Awake() {
    game::Tweens(*this).Initialize();
    myTransform = GetTransform();
    // A button set beforehand is kept, so the locked button may belong to another object than the
    // one punched.
    if (!button) button = GetComponent<engine::Button>();
}

void StressSquashAnimation::Animated() {
    engine::Transform* squashed = myTransform.Get();
    if (!squashed) {
        engine::Log::Warning(engine::Str("StressSquashAnimation '", GetSceneObject().Path(),
                                         "': Animated before the object was created; nothing "
                                         "plays"));
        return;
    }
    engine::TweenService& tweens = game::Tweens(*this);
    s = tweens.Sequence();
    // Within this class only ResetScale lifts the lock, so with noReset the button stays locked
    // after the punch until other code unlocks it.
    if (engine::Button* locked = button.Get()) locked->SetInteractable(false);
    s.Append(tweens.PunchScale(*squashed, punch, duration, vibrato, elasticy))
        .OnComplete(*this, [this] { ResetScale(); });
}

void StressSquashAnimation::ResetScale() {
    if (noReset) return;
    if (engine::Button* unlocked = button.Get()) unlocked->SetInteractable(true);
}

void StressSquashAnimation::Describe(engine::TypeBuilder<StressSquashAnimation>& t) {
    using S = StressSquashAnimation;
    t.Field("punch", &S::punch)
        .Field("duration", &S::duration)
        .Field("elasticy", &S::elasticy)
        .Field("vibrato", &S::vibrato)
        .Field("button", &S::button)
        .Field("noReset", &S::noReset)
        .Field("myTransform", &S::myTransform)
        .State("s", &S::s)
        .Operation("Animated", &S::Animated)
        .Operation("ResetScale", &S::ResetScale);
}

}  // namespace Tumbalo::NewClass
