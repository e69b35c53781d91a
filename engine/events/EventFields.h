#pragma once

#include <functional>
#include <string>

namespace engine {

class EventBase;
class Object;
class TypeInfo;

// Every event field of an object of `type`, through its records and lists, with its path as
// scene data writes it ("Event", "SequenceEvents[0].EventTrigger").
void ForEachEventField(Object& instance, const TypeInfo& type,
                       const std::function<void(const std::string& path, EventBase& event)>& visit);

}  // namespace engine
