/*
 * Describes the clip records to the type system and works out what a track shows at a given time.
 * Apply asks ValueAt for the value and writes it to the target's transform or active flag. The
 * length methods find how long a clip must run to reach its last key.
 */
#include "engine/anim/AnimatorClip.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

void AnimatorKey::Describe(TypeBuilder<AnimatorKey>& t) {
    t.Field("time", &AnimatorKey::time).Field("value", &AnimatorKey::value);
}

void AnimatorTrack::Describe(TypeBuilder<AnimatorTrack>& t) {
    t.Field("path", &AnimatorTrack::path)
        .Field("property", &AnimatorTrack::property)
        .Field("ease", &AnimatorTrack::ease)
        .Field("keys", &AnimatorTrack::keys);
}

void AnimatorState::Describe(TypeBuilder<AnimatorState>& t) {
    t.Field("name", &AnimatorState::name)
        .Field("tracks", &AnimatorState::tracks)
        .Field("loop", &AnimatorState::loop)
        .Field("length", &AnimatorState::length)
        .Field("next", &AnimatorState::next);
}

void AnimatorTransition::Describe(TypeBuilder<AnimatorTransition>& t) {
    t.Field("from", &AnimatorTransition::from)
        .Field("to", &AnimatorTransition::to)
        .Field("trigger", &AnimatorTransition::trigger)
        .Field("canTransitionToSelf", &AnimatorTransition::canTransitionToSelf);
}

float AnimatorTrack::Length() const {
    float length = 0.0f;
    for (const AnimatorKey& k : keys)
        length = std::max(length, k.time);
    return length;
}

Vector3 AnimatorTrack::ValueAt(float time) const {
    // Keys are read in time order whatever order the data wrote them in.
    const AnimatorKey* before = nullptr;
    const AnimatorKey* after = nullptr;
    for (const AnimatorKey& k : keys) {
        // Of keys at the same time, the last written wins here and the first written wins below.
        // Keys at 0, 1 and 1 thus move towards the second and jump to the third at time 1.
        if (k.time <= time && (!before || k.time >= before->time)) before = &k;
        if (k.time > time && (!after || k.time < after->time)) after = &k;
    }
    // Before the earliest key its value holds; a track without keys gives a zero vector.
    if (!before) return after ? after->value : Vector3{};
    // Activation cannot be blended, so it keeps the earlier key's value until the next key's time
    // is reached.
    if (!after || property == AnimatorProperty::Active) return before->value;
    // The divisor is above zero, since after lies later than time and before does not. Keys at 1
    // and 3 read at 1.5 give a share of 0.25.
    const float share = (time - before->time) / (after->time - before->time);
    return Vector3::Lerp(before->value, after->value, EaseValue(ease, share));
}

void AnimatorTrack::Apply(SceneObject& target, float time) const {
    // Without this, an empty scale track would write a scale of zero.
    if (keys.empty()) return;
    const Vector3 v = ValueAt(time);
    Transform& t = target.GetTransform();
    switch (property) {
        case AnimatorProperty::LocalPosition:
            t.SetLocalPosition(v);
            break;
        case AnimatorProperty::LocalScale:
            t.SetLocalScale(v);
            break;
        case AnimatorProperty::LocalRotation:
            t.SetLocalEulerAngles(v);
            break;
        case AnimatorProperty::Active:
            target.SetActive(v.x != 0.0f);
            break;
    }
}

float AnimatorState::ClipLength() const {
    // The authored length can only extend the clip: 1 with a last key at 2.5 gives 2.5, and 4
    // gives 4.
    float clip = length;
    for (const AnimatorTrack& track : tracks)
        clip = std::max(clip, track.Length());
    return clip;
}

bool AnimatorTransition::LeavesFrom(const std::string& state) const {
    return from.empty() || from == "Any" || from == state;
}

}  // namespace engine
