/*
 * Draws a single tinted quad and tells layouts how large its sprite is. AppendDrawItems combines
 * the component's colour with the context's, fits the area to the rectangle and appends the item
 * for the renderer.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/RectTransform.h"

namespace engine {

// Without a sprite the size is zero, which PreferredSizeOf takes as no preference and moves on to
// the next graphic.
Vector2 Image::PreferredSize(const TextMetrics&) const {
    const engine::Sprite* s = sprite.Get();
    return s ? Vector2{static_cast<float>(s->width), static_cast<float>(s->height)} : Vector2{};
}

void Image::AppendDrawItems(const GraphicContext& context, DrawList& out) const {
    const RectTransform* rect = GetRectTransform();
    if (!rect) return;
    DrawItem item;
    item.kind = DrawItem::Kind::Quad;
    item.quad.sprite = sprite.Get();
    item.quad.color = Multiply(color, context.multiply);
    if (item.quad.color.a <= 0) return;
    Rect area = rect->GetRect();
    // The size checks keep both divisions by a zero height and a zero aspect out of the fitting
    // below.
    if (preserveAspect && item.quad.sprite && item.quad.sprite->width > 0 &&
        item.quad.sprite->height > 0 && area.width > 0 && area.height > 0) {
        const float aspect = static_cast<float>(item.quad.sprite->width) /
                             static_cast<float>(item.quad.sprite->height);
        // A 200x100 sprite has aspect 2; in a 300x100 area the width is min(300, 200) = 200 and
        // the height 100. A pivot x of 0.5 then moves it 50 to the right.
        const float width = std::min(area.width, area.height * aspect);
        const float height = width / aspect;
        const Vector2 pivot = rect->Pivot();
        area = {area.x + (area.width - width) * pivot.x, area.y + (area.height - height) * pivot.y,
                width, height};
    }
    item.quad.quad = QuadOf(context.world, area);
    out.items.push_back(std::move(item));
}

void Image::Describe(TypeBuilder<Image>& t) {
    t.OnePerObject();
    t.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("preserveAspect", &Image::preserveAspect)
        .Property("Sprite", &Image::sprite, &Image::SetSprite)
        .Property("PreserveAspect", &Image::PreserveAspect, &Image::SetPreserveAspect)
        .Operation("SetSprite", &Image::SetSprite);
}

}  // namespace engine
