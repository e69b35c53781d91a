#pragma once

#include <string>
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/tween/Ease.h"

namespace engine {

template <class T>
class TypeBuilder;
class SceneObject;

// What a track of a clip animates on its target object.
enum class AnimatorProperty { LocalPosition, LocalScale, LocalRotation, Active };

// A value at a time of a clip (seconds from the clip's start). Rotations are Euler angles in
// degrees, played as written (a key of 360 after 0 turns all the way round); for Active, x not
// 0 means active.
struct AnimatorKey {
    float time = 0.0f;
    Vector3 value;
    static void Describe(TypeBuilder<AnimatorKey>& t);
};

// One property of one object over the clip: the object is found by its path from the
// animator's object ("" is that object itself); `ease` shapes every step between two keys.
struct AnimatorTrack {
    std::string path;
    AnimatorProperty property = AnimatorProperty::LocalPosition;
    Ease ease = Ease::Linear;
    std::vector<AnimatorKey> keys;
    static void Describe(TypeBuilder<AnimatorTrack>& t);

    float Length() const;
    // The track's value at `time`: the first key's value before it, the last key's after it.
    Vector3 ValueAt(float time) const;
    // Writes the value at `time` on the target.
    void Apply(SceneObject& target, float time) const;
};

// A state of an animator and the clip it plays while in it. A looping clip repeats until the
// state is left; a clip that ends enters `next` when it names a state.
struct AnimatorState {
    std::string name;
    std::vector<AnimatorTrack> tracks;
    bool loop = false;
    float length = 0.0f;  // 0: as long as its longest track
    std::string next;
    static void Describe(TypeBuilder<AnimatorState>& t);

    float ClipLength() const;
};

// Leaves `from` (empty or "Any": whatever state it is in) for `to` when `trigger` is set, and
// uses the trigger up.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::string trigger;
    bool canTransitionToSelf = true;  // for transitions from any state
    static void Describe(TypeBuilder<AnimatorTransition>& t);

    bool LeavesFrom(const std::string& state) const;
};

}  // namespace engine
