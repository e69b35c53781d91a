#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/reflect/Value.h"
#include "engine/scene/Ref.h"

namespace engine {

class Object;
class TypeInfo;
struct OperationInfo;

// One argument of a bound call: a literal from scene data, or the event's own argument `$n`.
struct BindingArgument {
    int eventArgument = -1;  // n of `$n`; -1 for a literal
    Value literal;
};

// A call bound in scene data: a target object, optionally one of its components by type, and a
// registered operation (or property setter) with its arguments.
struct EventBinding {
    Ref<Object> target;
    const TypeInfo* component = nullptr;  // empty: call the target object itself
    const OperationInfo* operation = nullptr;
    std::vector<BindingArgument> arguments;
};

// The untyped part of every ConfigurableEvent: the calls bound in scene data.
class EventBase {
public:
    virtual ~EventBase() = default;

    std::span<const EventBinding> Bindings() const {
        return bindings ? std::span<const EventBinding>(*bindings)
                        : std::span<const EventBinding>();
    }
    void SetBindings(std::vector<EventBinding> list);
    void AddBinding(EventBinding binding);
    bool HasBindings() const { return bindings && !bindings->empty(); }
    // Takes the other event's bound calls (not its run-time listeners), as a copy of an object
    // does.
    void CopyBindingsFrom(const EventBase& other) { bindings = other.bindings; }

    // Events raised from inside events, deeper than any authored chain goes: a binding that
    // reaches its own event would otherwise recurse until the stack overflows.
    static constexpr int kMaxNesting = 64;

protected:
    // Held by each invocation while it runs. Past kMaxNesting the chain stops: this and every
    // event raised until the outermost invocation returns do nothing, and one diagnostic names
    // the event and the calls of the loop.
    class Nesting {
    public:
        explicit Nesting(const EventBase& event);
        ~Nesting();
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;
        bool Entered() const { return entered; }

    private:
        bool entered = true;
    };

    EventBase() = default;
    EventBase(const EventBase&) = default;
    EventBase& operator=(const EventBase&) = default;

    using BindingList = std::shared_ptr<const std::vector<EventBinding>>;
    BindingList BindingsSnapshot() const { return bindings; }
    // Runs the bound calls in order; a call whose target is gone is skipped. Static, so that a
    // call which destroys the event's owner cannot pull the event out from under the run.
    static void InvokeBindings(const BindingList& list, std::span<const Value> eventArguments);

private:
    // Shared and never changed in place, so a call that rebinds the event while it runs does
    // not disturb the run in progress.
    std::shared_ptr<const std::vector<EventBinding>> bindings;
};

}  // namespace engine
