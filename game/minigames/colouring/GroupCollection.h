#pragma once

#include <string>
#include <vector>

#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/Ref.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Tumbalo::NewClass::ColorMiniGame {

class DrawElement;
class DrawGroup;

// The regions of one colour in a drawing; `groupName` is their colour identifier.
struct GroupCollection {
    std::string groupName;
    std::vector<engine::Ref<DrawElement>> drawElements;

    // Each region in order takes the group's name, then starts its link set-up.
    void SetColorID(const engine::ConfigurableEvent<>& newEvent);
    void SetDrawGroup(engine::Ref<DrawGroup> drawGroup);

    static void Describe(engine::TypeBuilder<GroupCollection>& t);
};

}  // namespace Tumbalo::NewClass::ColorMiniGame
