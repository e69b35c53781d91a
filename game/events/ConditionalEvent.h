#pragma once

#include <string>

#include "engine/events/ConfigurableEvent.h"

namespace Quirlo::NewClass::Utils::Events {

// A step's "is it done yet" report: the step's flag one frame after its trigger.
class ConditionalEvent : public engine::ConfigurableEvent<bool> {};

// (value, group name): the arguments of WaitEventSequence::SetBoolNamedEvent, so scene data can
// bind it straight there.
class ConditionalNamedEvent : public engine::ConfigurableEvent<bool, std::string> {};

}  // namespace Quirlo::NewClass::Utils::Events
