#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite stretched over its rectangle (or a solid colour when it has none). With
// `preserveAspect` the sprite keeps its proportions and is placed inside the rectangle by the
// pivot.
class Image : public Graphic {
public:
    Ref<engine::Sprite> sprite;
    bool preserveAspect = false;

    engine::Sprite* Sprite() const { return sprite.Get(); }
    void SetSprite(Ref<engine::Sprite> value) { sprite = value; }
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value) { preserveAspect = value; }

    // The sprite's own size in pixels.
    Vector2 PreferredSize(const TextMetrics& metrics) const override;
    void AppendDrawItems(const GraphicContext& context, DrawList& out) const override;

    static void Describe(TypeBuilder<Image>& t);
};

}  // namespace engine
