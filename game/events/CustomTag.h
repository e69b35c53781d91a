#pragma once

#include <string>

#include "engine/scene/SceneComponent.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Quirlo::NewClass::Utils::Tags {

// The game's own label of an object, which drop zones compare with the name they accept.
// Code may set it at run time (the puzzle numbers its pieces this way).
class CustomTag : public engine::SceneComponent {
public:
    std::string tagName;

    const std::string& TagName() const { return tagName; }
    void SetTagName(std::string value) { tagName = std::move(value); }

    static void Describe(engine::TypeBuilder<CustomTag>& t);
};

}  // namespace Quirlo::NewClass::Utils::Tags
