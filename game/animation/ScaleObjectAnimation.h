#pragma once

#include "game/animation/ScalePunch.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Quirlo::NewClass::Utils::Events {

// The punch of ScaleAnimation alone, on its own object (ScalePunch). The punch always runs to
// its end; nothing is stopped on deactivation.
class ScaleObjectAnimation : public Tumbalo::NewClass::ScalePunch {
public:
    static void Describe(engine::TypeBuilder<ScaleObjectAnimation>& t);
};

}  // namespace Quirlo::NewClass::Utils::Events
