#pragma once

#include "engine/scene/SceneComponent.h"

namespace engine {

template <class T>
class TypeBuilder;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// A 2D body as scenes author it. Objects move by their transforms and tweens, not by forces,
// and contacts need no body, so the body only keeps its settings.
class Rigidbody2D : public SceneComponent {
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float gravityScale = 1.0f;

    static void Describe(TypeBuilder<Rigidbody2D>& t);
};

}  // namespace engine
