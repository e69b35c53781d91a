#include "engine/events/EventBase.h"

#include <array>

#include "engine/reflect/TypeInfo.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void EventBase::SetBindings(std::vector<EventBinding> list) {
    bindings = std::make_shared<const std::vector<EventBinding>>(std::move(list));
}

void EventBase::AddBinding(EventBinding binding) {
    auto copy = bindings ? std::vector<EventBinding>(*bindings) : std::vector<EventBinding>();
    copy.push_back(std::move(binding));
    SetBindings(std::move(copy));
}

void EventBase::InvokeBindings(const BindingList& snapshot, std::span<const Value> eventArguments) {
    if (!snapshot) return;
    for (const EventBinding& b : *snapshot) {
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
            if (a.eventArgument < 0)
                arguments.push_back(a.literal);
            else if (static_cast<std::size_t>(a.eventArgument) < eventArguments.size())
                arguments.push_back(eventArguments[static_cast<std::size_t>(a.eventArgument)]);
            else
                arguments.emplace_back();
        }
        b.operation->Invoke(*instance, arguments);
    }
}

}  // namespace engine
