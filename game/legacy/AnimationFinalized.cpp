/*
 * Exposes an event and the operation that raises it, so an animation's end can be wired in scene
 * data.
 */
#include "game/legacy/AnimationFinalized.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tumbalo::OldClass {

void AnimationFinalized::Describe(engine::TypeBuilder<AnimationFinalized>& t) {
    t.Field("AnimationFinished", &AnimationFinalized::AnimationFinished)
        .Operation("AnimationFinish", &AnimationFinalized::AnimationFinish);
}

}  // namespace Tumbalo::OldClass
