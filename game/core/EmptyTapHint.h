#pragma once

#include <string>

#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Tumbalo::NewClass {

// Answers a press that lands on nothing (no raycast target of the UI, no collider): a child who
// taps the sky instead of a tile is told what to do. Scene data binds HintEvent to the screen's
// instruction (its title or question voice, said again in the current language) and, if it
// likes, to a hint on what to touch. While a voice speaks anywhere (a clip under `voicePrefix`:
// the instruction said a moment ago, a tile's word, the praise) the screen is already telling
// the child and nothing is raised, so a child hammering the screen hears the instruction once,
// and never over another voice. Listens while enabled and active.
class EmptyTapHint : public engine::SceneComponent {
public:
    std::string voicePrefix = "voice/";
    engine::ConfigurableEvent<> HintEvent;

    // What a press on nothing does: HintEvent, unless a voice is speaking.
    void CallHintEvent();

    static void Describe(engine::TypeBuilder<EmptyTapHint>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int listener = 0;
};

}  // namespace Tumbalo::NewClass
