/*
 * Tweens a canvas group's alpha to a given value, immediately or after a wait. The delayed path is
 * a frame task that ends in the same Fade call, so both share the missing-group check and the
 * tween setup.
 */
#include "game/animation/FadeOject.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "game/animation/Tweens.h"

namespace Tumbalo::NewClass {

void FadeOject::Awake() {
    game::Tweens(*this).Initialize();
}

void FadeOject::Fade(float value, float time) {
    engine::CanvasGroup* group = canvasGroup.Get();
    if (!group) {
        engine::Log::Warning(engine::Str("FadeOject '", GetSceneObject().Path(),
                                         "': no canvasGroup to fade; nothing changes"));
        return;
    }
    engine::TweenService& tweens = game::Tweens(*this);
    // The callbacks hold this reference rather than the component's field, so assigning another
    // canvasGroup during a fade does not redirect it.
    const engine::Ref<engine::CanvasGroup> faded = group;
    tweens.Sequence().Append(tweens.To<float>(
        *group, [faded] { return faded->Alpha(); }, [faded](float a) { faded->SetAlpha(a); }, value,
        time));
}

void FadeOject::FadeAfterTime(float value, float time, float afterTime) {
    StartTask(FadeLater(value, time, afterTime));
}

engine::FrameTask FadeOject::FadeLater(float value, float time, float afterTime) {
    co_await engine::WaitForSeconds(afterTime);
    // canvasGroup is looked up only now, so the group assigned when the wait ends is the one that
    // fades.
    Fade(value, time);
}

void FadeOject::Describe(engine::TypeBuilder<FadeOject>& t) {
    t.Field("canvasGroup", &FadeOject::canvasGroup)
        .Operation("Fade", &FadeOject::Fade)
        .Operation("FadeAfterTime", &FadeOject::FadeAfterTime);
}

}  // namespace Tumbalo::NewClass
