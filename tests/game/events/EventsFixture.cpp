/*
 * Supplies the components through which scene data and tests act on each other. EventLog turns
 * calls into text lines, all through Note, and FrameScript invokes bound calls at chosen frames.
 * CallOperation goes the other way and lets a test call an operation by its registered name.
 * RegisterEventsTestTypes has to run before a scene that names these types is loaded.
 */
#include "tests/game/events/EventsFixture.h"

#include <typeindex>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"

namespace test {

void EventLog::Note(const std::string& what) {
    // The frame goes last, so a reader can cut it off at the '@': "tap" in frame 2 becomes
    // "tap@2".
    lines.push_back(what + "@" + std::to_string(GetTime().frameCount));
}

void EventLog::Hit(std::string label) {
    Note(label);
}

void EventLog::Flag(std::string label, bool value) {
    Note(label + "=" + (value ? "true" : "false"));
}

void EventLog::Named(bool value, std::string group) {
    Note(std::string("(") + (value ? "true" : "false") + "," + group + ")");
}

void EventLog::Carried(std::string label, engine::Ref<engine::SceneObject> object) {
    Note(label + ":" + (object ? object->Name() : std::string("none")));
}

void EventLog::Tasks() {
    Note("tasks=" + std::to_string(GetWorld().Tasks().Count()));
}

void EventLog::Describe(engine::TypeBuilder<EventLog>& t) {
    t.Operation("Hit", &EventLog::Hit)
        .Operation("Flag", &EventLog::Flag)
        .Operation("Named", &EventLog::Named)
        .Operation("Carried", &EventLog::Carried)
        .Operation("Tasks", &EventLog::Tasks);
}

void Cue::Describe(engine::TypeBuilder<Cue>& t) {
    t.Field("frame", &Cue::frame).Field("call", &Cue::call);
}

void FrameScript::Update() {
    const auto frame = GetTime().frameCount;
    // Frames are compared for equality, so a cue whose frame passed while this component was not
    // updated is dropped, not played late.
    for (const Cue& cue : cues)
        if (cue.frame == frame) cue.call.Invoke();
}

void FrameScript::Describe(engine::TypeBuilder<FrameScript>& t) {
    t.Field("cues", &FrameScript::cues);
}

void RegisterEventsTestTypes() {
    engine::TypeRegistry::Component<EventLog>("Test::EventLog");
    engine::TypeRegistry::Record<Cue>("Test::Cue");
    engine::TypeRegistry::Component<FrameScript>("Test::FrameScript");
}

bool CallOperation(engine::SceneComponent& component, std::string_view operation,
                   std::vector<engine::Value> arguments) {
    // typeid on a reference to a polymorphic object gives its actual class, so operations of the
    // derived component are found through the base reference.
    const engine::TypeInfo* type = engine::TypeRegistry::Find(std::type_index(typeid(component)));
    // The number of arguments is part of the lookup, so a name called with the wrong count finds
    // nothing and gives false.
    const engine::OperationInfo* op =
        type ? type->FindOperation(operation, static_cast<int>(arguments.size())) : nullptr;
    return op && op->Invoke(component, arguments);
}

}  // namespace test
