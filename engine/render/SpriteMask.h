#pragma once

#include <array>

#include "engine/base/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"

namespace engine {

class Sprite;
template <class T>
class TypeBuilder;

// A shape that clips sprites: where its sprite is opaque, sprites that are visible inside masks
// show and sprites visible outside masks hide. It clips only the sprites of its own sorting
// group (or, outside any group, those outside every group). Disabled, it clips nothing.
class SpriteMask : public SceneComponent {
public:
    Ref<Sprite> sprite;

    Ref<Sprite> GetSprite() const { return sprite; }
    void SetSprite(Ref<Sprite> value) { sprite = value; }

    // World corners of the mask's sprite; false without a sprite with a size.
    bool WorldCorners(std::array<Vector3, 4>& corners) const;

    static void Describe(TypeBuilder<SpriteMask>& t);
};

}  // namespace engine
