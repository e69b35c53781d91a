/*
 * Works out where a mask's sprite lies in the world, with the same corner calculation as
 * SpriteRenderer, and describes the component for the type system.
 */
#include "engine/render/SpriteMask.h"

#include "engine/assets/Sprite.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"

namespace engine {

bool SpriteMask::WorldCorners(std::array<Vector3, 4>& corners) const {
    const Sprite* shape = sprite.Get();
    // A mask has no flip flags of its own; mirroring can still come from the transform.
    if (!shape || !SpriteRenderer::LocalCorners(*shape, false, false, corners)) return false;
    const Matrix4x4 toWorld = GetTransform().LocalToWorldMatrix();
    for (Vector3& c : corners)
        c = toWorld.MultiplyPoint3x4(c);
    return true;
}

void SpriteMask::Describe(TypeBuilder<SpriteMask>& t) {
    t.Field("sprite", &SpriteMask::sprite)
        .Property("Sprite", &SpriteMask::GetSprite, &SpriteMask::SetSprite)
        .Operation("SetSprite", &SpriteMask::SetSprite);
}

}  // namespace engine
