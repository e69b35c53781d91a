#pragma once

#include "engine/base/Color.h"
#include "engine/scene/DataAsset.h"

namespace engine {

template <class T>
class TypeBuilder;

// How renderers that share it are drawn: one colour multiplied into every renderer using it.
// Shared on purpose: changing `color` changes all of them; a renderer that must look different
// sets its own colour override instead (SpriteRenderer::SetColorOverride).
class Material final : public DataAsset {
public:
    Color color = Color::White();

    static void Describe(TypeBuilder<Material>& t);
};

}  // namespace engine
