#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimatorClip.h"
#include "engine/scene/SceneComponent.h"
#include "engine/tween/TweenSequence.h"

namespace engine {

template <class T>
class TypeBuilder;

// A small state machine of authored clips driven by named triggers. Each state plays its clip
// (tracks of transform values and activation of objects below the animator) through the tween
// service. A trigger stays set until a transition from the current state uses it up, or it is
// reset; transitions are looked at when a trigger is set and whenever a state is entered.
//
// When activated the animator enters its default state (the first state when none is named);
// when deactivated its clip stops where it is. Triggers set meanwhile wait for it.
class Animator : public SceneComponent {
public:
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    void SetTrigger(std::string name);
    void ResetTrigger(std::string name);
    // Enters a state directly, whatever the transitions say.
    void Play(std::string stateName);

    const std::string& CurrentState() const { return currentState; }
    bool IsTriggerSet(const std::string& name) const;
    // The clip of the current state, while it plays.
    const TweenSequence& Clip() const { return clip; }

    static void Describe(TypeBuilder<Animator>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Enter(const std::string& stateName);
    void FollowTransitions();
    void ClipEnded();

    std::string currentState;
    std::vector<std::string> triggers;
    TweenSequence clip;
    bool following = false;
};

}  // namespace engine
