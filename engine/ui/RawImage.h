#pragma once

#include <string>

#include "engine/assets/Sprite.h"
#include "engine/base/Rect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A picture shown through a movable window on it: `uvRect` (0..1 of the picture, and beyond
// for a texture that repeats) picks the part stretched over the rectangle. The picture is a
// texture file under the assets folder or, when `sprite` is set, that sprite.
class RawImage : public Graphic {
public:
    std::string texture;
    Ref<engine::Sprite> sprite;
    Rect uvRect{0, 0, 1, 1};

    const std::string& Texture() const { return texture; }
    void SetTexture(std::string value) { texture = std::move(value); }
    engine::Sprite* Sprite() const { return sprite.Get(); }
    void SetSprite(Ref<engine::Sprite> value) { sprite = value; }
    Rect UvRect() const { return uvRect; }
    void SetUvRect(Rect value) { uvRect = value; }

    void AppendDrawItems(const GraphicContext& context, DrawList& out) const override;

    static void Describe(TypeBuilder<RawImage>& t);
};

}  // namespace engine
