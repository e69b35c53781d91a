/*
 * Turns a sprite renderer's settings into what the draw source needs: a colour and four world
 * corners. The colour is the renderer's own times either the override or the shared material's.
 * The corners are first laid out around the pivot in local units, then moved by the object's
 * transform; SpriteMask uses the local step too.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/assets/Sprite.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/scene/Transform.h"

namespace engine {

Color SpriteRenderer::MaterialColor() const {
    const Material* material = sharedMaterial.Get();
    return material ? material->color : Color::White();
}

// The flag, not the colour, marks an override as present, so white is a valid override that hides
// the material's colour.
void SpriteRenderer::SetColorOverride(Color value) {
    colorOverride = value;
    hasColorOverride = true;
}

Color SpriteRenderer::EffectiveMaterialColor() const {
    return hasColorOverride ? colorOverride : MaterialColor();
}

Color SpriteRenderer::DrawColor() const {
    return color * EffectiveMaterialColor();
}

bool SpriteRenderer::LocalCorners(const Sprite& sprite, bool flipX, bool flipY,
                                  std::array<Vector3, 4>& corners) {
    // Sizes come from files and data: anything without a finite, positive size draws nothing.
    const float ppu = sprite.pixelsPerUnit;
    // `!(ppu > 0)` also turns away NaN, which `ppu <= 0` would let through. On failure `corners`
    // is left untouched.
    if (sprite.width <= 0 || sprite.height <= 0 || !(ppu > 0) || !std::isfinite(ppu) ||
        !std::isfinite(sprite.pivot.x) || !std::isfinite(sprite.pivot.y))
        return false;
    const float w = static_cast<float>(sprite.width) / ppu;
    const float h = static_cast<float>(sprite.height) / ppu;
    // The pivot is a fraction of the size, measured from the bottom left. A 200 x 100 sprite at
    // 100 pixels per unit is 2 x 1 units; with pivot.x 0.25, left is -0.5 and right is 1.5.
    // Flipped in x they become 0.5 and -1.5.
    float left = -sprite.pivot.x * w, right = left + w;
    float bottom = -sprite.pivot.y * h, top = bottom + h;
    // Mirrored around the pivot, so a flipped sprite turns in place.
    if (flipX) left = -left, right = -right;
    if (flipY) bottom = -bottom, top = -top;
    // The order follows the picture, not the position: the first corner is the picture's bottom
    // left even when a flip has put it on the right.
    corners = {Vector3{left, bottom, 0}, Vector3{left, top, 0}, Vector3{right, top, 0},
               Vector3{right, bottom, 0}};
    return true;
}

bool SpriteRenderer::WorldCorners(std::array<Vector3, 4>& corners) const {
    const Sprite* picture = sprite.Get();
    if (!picture || !LocalCorners(*picture, flipX, flipY, corners)) return false;
    const Matrix4x4 toWorld = GetTransform().LocalToWorldMatrix();
    for (Vector3& c : corners)
        c = toWorld.MultiplyPoint3x4(c);
    return true;
}

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& t) {
    t.OnePerObject();
    // MaterialColor has a getter only. The override is not among the fields; it is reached through
    // the two operations at the end.
    t.Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("sortingLayer", &SpriteRenderer::sortingLayer)
        .Field("sortingOrder", &SpriteRenderer::sortingOrder)
        .Field("maskInteraction", &SpriteRenderer::maskInteraction)
        .Field("sharedMaterial", &SpriteRenderer::sharedMaterial)
        .Property("Sprite", &SpriteRenderer::GetSprite, &SpriteRenderer::SetSprite)
        .Property("Color", &SpriteRenderer::GetColor, &SpriteRenderer::SetColor)
        .Property("FlipX", &SpriteRenderer::FlipX, &SpriteRenderer::SetFlipX)
        .Property("FlipY", &SpriteRenderer::FlipY, &SpriteRenderer::SetFlipY)
        .Property("SortingLayer", &SpriteRenderer::SortingLayer, &SpriteRenderer::SetSortingLayer)
        .Property("SortingOrder", &SpriteRenderer::SortingOrder, &SpriteRenderer::SetSortingOrder)
        .Property("MaskInteraction", &SpriteRenderer::MaskInteraction,
                  &SpriteRenderer::SetMaskInteraction)
        .Property("SharedMaterial", &SpriteRenderer::SharedMaterial,
                  &SpriteRenderer::SetSharedMaterial)
        .Property("MaterialColor", &SpriteRenderer::MaterialColor)
        .Operation("SetSprite", &SpriteRenderer::SetSprite)
        .Operation("SetColor", &SpriteRenderer::SetColor)
        .Operation("SetSortingOrder", &SpriteRenderer::SetSortingOrder)
        .Operation("SetColorOverride", &SpriteRenderer::SetColorOverride)
        .Operation("ClearColorOverride", &SpriteRenderer::ClearColorOverride);
}

}  // namespace engine
