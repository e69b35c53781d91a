#pragma once

#include <array>
#include <cstdint>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"

namespace engine {

class Material;
class Sprite;
template <class T>
class TypeBuilder;

// How a sprite reacts to the sprite masks of its sorting group.
enum class SpriteMaskInteraction : std::int32_t { None, VisibleInsideMask, VisibleOutsideMask };

// Draws a sprite in the world, sized by the sprite's pixels and pixels per unit around its
// pivot, then placed by the object's transform. The colour drawn is `color` times the shared
// material's colour, or times this renderer's own colour override when it has one: parts that
// share one material can so show different colours without touching the material.
class SpriteRenderer : public SceneComponent {
public:
    Ref<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    // Drawn back to front by layer, then by order (see the world draw source).
    int sortingLayer = 0;
    int sortingOrder = 0;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
    Ref<Material> sharedMaterial;

    // Get... because `Sprite` and `Color` name types.
    Ref<Sprite> GetSprite() const { return sprite; }
    void SetSprite(Ref<Sprite> value) { sprite = value; }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    bool FlipX() const { return flipX; }
    void SetFlipX(bool value) { flipX = value; }
    bool FlipY() const { return flipY; }
    void SetFlipY(bool value) { flipY = value; }
    int SortingLayer() const { return sortingLayer; }
    void SetSortingLayer(int value) { sortingLayer = value; }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }
    SpriteMaskInteraction MaskInteraction() const { return maskInteraction; }
    void SetMaskInteraction(SpriteMaskInteraction value) { maskInteraction = value; }
    Ref<Material> SharedMaterial() const { return sharedMaterial; }
    void SetSharedMaterial(Ref<Material> value) { sharedMaterial = value; }

    // The shared material's colour; white without a material.
    Color MaterialColor() const;
    // This renderer's own colour in place of the material's; the material stays as it is.
    void SetColorOverride(Color value);
    void ClearColorOverride() { hasColorOverride = false; }
    bool HasColorOverride() const { return hasColorOverride; }
    // The override when set, else the material's colour.
    Color EffectiveMaterialColor() const;
    // What is drawn: `color` times the effective material colour.
    Color DrawColor() const;

    // World corners of the picture (its bottom left, top left, top right and bottom right, so a
    // flipped picture has them mirrored). False without a drawable sprite.
    bool WorldCorners(std::array<Vector3, 4>& corners) const;

    // Corners of a sprite around its pivot in local units; false when the sprite has no size.
    static bool LocalCorners(const Sprite& sprite, bool flipX, bool flipY,
                             std::array<Vector3, 4>& corners);

    static void Describe(TypeBuilder<SpriteRenderer>& t);

private:
    Color colorOverride = Color::White();
    bool hasColorOverride = false;
};

}  // namespace engine
