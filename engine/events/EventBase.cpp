/*
 * Runs the calls bound to events and stops chains of events that raise one another without end. A
 * Nesting guard counts the invocations in progress in one shared state, and InvokeBindings records
 * each bound call there while it runs. When the count passes kMaxNesting, ReportLoop reads the
 * recorded calls to name the event and the loop. From then on bound calls are skipped until the
 * outermost invocation returns.
 */
#include "engine/events/EventBase.h"

#include <array>
#include <string>
#include <vector>

#include "engine/base/Diagnostics.h"
#include "engine/base/Text.h"
#include "engine/events/EventFields.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// A bound call in progress: what the loop diagnostic names.
struct CallInProgress {
    const EventBinding* binding;
    Object* instance;  // the object or component called
};

// The depth also counts events whose work is done by listeners added in code, while calls holds
// bound calls only, so the two can differ in number.
struct NestingState {
    int depth = 0;
    bool stopped = false;  // the bound was reached: the chain does nothing until it unwinds
    std::vector<CallInProgress> calls;
};

// One state for all events, so that a chain passing through several different events is counted as
// one.
NestingState& State() {
    static NestingState state;
    return state;
}

std::string Describe(const CallInProgress& call) {
    // The target is looked up again here, since the call may have destroyed it while running.
    const SceneObject* object = dynamic_cast<const SceneObject*>(call.binding->target.Get());
    std::string text = object ? object->Path() : std::string("(gone)");
    text += ' ';
    if (call.binding->component) text += call.binding->component->Name() + ".";
    return text + call.binding->operation->name;
}

// Arguments are left out of the comparison, so a loop that passes a different value on each turn
// is still recognised.
bool SameCall(const CallInProgress& a, const CallInProgress& b) {
    return a.instance == b.instance && a.binding->operation == b.binding->operation;
}

// The event's field on the component that raised it (the innermost call, or one further out):
// found by address, or by the bound calls a copy of the event shares.
bool FindField(const EventBase& event, Object& instance, std::string& field) {
    const TypeInfo* type = TypeRegistry::Find(std::type_index(typeid(instance)));
    if (!type) return false;
    bool found = false;
    ForEachEventField(instance, *type, [&](const std::string& path, EventBase& candidate) {
        // SetBindings allocates a new list each time, so equal addresses mean one shared list.
        // Both must have bindings, because two events without a list would otherwise match on
        // their null addresses.
        const bool same =
            &candidate == &event || (event.HasBindings() && candidate.HasBindings() &&
                                     candidate.Bindings().data() == event.Bindings().data());
        // The walk cannot be ended early, so the first match is kept and later ones are ignored.
        if (same && !found) {
            field = type->Name() + "." + path;
            found = true;
        }
    });
    return found;
}

void ReportLoop(const EventBase& event) {
    const std::vector<CallInProgress>& calls = State().calls;
    World* world = World::Current();
    Diagnostic d;
    std::string eventName = "an event raised by code";
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
        std::string field;
        if (!FindField(event, *it->instance, field)) continue;
        if (const SceneObject* object = SceneObjectOf(it->instance)) {
            d.objectPath = object->Path();
            if (object->GetScene()) d.file = object->GetScene()->File();
            world = &object->GetWorld();
        }
        // Only the first dot separates the type from the path, which may hold dots itself:
        // "T.SequenceEvents[0].EventTrigger" gives component "T" and field
        // "SequenceEvents[0].EventTrigger".
        const auto dot = field.find('.');
        d.component = field.substr(0, dot);
        d.field = field.substr(dot + 1);
        eventName.clear();
        break;
    }
    // The loop: the calls since the innermost one was last made.
    std::size_t from = calls.size() > 8 ? calls.size() - 8 : 0;
    // Searches backwards for the last time the innermost call was made; what follows is one turn.
    // With calls A B C B C, index 4 matches index 2, so from is 3 and the loop reads B > C.
    // Without a repeat, up to the last eight calls are listed.
    if (!calls.empty())
        for (std::size_t i = calls.size() - 1; i-- > 0;)
            if (SameCall(calls[i], calls.back())) {
                from = i + 1;
                break;
            }
    std::string loop;
    for (std::size_t i = from; i < calls.size(); ++i)
        loop += (loop.empty() ? "" : " > ") + Describe(calls[i]);
    d.message = Str(eventName, eventName.empty() ? "" : ": ", "events nested ",
                    EventBase::kMaxNesting, " deep, so the chain stops here",
                    loop.empty() ? std::string(" (through listeners added by code)")
                                 : Str("; the loop: ", loop));
    if (world) world->GetDiagnostics().AddOnce(std::move(d));
}

}  // namespace

EventBase::Nesting::Nesting(const EventBase& event) {
    NestingState& s = State();
    // Counted even when the chain has stopped, because the destructor takes one off in every case.
    // With a bound of 64, the 65th nested invocation is the first refused and the one that
    // reports.
    ++s.depth;
    if (s.stopped) {
        entered = false;
    } else if (s.depth > kMaxNesting) {
        s.stopped = true;
        entered = false;
        ReportLoop(event);
    }
}

EventBase::Nesting::~Nesting() {
    NestingState& s = State();
    // The flag is cleared only at depth zero. If it were cleared sooner, each level could go on
    // with its next call while unwinding and climb to the bound again.
    if (--s.depth == 0) s.stopped = false;
}

void EventBase::SetBindings(std::vector<EventBinding> list) {
    bindings = std::make_shared<const std::vector<EventBinding>>(std::move(list));
}

// Copies the whole list for each addition, since a run in progress or a copied event may hold the
// current one. SetBindings is cheaper for adding many at once.
void EventBase::AddBinding(EventBinding binding) {
    auto copy = bindings ? std::vector<EventBinding>(*bindings) : std::vector<EventBinding>();
    copy.push_back(std::move(binding));
    SetBindings(std::move(copy));
}

void EventBase::InvokeBindings(const BindingList& snapshot, std::span<const Value> eventArguments) {
    if (!snapshot) return;
    for (const EventBinding& b : *snapshot) {
        // A call earlier in this list may have reached the bound, in which case the rest are
        // dropped too.
        if (State().stopped) return;
        Object* target = b.target.Get();
        if (!target || !b.operation) continue;
        Object* instance = target;
        if (b.component) {
            auto* sceneObject = dynamic_cast<SceneObject*>(target);
            instance = sceneObject ? sceneObject->GetComponent(*b.component) : nullptr;
            if (!instance) continue;
        }
        std::vector<Value> arguments;
        arguments.reserve(b.arguments.size());
        for (const BindingArgument& a : b.arguments) {
            // Event arguments count from 0: for an event with one argument, `$0` passes it, while
            // `$1` is out of range and passes an empty Value, so the operation still gets as many
            // arguments as were bound.
            if (a.eventArgument < 0)
                arguments.push_back(a.literal);
            else if (static_cast<std::size_t>(a.eventArgument) < eventArguments.size())
                arguments.push_back(eventArguments[static_cast<std::size_t>(a.eventArgument)]);
            else
                arguments.emplace_back();
        }
        // The pointer to the binding stays good during the call, even if the event is rebound or
        // destroyed, because the caller's snapshot keeps the list alive.
        State().calls.push_back({&b, instance});
        b.operation->Invoke(*instance, arguments);
        State().calls.pop_back();
    }
}

}  // namespace engine
