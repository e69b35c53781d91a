/*
 * Runs the animator's state machine. Enabling, Play and SetTrigger all lead to FollowTransitions,
 * which takes matching transitions until none is left, and Enter swaps the running clip for the
 * new state's. Enter builds the clip as one tween sequence with a tween per track, and a clip that
 * does not loop calls ClipEnded, which moves on to the next state. The current state, the set
 * triggers and the clip handle are shared by all these steps.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <memory>

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenService.h"

namespace engine {

void Animator::Describe(TypeBuilder<Animator>& t) {
    t.OnePerObject();
    t.Field("defaultState", &Animator::defaultState)
        .Field("states", &Animator::states)
        .Field("transitions", &Animator::transitions)
        .Operation("SetTrigger", &Animator::SetTrigger)
        .Operation("ResetTrigger", &Animator::ResetTrigger)
        .Operation("Play", &Animator::Play);
}

void Animator::SetTrigger(std::string name) {
    // A trigger is held once: setting it twice before it is used still allows only one transition.
    if (!IsTriggerSet(name)) triggers.push_back(std::move(name));
    FollowTransitions();
}

void Animator::ResetTrigger(std::string name) {
    std::erase(triggers, name);
}

bool Animator::IsTriggerSet(const std::string& name) const {
    return std::find(triggers.begin(), triggers.end(), name) != triggers.end();
}

void Animator::Play(std::string stateName) {
    // Unlike a trigger, a Play made while inactive is dropped, not kept for later.
    if (!IsActiveAndEnabled()) return;
    Enter(stateName);
    FollowTransitions();
}

void Animator::OnEnable() {
    if (states.empty()) return;
    // Enabling again starts from the default state, not from the one the animator was in when
    // disabled.
    Enter(defaultState.empty() ? states.front().name : defaultState);
    FollowTransitions();
}

void Animator::OnDisable() {
    clip.Kill();
    clip = {};
}

// Each transition taken uses a trigger up, so this ends once no set trigger leads anywhere.
void Animator::FollowTransitions() {
    // A call made from inside Enter returns here; the outer loop makes another pass after each
    // Enter and so sees triggers set meanwhile.
    if (following || !IsActiveAndEnabled()) return;
    following = true;
    for (bool moved = true; moved && IsActiveAndEnabled();) {
        moved = false;
        for (const AnimatorTransition& tr : transitions) {
            if (!tr.LeavesFrom(currentState) || !IsTriggerSet(tr.trigger)) continue;
            const bool fromAny = tr.from.empty() || tr.from == "Any";
            // A skipped transition leaves its trigger set, so a later one in the list may still
            // use it.
            if (fromAny && !tr.canTransitionToSelf && tr.to == currentState) continue;
            // Used up before entering: with A to B and B to C both on "go", setting "go" once in A
            // stops at B.
            ResetTrigger(tr.trigger);
            const std::string to = tr.to;  // entering may not touch `transitions`, but be safe
            Enter(to);
            moved = true;
            break;
        }
    }
    following = false;
}

void Animator::Enter(const std::string& stateName) {
    const auto state = std::find_if(states.begin(), states.end(),
                                    [&](const AnimatorState& s) { return s.name == stateName; });
    // The old clip is still untouched here, so an unknown name leaves the current state playing.
    if (state == states.end()) {
        Log::Warning("Animator on " + GetSceneObject().Path() + ": no state '" + stateName +
                     "'; it stays in '" + currentState + "'");
        return;
    }
    clip.Kill();
    currentState = stateName;

    auto& tweens = GetWorld().GetService<TweenService>();
    const float length = state->ClipLength();
    clip = tweens.Sequence().SetGuard(*this);
    for (const AnimatorTrack& track : state->tracks) {
        SceneObject* target = GetSceneObject().FindChild(track.path);
        if (!target) {
            Log::Warning("Animator on " + GetSceneObject().Path() + ", state '" + stateName +
                         "': no object '" + track.path + "' below it; the track is skipped");
            continue;
        }
        if (track.keys.empty()) continue;
        // The track plays over the whole clip: the tween's progress is the clip's time.
        auto keys = std::make_shared<const AnimatorTrack>(track);
        // The target may be destroyed while the clip plays, so the setter holds a Ref and checks
        // it on each call.
        Ref<SceneObject> object(target);
        // The tween runs linearly from 0 to 1, so in a 2 s clip a share of 0.25 reads the keys at
        // 0.5 s. The track's own ease is applied between keys, in ValueAt.
        clip.Insert(0.0f, tweens
                              .To<float>(
                                  *target, [] { return 0.0f; },
                                  [keys, object, length](float share) {
                                      if (SceneObject* o = object.Get())
                                          keys->Apply(*o, share * length);
                                  },
                                  1.0f, length)
                              .SetEase(Ease::Linear));
    }
    // Makes the clip last its full length even when its tracks were skipped or it has none.
    if (length > 0.0f) clip.AppendInterval(length - clip.Duration(false));
    // A looping state of zero length is handled as a clip that ends, so its next state is entered.
    if (state->loop && length > 0.0f) {
        clip.SetLoops(-1);
    } else {
        clip.OnComplete(*this, [this] { ClipEnded(); });
    }
}

void Animator::ClipEnded() {
    clip = {};
    const auto state = std::find_if(states.begin(), states.end(),
                                    [&](const AnimatorState& s) { return s.name == currentState; });
    // Without a next state the animator stays in this one with no clip, waiting for a trigger.
    if (state != states.end() && !state->next.empty()) {
        Enter(state->next);
        FollowTransitions();
    }
}

}  // namespace engine
