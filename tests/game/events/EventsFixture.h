#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/events/ConfigurableEvent.h"
#include "engine/reflect/Value.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "engine/scene/SceneObject.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace test {

// Notes what scene data calls on it as "label@frame", so a test sees what came and when.
class EventLog : public engine::SceneComponent {
public:
    std::vector<std::string> lines;

    void Hit(std::string label);
    void Flag(std::string label, bool value);
    void Named(bool value, std::string group);
    // "label:Name" of an object an event carried ("label:none" when it carried nothing).
    void Carried(std::string label, engine::Ref<engine::SceneObject> object);
    // How many frame tasks the world runs: shows whether a runner is still going.
    void Tasks();

    static void Describe(engine::TypeBuilder<EventLog>& t);

private:
    void Note(const std::string& what);
};

// One cue of a FrameScript: calls bound in scene data, made in the Update of frame `frame`.
struct Cue {
    int frame = 0;
    engine::ConfigurableEvent<> call;
    static void Describe(engine::TypeBuilder<Cue>& t);
};

// Plays its cues, each in the Update of its frame, in authored order: scene data acting on the
// components under test at exact frames.
class FrameScript : public engine::SceneComponent {
public:
    std::vector<Cue> cues;
    static void Describe(engine::TypeBuilder<FrameScript>& t);

protected:
    void Update() override;
};

void RegisterEventsTestTypes();

// Calls a registered operation by its scene-data name, as a binding would. False when the
// component's type has no such operation.
bool CallOperation(engine::SceneComponent& component, std::string_view operation,
                   std::vector<engine::Value> arguments = {});

}  // namespace test
