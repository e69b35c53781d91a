/*
 * Draws one tinted quad showing the uvRect part of a sprite or of a texture given by path.
 */
#include "engine/ui/RawImage.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/RectTransform.h"

namespace engine {

void RawImage::AppendDrawItems(const GraphicContext& context, DrawList& out) const {
    const RectTransform* rect = GetRectTransform();
    if (!rect) return;
    DrawItem item;
    item.kind = DrawItem::Kind::Quad;
    item.quad.sprite = sprite.Get();
    // The path is filled in only when no sprite resolves, so the sprite wins if both are set.
    if (!item.quad.sprite) item.quad.texturePath = texture;
    item.quad.uv = uvRect;
    item.quad.color = Multiply(color, context.multiply);
    // A fully transparent picture adds nothing to the draw list.
    if (item.quad.color.a <= 0) return;
    item.quad.quad = QuadOf(context.world, rect->GetRect());
    // The item may carry a path string, so it is moved rather than copied.
    out.items.push_back(std::move(item));
}

void RawImage::Describe(TypeBuilder<RawImage>& t) {
    t.OnePerObject();
    t.Base<Graphic>()
        .Field("texture", &RawImage::texture)
        .Field("sprite", &RawImage::sprite)
        .Field("uvRect", &RawImage::uvRect)
        .Property("Texture", &RawImage::Texture, &RawImage::SetTexture)
        .Property("Sprite", &RawImage::sprite, &RawImage::SetSprite)
        .Operation("SetSprite", &RawImage::SetSprite);
}

}  // namespace engine
