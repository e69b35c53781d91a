/*
 * Enters the animator, its clip records and the property enum in the type registry, under the
 * names given as strings.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorClip.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void RegisterAnimTypes() {
    // These strings stand apart from the C++ names: renaming an enumerator does not change them,
    // while changing a string breaks data that uses it.
    TypeRegistry::Enum<AnimatorProperty>("engine::AnimatorProperty")
        .Value("LocalPosition", AnimatorProperty::LocalPosition)
        .Value("LocalScale", AnimatorProperty::LocalScale)
        .Value("LocalRotation", AnimatorProperty::LocalRotation)
        .Value("Active", AnimatorProperty::Active);
    TypeRegistry::Record<AnimatorKey>("engine::AnimatorKey");
    TypeRegistry::Record<AnimatorTrack>("engine::AnimatorTrack");
    TypeRegistry::Record<AnimatorState>("engine::AnimatorState");
    TypeRegistry::Record<AnimatorTransition>("engine::AnimatorTransition");
    TypeRegistry::Component<Animator>("engine::Animator");
}

}  // namespace engine
