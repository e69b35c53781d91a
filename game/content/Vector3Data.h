#pragma once

#include <utility>

#include "engine/base/Vector3.h"
#include "engine/scene/DataAsset.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::NewClass {

// A local-scale preset for a scene object.
class Vector3Data : public engine::DataAsset {
public:
    const engine::Vector3& SizeValue() const { return sizeValue; }
    void SetSizeValue(engine::Vector3 value) { sizeValue = std::move(value); }

    static void Describe(engine::TypeBuilder<Vector3Data>& t);

private:
    engine::Vector3 sizeValue;
};

}  // namespace Tumbalo::NewClass
