#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/events/EventBase.h"
#include "engine/reflect/Value.h"
#include "engine/reflect/ValueType.h"

namespace engine {

// An ordered list of calls: those bound in scene data, then those added by code at run time (in
// the order added). Invoke runs them in that order; a call whose target was destroyed is
// skipped. Listeners may add listeners, destroy objects or invoke the event again while it
// runs: a run calls the listeners present when it started.
template <class... Args>
class ConfigurableEvent : public EventBase {
public:
    using Listener = std::function<void(Args...)>;

    void Invoke(Args... args) const {
        const Nesting nesting(*this);
        if (!nesting.Entered()) return;
        // Both lists are taken before anything runs: a call may replace or destroy this event.
        const BindingList bound = BindingsSnapshot();
        const auto snapshot = listeners;
        if (bound && !bound->empty()) {
            const Value values[sizeof...(Args) + 1] = {ToValue(args)..., Value{}};
            InvokeBindings(bound, std::span<const Value>(values, sizeof...(Args)));
        }
        if (!snapshot) return;
        for (const Entry& entry : *snapshot)
            if (entry.guard.IsNull() || ObjectRegistry::IsAlive(entry.guard)) entry.call(args...);
    }

    void AddListener(Listener listener) { Append({std::move(listener), ObjectId{}}); }
    // A listener that is skipped once `guard` is destroyed.
    void AddListener(const Object& guard, Listener listener) {
        Append({std::move(listener), guard.Id()});
    }
    template <class T>
    void AddListener(T& target, void (T::*method)(Args...)) {
        T* self = &target;
        Append({[self, method](Args... a) { (self->*method)(a...); }, RefIdOf(target)});
    }
    std::size_t ListenerCount() const { return listeners ? listeners->size() : 0; }
    bool IsEmpty() const { return !HasBindings() && ListenerCount() == 0; }

private:
    struct Entry {
        Listener call;
        ObjectId guard;
    };

    void Append(Entry entry) {
        if (!listeners || listeners.use_count() > 1)
            listeners = listeners ? std::make_shared<std::vector<Entry>>(*listeners)
                                  : std::make_shared<std::vector<Entry>>();
        listeners->push_back(std::move(entry));
    }

    std::shared_ptr<std::vector<Entry>> listeners;
};

// The types of an event's arguments, for the value type of an event field (found by argument
// lookup from the registration templates, so that reflection need not know events).
template <class... Args>
std::vector<const ValueType*> EventArgumentsOf(const ConfigurableEvent<Args...>*) {
    return {&ValueTypeOf<std::decay_t<Args>>()...};
}

}  // namespace engine
